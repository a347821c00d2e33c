// The ring as a person sees it in the Xvfb window in the ready phase.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/TCamera.h"
#include "engine/commands/CameraCommands.h"
#include "framework/TGameView.h"
#include "tests/game/RingCameraPoses.h"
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

// The tests' own projection of the shaded views' cameras lands where the engine's own projection does,
// for the ring's canvas corners and the boxers, at two window sizes' worth of aspect.
TEST_F(RingOnScreen, TheShadedViewsProjectAsTheTestsPredict) {
    EnterRing();
    const testsupport::Vec3f points[] = {
        {-gametest::canvasHalfX, gametest::canvasTop, -gametest::canvasHalfZ},
        {gametest::canvasHalfX, gametest::canvasTop, gametest::canvasHalfZ},
        {0, gametest::canvasTop, 0},
        {gametest::whiteStart.x, -2, gametest::whiteStart.z},
        {gametest::blackStart.x, 2, gametest::blackStart.z}};
    for (const gametest::RingCamera& camera : gametest::RingCameras()) {
        SCOPED_TRACE(camera.view);
        gametest::RingState()->SetGameView(camera.view);
        RunFrames(1);
        TCamera* engineCamera = gametest::RingState()->GetGameView(camera.view)->cameras.front();
        for (const testsupport::Vec3f& point : points) {
            const auto predicted = testsupport::Project(camera.pose, point, 800, 600);
            CameraProject(engineCamera, point.x, point.y, point.z);
            ASSERT_TRUE(predicted) << point.x << ", " << point.y << ", " << point.z;
            EXPECT_NEAR(predicted->x, ProjectedX(), 0.5) << point.x << ", " << point.y << ", " << point.z;
            EXPECT_NEAR(predicted->y, ProjectedY(), 0.5) << point.x << ", " << point.y << ", " << point.z;
        }
    }
}

}  // namespace
