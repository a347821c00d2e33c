/*
 * Steps a hand-driven clock and checks what the frame timer derives from it. A timer reads the
 * clock when it is created, and each SetSpeedFactor call turns the time since the previous reading
 * into a factor in units of the target frame length. The clock must therefore exist before the
 * timer and be moved before the update. Pausing and printing are checked on the same values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/TFramerate.h"
#include "platform/Log.h"
#include "tests/support/ManualClock.h"

namespace {

TEST(FrameTimer, SpeedFactorOfFrameLengths) {
    struct Row {
        std::uint32_t ms;
        float factor;
    };
    // The factor is ms * target / 1000 with the default target of 60, so 50 ms gives 3. A frame of
    // 0 ms is floored at 1e-10, which keeps the fps division finite.
    const Row rows[] = {{16, 0.959999979f}, {17, 1.01999998f}, {33, 1.98000002f},
                        {50, 3.00000000f},  {0, 1.00000001e-10f}, {1000, 60.0000000f}};
    testsupport::ManualClock clock(500);
    auto timer = TFramerate::FrameLimitInit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ms);
        clock.Advance(row.ms);
        timer->SetSpeedFactor();
        EXPECT_EQ(timer->speedfactor, row.factor);
        EXPECT_EQ(timer->fps, 60.0f / row.factor);
        EXPECT_EQ(timer->framedelay, static_cast<std::int32_t>(clock.Now()));
    }
    // The 1000 ms row ran last: 60 / 60 leaves 1 fps.
    EXPECT_EQ(timer->fps, 1.0f);
}

TEST(FrameTimer, TargetChangesTheUnit) {
    testsupport::ManualClock clock(1);
    auto timer = TFramerate::FrameLimitInit();
    timer->SetTargetFPS(30);
    EXPECT_EQ(timer->GetTargetFPS(), 30.0f);
    // 33 ms * 30 / 1000 = 0.99, half of what the same frame gives at 60.
    clock.Advance(33);
    timer->SetSpeedFactor();
    EXPECT_EQ(timer->speedfactor, 0.990000010f);
}

TEST(FrameTimer, MeasuresAcrossTheClockWrapAndFloorsABackwardsClock) {
    testsupport::ManualClock clock(0xFFFFFFF0u);
    auto timer = TFramerate::FrameLimitInit();
    // Unsigned subtraction spans the wrap: 0x22 - 0xFFFFFFF0 is 16 + 34 = 50.
    clock.Set(0x00000022u);  // 50 ms later, past the wrap
    timer->SetSpeedFactor();
    EXPECT_EQ(timer->speedfactor, 3.0f);
    // The difference is -18 ms; it must end at the floor, not as a huge unsigned step.
    clock.Set(0x00000010u);  // backwards
    timer->SetSpeedFactor();
    EXPECT_EQ(timer->speedfactor, 1e-10f);
}

TEST(FrameTimer, PauseTwiceRestoresTheTarget) {
    testsupport::ManualClock clock(1);
    auto timer = TFramerate::FrameLimitInit();
    timer->SetTargetFPS(45.5f);
    timer->Pause();
    EXPECT_EQ(timer->IsPaused(), 1);
    EXPECT_EQ(timer->GetTargetFPS(), 0.0f);
    // With a target of 0 the factor lands on the floor whatever the frame length, and fps is 0 /
    // 1e-10 = 0.
    for (int frame = 0; frame < 3; ++frame) {
        clock.Advance(20);
        timer->SetSpeedFactor();
        EXPECT_EQ(timer->speedfactor, 1e-10f);
        EXPECT_EQ(timer->fps, 0.0f);
    }
    timer->Pause();
    EXPECT_EQ(timer->IsPaused(), 0);
    EXPECT_EQ(timer->GetTargetFPS(), 45.5f);
}

// Pause goes through the SetTargetFPS slot.
class CountingTimer : public TFramerate {
  public:
    std::vector<float> targets;
    int SetTargetFPS(float fps) override {
        targets.push_back(fps);
        return TFramerate::SetTargetFPS(fps);
    }
};

TEST(FrameTimer, PauseUsesTheTargetSlot) {
    CountingTimer timer;
    timer.Pause();
    timer.Pause();
    EXPECT_EQ(timer.targets, (std::vector<float>{0.0f, 60.0f}));
}

TEST(FrameTimer, PrintsFpsAndTarget) {
    testsupport::ManualClock clock(1);
    auto timer = TFramerate::FrameLimitInit();
    clock.Advance(16);
    timer->SetSpeedFactor();
    testing::internal::CaptureStdout();
    timer->printfps();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FPS : 62.5000000 TargetFPS : 60.0000000\n");
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    timer->debugfps();
    // The sink refers to the local vector, so it is removed before that goes out of scope.
    platform::SetDebugSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"FPS : 62.5000000 TargetFPS : 60.0000000"}));
}

}  // namespace
