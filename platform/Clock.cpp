/*
 * Reads milliseconds from a replaceable source, falling back to a steady clock that changes of the
 * system time don't disturb.
 */
#include "platform/Clock.h"

#include <chrono>
#include <utility>

namespace platform {

namespace {

// Taken while the program starts up, before anything can read the clock.
const auto programStart = std::chrono::steady_clock::now();

std::function<std::uint32_t()>& ClockSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

std::uint32_t RealMillisecs() {
    const auto elapsed = std::chrono::steady_clock::now() - programStart;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    // The cast keeps the low 32 bits, so an elapsed count of 4294967295 becomes 0 after the
    // addition and is returned as 1.
    const auto reading = static_cast<std::uint32_t>(ms + 1);
    return reading == 0 ? 1 : reading;
}

}  // namespace

std::uint32_t Millisecs() {
    const auto& source = ClockSource();
    return source ? source() : RealMillisecs();
}

void SetClockSource(std::function<std::uint32_t()> source) { ClockSource() = std::move(source); }

}  // namespace platform
