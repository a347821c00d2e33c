// The ring as a person sees it in the Xvfb window in the ready phase.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/game/RingHarness.h"

namespace {

using testsupport::Rgba;
using RingOnScreen = gametest::RingHarness<gametest::GameHarnessOnScreen>;

// From above, 14 pixels a unit about the screen's centre: x grows with the world's x, y with its -z.
constexpr int pixelsPerUnit = 14;
int ScreenX(float worldX) { return static_cast<int>(400 + pixelsPerUnit * worldX); }
int ScreenY(float worldZ) { return static_cast<int>(300 - pixelsPerUnit * worldZ); }

bool Near(const Rgba& pixel, int red, int green, int blue) {
    return std::abs(pixel.r - red) <= 2 && std::abs(pixel.g - green) <= 2 && std::abs(pixel.b - blue) <= 2;
}

TEST_F(RingOnScreen, TheTopViewShowsTheRingAndBothBoxersFlatInTheirColours) {
    EnterRing();
    Rgba centre, white, black;
    backend->beforePresent = [&] {
        centre = ReadPixel(400, 300);
        white = ReadPixel(ScreenX(-16.7f), ScreenY(11));
        black = ReadPixel(ScreenX(17.5f), ScreenY(-12.5f));
    };
    RunFrames(1);
    EXPECT_EQ(ScreenX(-16.7f), 166);
    EXPECT_EQ(ScreenY(11), 146);
    EXPECT_EQ(ScreenX(17.5f), 645);
    EXPECT_EQ(ScreenY(-12.5f), 475);
    EXPECT_TRUE(Near(centre, 197, 146, 58)) << centre;
    EXPECT_TRUE(Near(white, 214, 215, 214)) << white;
    EXPECT_TRUE(Near(black, 0, 0, 0)) << black;
}

TEST_F(RingOnScreen, FromOverheadTheRingIsShadedNotFlat) {
    app.Write("settings.ini", "[views]\ndefault=overhead_view\n");
    EnterRing();
    Rgba centre;
    backend->beforePresent = [&] { centre = ReadPixel(400, 300); };
    RunFrames(1);
    EXPECT_FALSE(Near(centre, 197, 146, 58)) << centre;
    EXPECT_FALSE(Near(centre, 107, 158, 66)) << "the clear colour shows: " << centre;
}

}  // namespace
