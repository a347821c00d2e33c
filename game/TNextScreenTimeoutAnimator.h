#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/TGameStateAnimator.h"

// Asks its state to switch to another once the clock reaches a time, and again in every pass after that
// until the state is left.
class TNextScreenTimeoutAnimator : public TGameStateAnimator {
  public:
    std::int32_t timeout = 0;  // the clock value from which the switch is asked for
    std::string nextState;

    // Times out `seconds` after this call (not after the first pass).
    static std::shared_ptr<TNextScreenTimeoutAnimator> Create(const std::string& nextState, std::int32_t seconds);
    // Never ends the pass.
    int OnAnimate(TGameState* state, int ms) override;
};
