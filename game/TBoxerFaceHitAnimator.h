#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/TMeshSequenceAnimator.h"

// The body's reaction to a hit: the hit body shown once.
class TBoxerFaceHitAnimator : public TMeshSequenceAnimator {
  public:
    static constexpr int stepTime = 200;  // ms

    static std::shared_ptr<TBoxerFaceHitAnimator> Create(const std::vector<std::int32_t>& sequence);
    // Hidden outlines stay hidden.
    int OnAnimationStep(TGameObject* owner) override;
};
