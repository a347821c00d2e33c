/*
 * Runs a punch as a list of poses that a contact can cut short. Reverse and Stop only move the
 * indices and leave the mesh switching to the next step; the end of the sequence clears
 * is_punching.
 */
#include "game/TBoxerPunchAnimator.h"

#include "game/BoxerMeshSequences.h"
#include "game/TBoxer.h"

std::shared_ptr<TBoxerPunchAnimator> TBoxerPunchAnimator::Create(const std::vector<std::int32_t>& sequence,
                                                                 int stepTime) {
    return MakeMeshSequence<TBoxerPunchAnimator>(sequence, stepTime);
}

int TBoxerPunchAnimator::Reverse() {
    // The index jumps; prev_anim keeps naming the mesh still shown, which the next step hides.
    if (current_anim == 0) {
        current_anim = 3;
        prev_anim = 0;
    } else if (current_anim == 1) {
        current_anim = 2;
        prev_anim = 1;
    }
    return 0;
}

int TBoxerPunchAnimator::Stop() {
    current_anim = 5;
    prev_anim = 4;
    return 0;
}

int TBoxerPunchAnimator::OnAnimationEnd(TGameObject* owner) {
    if (auto* boxer = dynamic_cast<TBoxer*>(owner)) boxer->is_punching = 0;
    return 0;
}

int TBoxerPunchAnimator::OnAnimationStep(TGameObject* owner) {
    // Full reach at index 2 still counts; index 3, the first pose of the retraction, does not.
    if (current_anim > lastPotentIndex) still_potent = 0;
    KeepOutlinesHidden(owner);
    return 0;
}
