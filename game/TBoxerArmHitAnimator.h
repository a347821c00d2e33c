#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/TMeshSequenceAnimator.h"

// An idle arm's reaction to a hit: rest, block, rest.
class TBoxerArmHitAnimator : public TMeshSequenceAnimator {
  public:
    static constexpr int stepTime = 200;  // ms

    static std::shared_ptr<TBoxerArmHitAnimator> Create(const std::vector<std::int32_t>& sequence);
    // Hidden outlines stay hidden.
    int OnAnimationStep(TGameObject* owner) override;
};
