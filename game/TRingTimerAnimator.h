#pragma once

#include <cstdint>

#include "framework/TGameStateAnimator.h"

// The match clock: counts real milliseconds from its first pass and writes the time left into the ring
// as minutes and seconds, truncated, so it reads 2:00 in the frame the match starts and 1:59 from the
// first millisecond after. Time left below zero counts as none: a long stall at the very end shows 0:00,
// so the end test still sees it.
class TRingTimerAnimator : public TGameStateAnimator {
  public:
    std::int32_t passed = 0;           // ms counted so far
    std::int32_t total_secs = 120000;  // the match's length, in ms despite the name
    std::int32_t started = 1;          // the clock runs while not 0
    std::int32_t start = 0;            // clock reading of the first pass; 0: not yet run
    std::int32_t last_ms = 0;          // clock reading of the previous pass

    virtual int StartTimer();
    // The seconds part of the time left (0 to 59).
    virtual int GetSecsRemaining();
    // The whole minutes left.
    virtual int GetMinsRemaining();
    // Advances the clock by the time since the last pass and writes it into the ring. Always 0.
    int OnAnimate(TGameState* state, int ms) override;

  private:
    // Whole seconds left, never below 0.
    std::int32_t SecondsLeft() const;
};
