// Camera settings, the camera list and the frustum test, without meshes.
#include <cmath>

#include "engine/TCollisionPair.h"
#include "engine/TGlobal.h"
#include "engine/TPivot.h"
#include "tests/engine/CopyExpect.h"
#include "tests/engine/RenderFixture.h"

using CameraScene = EngineWindow;

TEST_F(CameraScene, NewCameraCoversTheScreenWithTheDefaults) {
    TCamera* cam = CreateCamera(nullptr);
    EXPECT_EQ(cam->vx, 0);
    EXPECT_EQ(cam->vy, 0);
    EXPECT_EQ(cam->vwidth, 800);
    EXPECT_EQ(cam->vheight, 600);
    EXPECT_EQ(EntityClass(cam), "Camera");
    EXPECT_EQ(cam->proj_mode, TCamera::projPerspective);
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
    CameraProjMode(cam, TCamera::projOrthographic);
    PositionEntity(cam, 1, 2, 3, 0);
    auto* copy = static_cast<TCamera*>(CopyEntity(cam, nullptr));
    EXPECT_EQ(TCamera::cam_list.size(), 2u);
    EXPECT_EQ(copy->vy, cam->vy);
    EXPECT_EQ(copy->vwidth, 300);
    EXPECT_FLOAT_EQ(copy->zoom, 2.5f);
    EXPECT_EQ(copy->proj_mode, TCamera::projOrthographic);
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

// glFrustum and glOrtho put near / right in element 0 and near / top in element 5 (column by column);
// the default view is 90 degrees across whatever the aspect, the zoom narrows it.
TEST_F(CameraScene, ProjectionFollowsTheViewportZoomAndMode) {
    struct Row {
        int width, height, mode;
        float zoom, nearRange;
        double m0, m5;  // projection elements 0 and 5
    };
    const Row rows[] = {
        {800, 600, TCamera::projPerspective, 1, 1, 1, 4.0 / 3},  // right 1, top 0.75
        {800, 600, TCamera::projPerspective, 2, 1, 2, 8.0 / 3},  // zoom 2 halves right and top
        {400, 400, TCamera::projPerspective, 1, 1, 1, 1},        // square: top = right
        {300, 600, TCamera::projPerspective, 1, 1, 1, 0.5},      // tall: top 2
        {800, 600, TCamera::projPerspective, 1, 2, 1, 4.0 / 3},  // near 2, right 2: the same angle
        {800, 600, TCamera::projOrthographic, 0.1f, 1, 0.1,
         0.4 / 3},                                                  // orthographic: 1 / right = zoom / near
        {800, 600, TCamera::projOrthographic, 1, 2, 0.5, 2.0 / 3},  // orthographic near 2: right 2, top 1.5
    };
    TCamera* cam = CreateCamera(nullptr);
    for (const Row& row : rows) {
        CameraViewport(cam, 0, 0, row.width, row.height);
        CameraProjMode(cam, row.mode);
        CameraZoom(cam, row.zoom);
        CameraRange(cam, row.nearRange, 1000);
        RenderWorld();
        EXPECT_NEAR(cam->proj_mat[0], row.m0, 1e-5) << row.width << "x" << row.height << " zoom " << row.zoom;
        EXPECT_NEAR(cam->proj_mat[5], row.m5, 1e-5) << row.width << "x" << row.height << " zoom " << row.zoom;
    }
}

TEST_F(CameraScene, NoProjectionModeLeavesTheIdentity) {
    TCamera* cam = CreateCamera(nullptr);
    CameraProjMode(cam, TCamera::projNone);
    RenderWorld();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(cam->proj_mat[i], i % 5 == 0 ? 1.0 : 0.0) << i;
}

// With anti-aliasing the frustum moves by the pass's jitter in pixels of this camera's own viewport:
// glFrustum's elements 8 and 9 are (right + left) / (right - left) and (top + bottom) / (top - bottom).
TEST_F(CameraScene, JitterShiftsTheFrustumByPixelsOfTheViewport) {
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 0, 0, 400, 300);  // right 1, top 0.75: 2 / 400 and 1.5 / 300 units per pixel
    TGlobal::j[2][0] = 0.5f;
    TGlobal::j[2][1] = -0.25f;
    TGlobal::jitter = 2;
    cam->Update();
    EXPECT_NEAR(cam->proj_mat[8], 0, 1e-9);  // anti-aliasing off: no shift
    EXPECT_NEAR(cam->proj_mat[9], 0, 1e-9);
    TGlobal::aa = 1;
    cam->Update();
    TGlobal::aa = 0;
    TGlobal::jitter = 0;
    // dx = -(0.5 * 2 / 400) = -0.0025, over a width of 2; dy = 0.25 * 1.5 / 300 = 0.00125, over 1.5.
    EXPECT_NEAR(cam->proj_mat[8], -0.0025, 1e-6);
    EXPECT_NEAR(cam->proj_mat[9], 0.00125 * 2 / 1.5, 1e-6);
}

