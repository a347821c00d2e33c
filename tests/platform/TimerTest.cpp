/*
 * Sets a millisecond clock by hand and checks how many whole periods a timer counts. Each test
 * makes the clock before the timers, because they count from its reading at that moment.
 */
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include "tests/support/ManualClock.h"

namespace {

TEST(Timer, CountsWholePeriodsSinceItWasMade) {
    testsupport::ManualClock clock(1000);
    platform::Timer perSecond(1.0), fourPerSecond(4.0);
    const std::pair<std::uint32_t, std::int64_t> oneHertz[] = {
        {0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {2500, 2}};
    for (auto [elapsed, ticks] : oneHertz) {
        clock.Set(1000 + elapsed);
        EXPECT_EQ(perSecond.Ticks(), ticks) << elapsed << " ms";
    }
    // Part periods are dropped: at 4 per second, 249 ms is 0.996 of a period.
    clock.Set(1000 + 249);
    EXPECT_EQ(fourPerSecond.Ticks(), 0);
    clock.Set(1000 + 250);
    EXPECT_EQ(fourPerSecond.Ticks(), 1);
    clock.Set(1000 + 1000);
    EXPECT_EQ(fourPerSecond.Ticks(), 4);
}

TEST(Timer, CountsOnAcrossTheClockWrap) {
    testsupport::ManualClock clock(0xFFFFFF00u);
    platform::Timer timer(10.0);
    // The reading wraps to 0x100, but the unsigned difference is still 512 ms, or 5.12 periods.
    clock.Advance(0x200);  // 512 ms later, past the wrap
    EXPECT_EQ(timer.Ticks(), 5);
}

TEST(Timer, NoRateOrAClockBeforeTheStartCountsNothing) {
    testsupport::ManualClock clock(5000);
    platform::Timer none(0.0), negative(-3.0), huge(1e300);
    // In unsigned arithmetic 4000 - 5000 would be over four billion milliseconds, so an earlier
    // reading needs its own treatment.
    clock.Set(4000);
    EXPECT_EQ(huge.Ticks(), 0);
    clock.Set(9000);
    EXPECT_EQ(none.Ticks(), 0);
    EXPECT_EQ(negative.Ticks(), 0);
    EXPECT_GT(huge.Ticks(), 0);
}

}  // namespace
