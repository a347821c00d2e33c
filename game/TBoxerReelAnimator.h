#pragma once

#include <cstdint>
#include <memory>

#include "framework/TGameObjectAnimator.h"

// A hit boxer's stagger: for `length` ms it drifts sideways and back and may not move on its own; then
// it may move again if the match still runs.
class TBoxerReelAnimator : public TGameObjectAnimator {
  public:
    // Per frame at speed factor 1, in units of the boxer's move speed: sideways (times the direction)
    // and forward (negative: back).
    static constexpr float sidewaysStep = 1.25f;
    static constexpr float forwardStep = -0.55f;

    std::int32_t end_time = 0;   // clock reading at which the reel ends
    std::int32_t length = 250;   // ms
    std::int32_t direction = 1;  // 1 toward the boxer's right, -1 toward its left

    // A reel in the direction, truncated toward zero to an integer, ending `length` ms from now.
    static std::shared_ptr<TBoxerReelAnimator> Create(float direction);
    virtual int Init(std::int32_t reelDirection);
    // Drifts the boxer until the end time has passed, then lets it go and leaves.
    int OnAnimate(TGameObject* owner, int ms) override;
};
