/*
 * Plays the given body poses at one fixed step time and keeps hidden outlines hidden at each step.
 */
#include "game/TBoxerFaceHitAnimator.h"

#include "game/BoxerMeshSequences.h"

std::shared_ptr<TBoxerFaceHitAnimator> TBoxerFaceHitAnimator::Create(
    const std::vector<std::int32_t>& sequence) {
    return MakeMeshSequence<TBoxerFaceHitAnimator>(sequence, stepTime);
}

int TBoxerFaceHitAnimator::OnAnimationStep(TGameObject* owner) {
    KeepOutlinesHidden(owner);
    return 0;
}
