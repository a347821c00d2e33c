/*
 * Plays the given arm poses at one fixed step time and keeps hidden outlines hidden at each step.
 */
#include "game/TBoxerArmHitAnimator.h"

#include "game/BoxerMeshSequences.h"

std::shared_ptr<TBoxerArmHitAnimator> TBoxerArmHitAnimator::Create(
    const std::vector<std::int32_t>& sequence) {
    return MakeMeshSequence<TBoxerArmHitAnimator>(sequence, stepTime);
}

int TBoxerArmHitAnimator::OnAnimationStep(TGameObject* owner) {
    KeepOutlinesHidden(owner);
    return 0;
}
