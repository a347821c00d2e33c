// Camera settings, the camera list and the frustum test, without meshes.
#include <cmath>

#include "engine/TPivot.h"
#include "tests/engine/RenderFixture.h"

using CameraScene = EngineWindow;

TEST_F(CameraScene, NewCameraCoversTheScreenWithTheDefaults) {
    TCamera* cam = CreateCamera(nullptr);
    EXPECT_EQ(cam->vx, 0);
    EXPECT_EQ(cam->vy, 0);
    EXPECT_EQ(cam->vwidth, 800);
    EXPECT_EQ(cam->vheight, 600);
    EXPECT_EQ(EntityClass(cam), "Camera");
    EXPECT_EQ(cam->proj_mode, 1);
    EXPECT_FLOAT_EQ(cam->range_far, 1000);
    ASSERT_EQ(TCamera::cam_list.size(), 1u);
}

TEST_F(CameraScene, ColoursAreStoredAsFractions) {
    TCamera* cam = CreateCamera(nullptr);
    CameraClsColor(cam, 255, 51, 0);
    CameraFogColor(cam, 0, 255, 102);
    EXPECT_FLOAT_EQ(cam->cls_r, 1);
    EXPECT_FLOAT_EQ(cam->cls_g, 0.2f);
    EXPECT_FLOAT_EQ(cam->fog_g, 1);
    EXPECT_FLOAT_EQ(cam->fog_b, 0.4f);
}

TEST_F(CameraScene, OrderPlacesCamerasInTheListAtOnce) {
    TCamera* a = CreateCamera(nullptr);
    TCamera* b = CreateCamera(nullptr);
    EXPECT_EQ(TCamera::cam_list.front(), a);
    EntityOrder(b, 3);
    EXPECT_EQ(TCamera::cam_list.front(), b);
    FreeEntity(b);
    EXPECT_EQ(TCamera::cam_list.size(), 1u);
}

TEST_F(CameraScene, CopyIsListedAndTakesTheSettings) {
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 10, 20, 300, 200);
    CameraZoom(cam, 2.5f);
    CameraProjMode(cam, 2);
    PositionEntity(cam, 1, 2, 3, 0);
    auto* copy = static_cast<TCamera*>(CopyEntity(cam, nullptr));
    EXPECT_EQ(TCamera::cam_list.size(), 2u);
    EXPECT_EQ(copy->vy, cam->vy);
    EXPECT_EQ(copy->vwidth, 300);
    EXPECT_FLOAT_EQ(copy->zoom, 2.5f);
    EXPECT_EQ(copy->proj_mode, 2);
    EXPECT_FLOAT_EQ(EntityZ(copy, 1), 3);
    EXPECT_EQ(copy->viewport[2], 0);  // no pass yet
}

TEST_F(CameraScene, UndrawnCameraProjectsToTheViewportCorner) {
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 100, 50, 400, 300);
    CameraProject(cam, 1, 2, 3);
    EXPECT_FLOAT_EQ(ProjectedX(), -100);
    EXPECT_FLOAT_EQ(ProjectedY(), 250 + 300);
    EXPECT_FLOAT_EQ(ProjectedZ(), 0);
}

// The default camera at the origin sees 90 degrees across: at z = 10 the view reaches x = 10.
TEST_F(CameraScene, FrustumTestOfSpheresAroundThePlanes) {
    TCamera* cam = CreateCamera(nullptr);
    RenderWorld();
    TPivot* p = CreatePivot(nullptr);
    struct Row {
        float x, z, radius;
        bool inside;
    };
    const Row rows[] = {
        {0, 10, 1, true},       // straight ahead
        {0, -10, 1, false},     // behind
        {14, 10, 1, false},     // right of the right plane by more than the radius
        {10.5f, 10, 1, true},   // reaches into the view
        {0, 1000.5f, 1, true},  // reaches back over the far plane
        {0, 1002, 1, false},
        {0, 0.5f, 0, false},  // in front of the camera but behind the near plane, no radius
    };
    for (const Row& row : rows) {
        PositionEntity(p, row.x, 0, row.z, 0);
        p->cull_radius = row.radius;
        EXPECT_EQ(cam->EntityInFrustum(p) > 0, row.inside) << row.x << ", " << row.z;
    }
    // In view the value is the distance in front of the near plane plus the radius.
    PositionEntity(p, 0, 0, 10, 0);
    p->cull_radius = -2;
    EXPECT_NEAR(cam->EntityInFrustum(p), 9 + 2, 1e-3);
}

TEST_F(CameraScene, ViewportOfNoHeightKeepsTheMatricesFinite) {
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 0, 0, 800, 0);
    RenderWorld();
    for (double v : cam->proj_mat) EXPECT_TRUE(std::isfinite(v));
}
