#pragma once

#include <cstdint>

#include "framework/TGameStateAnimator.h"

// Fires once, in the first pass more than `timeout` ms after its own first pass, and then queues itself
// for removal.
class TGameStateTimeoutAnimator : public TGameStateAnimator {
  public:
    std::int32_t timeout = 5000;
    std::int32_t start = 0;  // clock reading of the first pass; 0: not started
    std::int32_t done = 0;

    int OnAnimate(TGameState* state, int ms) override;
    virtual int SetTimeout(int ms);
    virtual int OnTimeout(TGameState* state) = 0;
};
