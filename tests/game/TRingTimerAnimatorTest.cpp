// The match clock by what it has counted.
#include "game/TRingTimerAnimator.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/TBackToMainMenuAnimator.h"
#include "game/TBoxingRing.h"
#include "game/TRingStartDelayAnimator.h"

namespace {

struct ClockRow {
    std::int32_t passed;
    const char* text;
    int minutes, seconds;
};

TEST(RingTimer, ReadsTheTimeLeftTruncatedAndNeverBelowZero) {
    // The clock runs for 120000 ms and whole seconds are cut, not rounded: 1 ms passed leaves
    // 119999, which reads 1:59, and 119001 leaves 999, which reads 0:00. At 121000 the rest is
    // negative and shows as 0:00.
    const ClockRow rows[] = {
        {0, "2:00", 2, 0},      {1, "1:59", 1, 59},     {59999, "1:00", 1, 0},  {60001, "0:59", 0, 59},
        {119000, "0:01", 0, 1}, {119001, "0:00", 0, 0}, {121000, "0:00", 0, 0},
    };
    for (const ClockRow& row : rows) {
        SCOPED_TRACE(row.passed);
        TBoxingRing ring;
        TRingTimerAnimator timer;
        timer.passed = row.passed;
        // The first pass only takes the time: nothing is added.
        EXPECT_EQ(timer.OnAnimate(&ring, 5000), 0);
        EXPECT_EQ(timer.passed, row.passed);
        EXPECT_EQ(timer.GetMinsRemaining(), row.minutes);
        EXPECT_EQ(timer.GetSecsRemaining(), row.seconds);
        EXPECT_EQ(ring.GetTimeRemaining(), row.text);
    }
}

TEST(RingTimer, CountsRealMillisecondsBetweenPassesOnlyWhileStarted) {
    TRingTimerAnimator timer;
    EXPECT_EQ(timer.passed, 0);
    EXPECT_EQ(timer.total_secs, 120000);
    EXPECT_EQ(timer.started, 1);
    EXPECT_EQ(timer.start, 0);
    EXPECT_EQ(timer.last_ms, 0);
    TBoxingRing ring;
    timer.OnAnimate(&ring, 1000);
    EXPECT_EQ(timer.start, 1000);
    timer.OnAnimate(&ring, 1017);
    timer.OnAnimate(&ring, 2033);
    // 17 + 1016 = 1033; the first pass adds nothing. That leaves 118967 ms, which reads 1:58.
    EXPECT_EQ(timer.passed, 1033);
    EXPECT_EQ(timer.last_ms, 2033);
    EXPECT_EQ(ring.GetTimeRemaining(), "1:58");

    timer.started = 0;
    ring.ResetTime();
    // While stopped, a pass neither counts nor writes the ring's text, so the value set by
    // ResetTime stays.
    timer.OnAnimate(&ring, 9000);
    EXPECT_EQ(timer.passed, 1033);
    EXPECT_EQ(ring.GetTimeRemaining(), "2:00");
    timer.StartTimer();
    EXPECT_EQ(timer.started, 1);
    // Across the millisecond clock's wrap the difference still counts.
    timer.last_ms = -8;
    // 8 - (-8) = 16, and 1033 + 16 = 1049. As a signed number a time just before the wrap is
    // negative, but the difference stays small.
    timer.OnAnimate(&ring, 8);
    EXPECT_EQ(timer.passed, 1049);
}

TEST(MatchTimeouts, CreateSetsTheTimeout) {
    EXPECT_EQ(TRingStartDelayAnimator::Create(3000)->timeout, 3000);
    EXPECT_EQ(TBackToMainMenuAnimator::Create(8000)->timeout, 8000);
}

}  // namespace