TEST_F(CameraScene, NewGraphicsSizeLeavesExistingViewportsAlone) {
    TCamera* before = CreateCamera(nullptr);
    Graphics3D(640, 480, 0, 2, 60);
    TCamera* after = CreateCamera(nullptr);
    EXPECT_EQ(before->vwidth, 800);
    EXPECT_EQ(before->vheight, 600);
    EXPECT_EQ(after->vwidth, 640);
    EXPECT_EQ(after->vheight, 480);
}

TEST_F(CameraScene, CopyKeepsTheCollisionTypeAndItsList) {
    TCamera* cam = CreateCamera(nullptr);
    cam->collision_type = 4;
    cam->JoinSettingLists();
    auto* copy = static_cast<TCamera*>(CopyEntity(cam, nullptr));
    EXPECT_EQ(copy->collision_type, 4);
    EXPECT_EQ(TCollisionPair::ent_lists[4].back(), copy);
    EXPECT_EQ(TCamera::cam_list.back(), copy);
}

// The sphere test against planes set by hand: plane 0 keeps x >= 0, the others lie far away.
class FrustumPlanes : public CameraScene {
  protected:
    void SetUp() override {
        CameraScene::SetUp();
        cam = CreateCamera(nullptr);
        for (auto& plane : cam->frustum) plane[0] = 0, plane[1] = 0, plane[2] = 0, plane[3] = 100;
        cam->frustum[0][0] = 1;
        cam->frustum[0][3] = 0;
    }
    TCamera* cam = nullptr;
};

TEST_F(FrustumPlanes, SphereExactlyOneRadiusOutsideIsOutAndAnyReachIsIn) {
    TPivot* p = CreatePivot(nullptr);
    struct Row {
        float x, radius, expected;
    };
    const Row rows[] = {
        {-2, 2, 0},           // touches the plane from outside
        {-1.5f, 2, 100 + 2},  // reaches 0.5 in: the near plane's distance plus the radius
        {0, 0, 0},            // a point on the plane
        {0.25f, 0, 100},      // a point just inside
        {-3, -2, 0},          // a hand-set (negative) radius counts by its size
        {-1.5f, -2, 100 + 2},
    };
    for (const Row& row : rows) {
        PositionEntity(p, row.x, 0, 0, 0);
        p->cull_radius = row.radius;
        EXPECT_FLOAT_EQ(cam->EntityInFrustum(p), row.expected) << row.x << ", " << row.radius;
    }
}

// A cube's sphere (radius sqrt 3) grows with its largest scale factor, also a mirroring one.
TEST_F(FrustumPlanes, MirroredMeshKeepsItsScaledSphere) {
    TMesh* cube = CreateCube(nullptr);
    PositionEntity(cube, -4, 0, 0, 0);
    ScaleEntity(cube, -3, 1, 1, 0);  // reaches 3 sqrt 3 = 5.2 units: into the view
    EXPECT_GT(cam->EntityInView(cube), 0);
    ScaleEntity(cube, 1, 1, 1, 0);  // reaches 1.7 units: outside
    EXPECT_EQ(cam->EntityInView(cube), 0);
    ScaleEntity(cube, 1, -3, 1, 0);
    EXPECT_GT(cam->EntityInView(cube), 0);
}

// Every camera setting reaches the copy; a field added later and left out of the copy fails here.
TEST_F(CameraScene, CopyTakesEveryCameraSetting) {
    using copyexpect::Field;
    const std::initializer_list<Field<TCamera, int>> ints = {{"vx", &TCamera::vx},
                                                             {"vy", &TCamera::vy},
                                                             {"vwidth", &TCamera::vwidth},
                                                             {"vheight", &TCamera::vheight},
                                                             {"cls_color", &TCamera::cls_color},
                                                             {"cls_zbuffer", &TCamera::cls_zbuffer},
                                                             {"proj_mode", &TCamera::proj_mode},
                                                             {"fog_mode", &TCamera::fog_mode}};
    const std::initializer_list<Field<TCamera, float>> floats = {{"cls_r", &TCamera::cls_r},
                                                                 {"cls_g", &TCamera::cls_g},
                                                                 {"cls_b", &TCamera::cls_b},
                                                                 {"range_near", &TCamera::range_near},
                                                                 {"range_far", &TCamera::range_far},
                                                                 {"zoom", &TCamera::zoom},
                                                                 {"fog_r", &TCamera::fog_r},
                                                                 {"fog_g", &TCamera::fog_g},
                                                                 {"fog_b", &TCamera::fog_b},
                                                                 {"fog_range_near", &TCamera::fog_range_near},
                                                                 {"fog_range_far", &TCamera::fog_range_far}};
    TCamera* cam = CreateCamera(nullptr);
    copyexpect::SetDistinct(*cam, ints, 7);
    copyexpect::SetDistinct(*cam, floats, 0.375f);
    auto* copy = static_cast<TCamera*>(CopyEntity(cam, nullptr));
    copyexpect::ExpectCopied(*copy, *cam, ints);
    copyexpect::ExpectCopied(*copy, *cam, floats);
}
