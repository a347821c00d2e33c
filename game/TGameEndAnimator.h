#pragma once

#include "framework/TGameStateAnimator.h"

// The end test: ends the ring's match once, when its clock reads 0:00 or a player has exactly the
// knock-out score, then goes. It stands before the clock, so it sees the clock of the previous frame,
// and after the punches, so it sees a knock-out in the frame it lands.
class TGameEndAnimator : public TGameStateAnimator {
  public:
    // Always 0.
    int OnAnimate(TGameState* state, int ms) override;
};
