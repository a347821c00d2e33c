// Cameras seen through real pixels: handedness, viewports, culling, orthographic zoom, fog, projection.
#include <cmath>

#include "engine/TPivot.h"
#include "tests/engine/RenderFixture.h"

// At distance 5 with the default 90-degree horizontal view on 800x600, one world unit is 80 pixels
// across and 80 pixels up (the vertical extent follows the aspect).
TEST_F(RenderScene, PlusXIsRightAndPlusYIsUpSeenFromMinusZ) {
    CameraAt(5);
    FlatCube(2, 0, 0, 255, 0, 0);
    FlatCube(0, 2, 0, 0, 255, 0);
    Frame();
    EXPECT_TRUE(Near(At(400 + 160, 300), red));
    EXPECT_TRUE(Near(At(400, 300 - 160), green));
    EXPECT_TRUE(Near(At(400 - 160, 300), black));
    EXPECT_TRUE(Near(At(400, 300 + 160), black));
    EXPECT_TRUE(Near(At(400, 300), black));
}

TEST_F(RenderScene, ViewportOfTheLeftHalfDrawsOnlyThere) {
    FillWindow(white);
    TCamera* cam = CameraAt(5);
    CameraViewport(cam, 0, 0, 400, 600);
    CameraClsColor(cam, 0, 0, 255);
    FlatCube(0, 0, 0, 255, 0, 0);
    Frame();
    // The cube sits in the middle of the left half; the cleared blue fills the rest of it.
    EXPECT_TRUE(Near(At(200, 300), red));
    EXPECT_TRUE(Near(At(20, 20), blue));
    EXPECT_TRUE(Near(At(399, 590), blue));
    EXPECT_TRUE(Near(At(401, 300), white));
    EXPECT_TRUE(Near(At(780, 20), white));
}

TEST_F(RenderScene, ViewportYIsMeasuredFromTheTopOfTheWindow) {
    TCamera* cam = CameraAt(5);
    CameraViewport(cam, 0, 0, 800, 300);
    EXPECT_EQ(cam->vy, 300);
    CameraViewport(cam, 0, 300, 800, 300);
    EXPECT_EQ(cam->vy, 0);
    CameraClsColor(cam, 0, 255, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 450), green));
    EXPECT_TRUE(Near(At(400, 150), black));
}

TEST_F(RenderScene, CubeFacesShowFromOutsideAndOnlyWithNoCullingFromInside) {
    CameraAt(5);
    TMesh* cube = FlatCube(0, 0, 0, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));

    PositionEntity(cube, 0, 0, -5, 0);  // the camera now sits at the cube's centre
    ScaleEntity(cube, 3, 3, 3, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), black));

    EntityFX(cube, TBrush::fxFullBright | TBrush::fxNoCulling);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
    EXPECT_TRUE(Near(At(10, 10), red));
}

// Zoom z in orthographic mode shows 2 * near / z world units across the viewport.
TEST_F(RenderScene, OrthographicZoomShowsAKnownWidth) {
    TCamera* cam = CameraAt(10);
    CameraProjMode(cam, TCamera::projOrthographic);
    CameraZoom(cam, 0.1f);  // 20 units over 800 pixels: 40 pixels per unit
    FlatCube(0, 0, 0, 255, 0, 0);
    FlatCube(5, 0, 0, 0, 255, 0);
    Frame();
    EXPECT_TRUE(Near(At(362, 300), red));
    EXPECT_TRUE(Near(At(437, 300), red));
    EXPECT_TRUE(Near(At(357, 300), black));
    EXPECT_TRUE(Near(At(443, 300), black));
    // Vertically the same scale: the cube spans 40 pixels either side of the middle row.
    EXPECT_TRUE(Near(At(400, 262), red));
    EXPECT_TRUE(Near(At(400, 257), black));
    // The second cube, 5 units right, spans pixels 560..640 whatever its distance.
    EXPECT_TRUE(Near(At(562, 300), green));
    EXPECT_TRUE(Near(At(637, 300), green));
    EXPECT_TRUE(Near(At(645, 300), black));
}

TEST_F(RenderScene, FarObjectTakesTheFogColour) {
    TCamera* cam = CameraAt(5);
    CameraFogMode(cam, 1);
    CameraFogColor(cam, 0, 0, 255);
    CameraFogRange(cam, 1, 30);
    CameraRange(cam, 1, 1000);
    FlatCube(-1.5f, 0, 0, 255, 0, 0);  // front face 4 units away
    FlatCube(0, 0, 100, 255, 0, 0);    // beyond the fog's end
    Frame();
    EXPECT_TRUE(Near(At(400, 300), blue));
    // Linear fog at distance 4 keeps (30 - 4) / 29 of the surface colour.
    const int kept = static_cast<int>(std::lround(255.0 * 26.0 / 29.0));
    EXPECT_TRUE(Near(At(250, 300), Rgb{kept, 0, 255 - kept}, 4));
}

