/*
 * Tests the millisecond clock, first as it runs in real time and then with a source put in its
 * place. The source is process-wide, so a test that sets one has to clear it again.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Convert.h"
#include "tests/support/ManualClock.h"

namespace {

TEST(Clock, CountsFromOneAtProgramStart) {
    const std::uint32_t first = platform::Millisecs();
    EXPECT_GE(first, 1u);
    EXPECT_LT(first, 60000u) << "a test process is only moments old";
}

TEST(Clock, AdvancesWithRealTime) {
    const std::uint32_t before = platform::Millisecs();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t after = platform::Millisecs();
    // One millisecond of slack is allowed below the 30 slept.
    EXPECT_GE(platform::ClockDiff(after, before), 29);
}

TEST(Clock, SourceReplacesTheRealClockUntilCleared) {
    platform::SetClockSource([] { return 123456u; });
    EXPECT_EQ(platform::Millisecs(), 123456u);
    platform::SetClockSource(nullptr);
    // Below 60000 cannot be the replaced value 123456, so the real clock is back.
    EXPECT_LT(platform::Millisecs(), 60000u);
}

TEST(Clock, ManualClockMovesOnlyWhenToldAndRestoresTheRealOne) {
    {
        testsupport::ManualClock clock(500);
        EXPECT_EQ(platform::Millisecs(), 500u);
        clock.Advance(16);
        EXPECT_EQ(platform::Millisecs(), 516u);
        clock.Set(0xFFFFFFF0u);
        // 0xFFFFFFF0 + 0x20 passes 32 bits and leaves 0x10, yet ClockDiff still reports the 0x20
        // that went by.
        clock.Advance(0x20);
        EXPECT_EQ(platform::Millisecs(), 0x10u);
        EXPECT_EQ(platform::ClockDiff(platform::Millisecs(), 0xFFFFFFF0u), 0x20);
    }
    EXPECT_LT(platform::Millisecs(), 60000u);
}

}  // namespace
