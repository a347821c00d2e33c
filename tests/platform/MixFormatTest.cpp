#include "platform/MixFormat.h"

#include <gtest/gtest.h>

namespace {

using Samples = std::vector<std::int16_t>;

TEST(MixFormat, StereoAtTheMixRateIsKeptAsItIs) {
    const Samples stereo = {1, -1, 200, -200, 32767, -32768};
    EXPECT_EQ(platform::ToMixFormat(stereo, 2, 44100), stereo);
}

TEST(MixFormat, MonoPlaysOnBothSides) {
    EXPECT_EQ(platform::ToMixFormat({100, -32768, 32767}, 1, 44100),
              (Samples{100, 100, -32768, -32768, 32767, 32767}));
}

TEST(MixFormat, MoreThanTwoChannelsAreAveragedOntoBoth) {
    EXPECT_EQ(platform::ToMixFormat({300, 600, 900, -3, -3, -3}, 3, 44100), (Samples{600, 600, -3, -3}));
}

TEST(MixFormat, HalfTheRateDoublesTheFramesInterpolatingBetween) {
    // Frames at 22050 Hz: each one followed by the midpoint to the next; the last one is held.
    EXPECT_EQ(platform::ToMixFormat({0, 1000, 3000}, 1, 22050),
              (Samples{0, 0, 500, 500, 1000, 1000, 2000, 2000, 3000, 3000, 3000, 3000}));
}

TEST(MixFormat, AHigherRateDropsFrames) {
    // 88200 Hz: every second frame; 5 frames give ceil(5 / 2) = 3.
    EXPECT_EQ(platform::ToMixFormat({10, 20, 30, 40, 50}, 1, 88200), (Samples{10, 10, 30, 30, 50, 50}));
    // 48000 Hz, 48 frames: 44.1 rounds up to 45; output frame 1 sits at 48/44.1 = 1.088 source frames.
    Samples ramp;
    for (int i = 0; i < 48; ++i) ramp.push_back(static_cast<std::int16_t>(i * 100));
    const Samples out = platform::ToMixFormat(ramp, 1, 48000);
    ASSERT_EQ(out.size(), 90u);
    EXPECT_EQ(out[2], 108);
    EXPECT_EQ(out[88], 4700);
}

TEST(MixFormat, NoFramesGiveNone) { EXPECT_TRUE(platform::ToMixFormat({}, 1, 22050).empty()); }

}  // namespace
