/*
 * Renders small scenes into a real window and reads pixels back to show that the current view
 * decides which cameras draw. Views do not draw the scene themselves here: adding a camera and
 * switching views changes which cameras are active and their rectangles, and RenderWorld then does
 * the drawing. A second check compares the rectangle a view records for a camera with the viewport
 * the engine used. The window and engine must be up before the framework objects are made.
 */
#include <gtest/gtest.h>

#include "engine/EngineModule.h"
#include "engine/TCamera.h"
#include "engine/TMesh.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/MeshCommands.h"
#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TSplitView.h"
#include "framework/ValueTypes.h"
#include "platform/Convert.h"
#include "tests/support/GLWindowTest.h"

namespace {

// Views drawing a tiny scene into the Xvfb window.
class ViewsOnScreen : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        InitEngineModule();
        Graphics3D(800, 600, 0, 2, 60);
        ResetFrameworkModule();
        RegisterFrameworkClasses();
        game = TGame::New();
        game->screenRect = _RECTI(0, 0, 800, 600);
        // Without a colour the background is cleared to black, which the pixels beside the cubes
        // are compared with.
        game->_SetClsColor(nullptr);
        state = std::make_shared<TGameState>();
        TGame::AddGameState("ring", state);
    }
    void TearDown() override {
        state->ClearGameViews();  // before the world goes: a view never touches a freed camera
        ClearWorld(1, 1, 1);
        ResetFrameworkModule();
    }

    // A camera at x looking along +z at a lit-whatever cube of the colour, 5 units ahead.
    TCamera* CameraOnCube(float x, int r, int g, int b) {
        TCamera* camera = CreateCamera(nullptr);
        PositionEntity(camera, x, 0, 0, 0);
        TMesh* cube = CreateCube(nullptr);
        PositionEntity(cube, x, 0, 5, 0);
        EntityColor(cube, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
        // The pixels are compared exactly, so the cube's colour has to reach the screen without
        // shading.
        EntityFX(cube, 1);
        return camera;
    }

    std::shared_ptr<TGame> game;
    std::shared_ptr<TGameState> state;
};

TEST_F(ViewsOnScreen, SplitViewDrawsBothHalvesAndOnlyTheCurrentViewDraws) {
    // The three scenes stand 100 units apart, so a camera sees its own cube and not its
    // neighbours', and the colour tells which camera drew.
    TCamera* top = CameraOnCube(0, 255, 0, 0);
    TCamera* bottom = CameraOnCube(100, 0, 0, 255);
    TCamera* single = CameraOnCube(200, 0, 255, 0);
    state->AddGameView("split", TSplitView::Create(top, bottom));
    auto other = state->AddGameView("other", std::make_shared<TGameView>());
    // Without a rectangle the camera gets the whole screen, so its cube appears at the centre,
    // (400, 300).
    other->AddCamera(single, nullptr);

    state->SetGameView("split");
    RenderWorld();
    // 150 and 450 are the middle rows of the two halves, 0 to 299 and 300 to 599, where a centred
    // cube must appear.
    EXPECT_EQ(ReadPixel(400, 150), (testsupport::Rgba{255, 0, 0, 255}));  // the top camera's red cube
    EXPECT_EQ(ReadPixel(400, 450), (testsupport::Rgba{0, 0, 255, 255}));  // the bottom camera's blue cube

    state->SetGameView("other");
    RenderWorld();
    EXPECT_EQ(ReadPixel(400, 300), (testsupport::Rgba{0, 255, 0, 255}));
    // With one full-screen camera these two points lie above and below the centred cube, so any
    // colour here would come from a split camera.
    EXPECT_EQ(ReadPixel(400, 150), (testsupport::Rgba{0, 0, 0, 255}));  // no split camera drew
    EXPECT_EQ(ReadPixel(400, 450), (testsupport::Rgba{0, 0, 0, 255}));
}

TEST_F(ViewsOnScreen, RestoreRectangleOfARenderedCameraIsItsRecordedViewport) {
    TCamera* camera = CameraOnCube(0, 255, 255, 255);
    CameraViewport(camera, 100, 50, 300, 200);
    // Has to come before AddCamera, which records the viewport the camera has at that moment; one
    // that has not rendered yet would be recorded as zeros.
    RenderWorld();
    auto view = state->AddGameView("v", std::make_shared<TGameView>());
    view->AddCamera(camera, nullptr);
    const auto& restore = view->viewports_restore.at(camera);
    EXPECT_EQ(restore->ToString(), platform::IntToText(camera->viewport[0]) + "|" +
                                       platform::IntToText(camera->viewport[1]) + "|" +
                                       platform::IntToText(camera->viewport[2]) + "|" +
                                       platform::IntToText(camera->viewport[3]));
    // The recorded y counts from the bottom of the window, unlike the y given to CameraViewport:
    // 600 - 50 - 200 = 350.
    EXPECT_EQ(restore->ToString(), "100|350|300|200");  // y of the bottom edge, from the bottom
}

}  // namespace
