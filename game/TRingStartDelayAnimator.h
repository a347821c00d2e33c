#pragma once

#include <cstdint>
#include <memory>

#include "framework/TGameStateTimeoutAnimator.h"

// The ready phase: shows "Ready" in its first pass and starts the match in the first pass more than its
// timeout after that, then goes.
class TRingStartDelayAnimator : public TGameStateTimeoutAnimator {
  public:
    static constexpr const char* readyText = "Ready";

    // A start delay of `timeout` ms.
    static std::shared_ptr<TRingStartDelayAnimator> Create(std::int32_t timeout);
    int OnAnimate(TGameState* state, int ms) override;
    // Starts the ring's match.
    int OnTimeout(TGameState* state) override;
};
