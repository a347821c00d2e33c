/*
 * Turns the milliseconds since construction into whole ticks, rounded down: at 50 hertz, 130 ms
 * give floor(6.5) = 6.
 */
#include "platform/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Convert.h"

namespace platform {

Timer::Timer(double hertz) : start_(Millisecs()), hertz_(hertz) {}

std::int64_t Timer::Ticks() const {
    const std::int32_t elapsed = ClockDiff(Millisecs(), start_);
    // Written as a negation so that a NaN rate also gives 0.
    if (elapsed <= 0 || !(hertz_ > 0)) return 0;
    const double ticks = std::floor(static_cast<double>(elapsed) * hertz_ / 1000.0);
    return static_cast<std::int64_t>(std::min(ticks, 0x1p62));  // an absurd rate must not overflow
}

}  // namespace platform
