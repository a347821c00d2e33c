#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace testsupport {

// Replaces the millisecond clock for its lifetime with one that moves only when told to.
class ManualClock {
  public:
    explicit ManualClock(std::uint32_t start = 1) : now_(start) {
        platform::SetClockSource([this] { return now_; });
    }
    ~ManualClock() { platform::SetClockSource(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Set(std::uint32_t now) { now_ = now; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    std::uint32_t Now() const { return now_; }

  private:
    std::uint32_t now_;
};

}  // namespace testsupport
