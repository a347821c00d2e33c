#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/TMeshSequenceAnimator.h"

// One punch of one arm: rest, punch, full reach, punch, rest, block, rest. It can land while it extends
// and until the step that starts the retraction; a contact turns it back toward the rest pose.
class TBoxerPunchAnimator : public TMeshSequenceAnimator {
  public:
    // The last index at which the punch can still land.
    static constexpr std::int32_t lastPotentIndex = 2;

    std::int32_t still_potent = 1;  // the punch can still land; punch resolution clears it on a landing

    // The punch over the arm's child numbers, one step per stepTime ms.
    static std::shared_ptr<TBoxerPunchAnimator> Create(const std::vector<std::int32_t>& sequence,
                                                       int stepTime);
    // Turns an extending punch back: from index 0 to 3, from 1 to 2, later nothing. The shown mesh stays
    // until the next step, which runs the rest of the retraction.
    // NOTE: the potency is left as it is; the caller that saw the contact ends it.
    int Reverse() override;
    // Jumps to the last step: the next one shows the final rest pose.
    int Stop() override;
    // The boxer may punch again.
    int OnAnimationEnd(TGameObject* owner) override;
    // Past full reach the punch can no longer land; hidden outlines stay hidden.
    int OnAnimationStep(TGameObject* owner) override;
};
