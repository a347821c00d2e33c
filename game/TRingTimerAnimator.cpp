/*
 * Sums the real time between passes and derives the minutes and seconds left from that sum. The
 * first running pass only sets the reference readings, so it adds 0.
 */
#include "game/TRingTimerAnimator.h"

#include "game/TBoxingRing.h"
#include "platform/Convert.h"

int TRingTimerAnimator::StartTimer() {
    started = 1;
    return 0;
}

std::int32_t TRingTimerAnimator::SecondsLeft() const {
    // Widened to 64 bits so the subtraction cannot overflow. With 1 ms passed, 119999 ms are left,
    // giving 119 seconds, or 1:59.
    const std::int64_t left = std::int64_t(total_secs) - passed;
    return left > 0 ? static_cast<std::int32_t>(left / 1000) : 0;
}

int TRingTimerAnimator::GetSecsRemaining() { return SecondsLeft() % 60; }

int TRingTimerAnimator::GetMinsRemaining() { return SecondsLeft() / 60; }

int TRingTimerAnimator::OnAnimate(TGameState* state, int ms) {
    if (started == 0) return 0;
    if (start == 0) {
        start = ms;
        last_ms = ms;
    }
    // Real time, not scaled by the speed factor; right across the clock's wrap.
    passed += platform::ClockDiff(static_cast<std::uint32_t>(ms), static_cast<std::uint32_t>(last_ms));
    if (auto* ring = dynamic_cast<TBoxingRing*>(state)) {
        ring->min_remaining = GetMinsRemaining();
        ring->secs_remaining = GetSecsRemaining();
    }
    last_ms = ms;
    return 0;
}
