#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since the program started, counting from 1 (several readers take 0 for "not started").
// The count wraps at 32 bits and skips 0; take differences with ClockDiff.
std::uint32_t Millisecs();

// Puts another clock in place of the real one, so that a test can run frames in simulated time; an
// empty function brings the real clock back.
void SetClockSource(std::function<std::uint32_t()> source);

}  // namespace platform