TEST_F(RenderScene, NoFogFlagKeepsTheSurfaceColour) {
    TCamera* cam = CameraAt(5);
    CameraFogMode(cam, 1);
    CameraFogColor(cam, 0, 0, 255);
    CameraFogRange(cam, 1, 30);
    TMesh* cube = FlatCube(0, 0, 100, 255, 0, 0);
    EntityFX(cube, TBrush::fxFullBright | TBrush::fxNoFog);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
}

// A small cube is drawn where CameraProject puts its centre, also in a viewport off the window's corner.
TEST_F(RenderScene, CameraProjectMatchesWhereThePointIsDrawn) {
    TCamera* cam = CameraAt(5);
    CameraViewport(cam, 120, 80, 400, 300);
    TMesh* dot = FlatCube(1.3f, -0.7f, 2, 255, 255, 255);
    ScaleEntity(dot, 0.06f, 0.06f, 0.06f, 0);
    Frame();
    CameraProject(cam, 1.3f, -0.7f, 2);
    const float px = ProjectedX() + 120;
    const float py = ProjectedY() + 80;

    // The centroid of the white pixels around the projected point.
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = static_cast<int>(py) - 12; y <= static_cast<int>(py) + 12; ++y) {
        for (int x = static_cast<int>(px) - 12; x <= static_cast<int>(px) + 12; ++x) {
            if (At(x, y).r > 128) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 4);
    EXPECT_NEAR(sumX / count, px, 1.0);
    EXPECT_NEAR(sumY / count, py, 1.0);
    EXPECT_GT(ProjectedZ(), 0.0f);
    EXPECT_LT(ProjectedZ(), 1.0f);
}

TEST_F(RenderScene, ViewportCentreProjectsToHalfTheViewportSize) {
    TCamera* cam = CameraAt(5);
    CameraViewport(cam, 250, 170, 400, 300);
    Frame();
    CameraProject(cam, 0, 0, 0);
    EXPECT_NEAR(ProjectedX(), 200, 1e-3);
    EXPECT_NEAR(ProjectedY(), 150, 1e-3);
}

// Before each pass the window is white with depth 0.25 and depth writes off; what the camera clears
// shows in the centre pixel, the depth there and the depth-write flag.
TEST_F(RenderScene, ClearModesClearOnlyWhatIsExactlyOne) {
    struct Row {
        int clearColor, clearDepth;
        bool colourCleared, depthCleared;
    };
    const Row rows[] = {
        {1, 1, true, true},   {1, 0, true, false}, {0, 1, false, true}, {2, 2, false, false},
        {0, 0, false, false}, {1, 2, true, false}, {2, 1, false, true},
    };
    TCamera* cam = CameraAt(5);
    CameraClsColor(cam, 0, 0, 255);
    for (const Row& row : rows) {
        FillWindow(white, 0.25);
        glDepthMask(GL_FALSE);

        CameraClsMode(cam, row.clearColor, row.clearDepth);
        Frame();
        GLfloat depth = 0;
        glReadPixels(400, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        GLboolean depthWrites = GL_TRUE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        const auto where = testing::Message() << "mode (" << row.clearColor << ", " << row.clearDepth << ")";
        EXPECT_TRUE(Near(At(400, 300), row.colourCleared ? blue : white)) << where;
        EXPECT_NEAR(depth, row.depthCleared ? 1.0f : 0.25f, 1e-3) << where;
        EXPECT_EQ(depthWrites == GL_TRUE, row.depthCleared) << where;
    }
}

// Without a projection the eye space cube from -1 to 1 fills the viewport: a cube of half size around
// the camera covers the middle half of the picture, where a perspective camera inside it sees nothing.
TEST_F(RenderScene, NoProjectionStillClearsAndDraws) {
    TCamera* cam = CreateCamera(nullptr);
    CameraProjMode(cam, TCamera::projNone);
    CameraClsColor(cam, 0, 0, 255);
    TMesh* cube = FlatCube(0, 0, 0, 255, 0, 0);
    ScaleEntity(cube, 0.5f, 0.5f, 0.5f, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
    EXPECT_TRUE(Near(At(210, 160), red));
    EXPECT_TRUE(Near(At(590, 440), red));
    EXPECT_TRUE(Near(At(190, 300), blue));
    EXPECT_TRUE(Near(At(400, 460), blue));
}

// The camera of order 1 is drawn first, so the other one's viewport covers it where they overlap; a
// camera below a hidden parent is skipped.
TEST_F(RenderScene, CamerasDrawInOrderAndAHiddenParentSkipsOne) {
    TPivot* holder = CreatePivot(nullptr);
    TCamera* left = CreateCamera(holder);
    CameraViewport(left, 0, 0, 500, 600);
    CameraClsColor(left, 0, 0, 255);
    TCamera* right = CreateCamera(nullptr);
    CameraViewport(right, 300, 0, 500, 600);
    CameraClsColor(right, 0, 255, 0);
    EntityOrder(right, 1);
    Frame();
    EXPECT_TRUE(Near(At(100, 300), blue));
    EXPECT_TRUE(Near(At(400, 300), blue));
    EXPECT_TRUE(Near(At(700, 300), green));

    HideEntity(holder);
    FillWindow(white);
    Frame();
    EXPECT_TRUE(Near(At(100, 300), white));
    EXPECT_TRUE(Near(At(400, 300), green));
}
