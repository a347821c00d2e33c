#pragma once

#include <cstdint>

namespace platform {

// A periodic timer: the whole ticks, at `hertz` per second, since it was made. It reads the millisecond
// clock, so a test that sets the clock drives it too.
class Timer {
  public:
    explicit Timer(double hertz);

    // 0 until the first period has passed; 0 for a rate of 0 or less and while the clock stands
    // before the moment of making.
    std::int64_t Ticks() const;

  private:
    std::uint32_t start_;
    double hertz_;
};

}  // namespace platform
