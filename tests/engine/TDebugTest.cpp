// The debug display drawn for real: its texts light pixels where they stand, and the keypad pages
// through it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/TDebug.h"
#include "engine/TPivot.h"
#include "platform/Input.h"
#include "tests/engine/RenderFixture.h"

namespace {

class DebugDisplay : public RenderScene {
  protected:
    void SetUp() override {
        RenderScene::SetUp();
        TDebug::Reset();
        TDebug::SetKeySource(nullptr);
    }
    void TearDown() override {
        TDebug::SetKeySource(nullptr);
        RenderScene::TearDown();
        TDebug::Reset();
    }

    // White pixels in a band of the window (y from the top).
    int Lit(int x, int y, int w, int h) {
        int lit = 0;
        for (const auto& p : ReadRect(x, y, w, h))
            if (p.r > 200 && p.g > 200 && p.b > 200) ++lit;
        return lit;
    }

    void Clear() { FillWindow(black); }

    static void Hit(int key) {
        platform::InjectKey(key, true);
        platform::InjectKey(key, false);
    }
};

}  // namespace

TEST_F(DebugDisplay, WorldCountsLightTheirLinesAndNothingBelow) {
    CreatePivot(nullptr);
    CreateCube(nullptr);
    Clear();
    TDebug::DebugWorld();
    glFinish();
    // Seven lines from y = 120 to 240, 20 apart.
    for (int y = 120; y <= 240; y += 20) EXPECT_GT(Lit(0, y, 160, 16), 10) << "line at " << y;
    EXPECT_EQ(Lit(0, 262, 300, 100), 0);
    EXPECT_EQ(Lit(0, 0, 300, 115), 0);
}

TEST_F(DebugDisplay, KeypadKeysPageThroughTheInspector) {
    TCamera* cam = CameraAt(10);
    TMesh* cube = FlatCube(0, 0, 0, 0, 0, 255);
    TPivot* child = CreatePivot(cube);
    Frame();
    // Page 1 shows the world matrix in rows 400 to 460.
    Clear();
    EXPECT_EQ(TDebug::DebugEntity(cube, cam), cube);
    glFinish();
    EXPECT_GT(Lit(0, 0, 300, 16), 10);
    EXPECT_GT(Lit(0, 400, 400, 76), 20);
    // Keypad 2: the surface page, nothing that low.
    Hit(98);
    Clear();
    TDebug::DebugEntity(cube, cam);
    glFinish();
    EXPECT_EQ(TDebug::info, 2);
    EXPECT_GT(Lit(0, 80, 200, 16), 10);
    EXPECT_EQ(Lit(0, 400, 400, 76), 0);
    // Keypad 2 and 4 together: page 4, one line at 80 and none at 100 to 220.
    Hit(98);
    Hit(100);
    Clear();
    TDebug::DebugEntity(cube, cam);
    glFinish();
    EXPECT_EQ(TDebug::info, 4);
    EXPECT_EQ(Lit(0, 100, 300, 136), 0);
    // Keypad + selects the child; keypad - twice stays on the cube itself.
    Hit(107);
    EXPECT_EQ(TDebug::DebugEntity(cube, cam), child);
    Hit(109);
    EXPECT_EQ(TDebug::DebugEntity(cube, cam), cube);
    Hit(109);
    EXPECT_EQ(TDebug::DebugEntity(cube, cam), cube);
    EXPECT_EQ(TDebug::cno, 0);
}

TEST_F(DebugDisplay, KeysComeFromTheSourceTheProgramSets) {
    // A toolkit that drains the platform's counts every frame hands the display its own key table.
    std::vector<int> asked;
    TDebug::SetKeySource([&](int key) {
        asked.push_back(key);
        return key == 99 ? 1 : 0;
    });
    Hit(98);  // the platform's count is not read
    TPivot* p = CreatePivot(nullptr);
    TDebug::DebugEntity(p, nullptr);
    EXPECT_EQ(TDebug::info, 3);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(platform::KeyHit(98), 1);
}

TEST_F(DebugDisplay, OverlaysFollowTheSelectionAndFreeingThemIsSafe) {
    TMesh* cube = CreateCube(nullptr);
    ScaleEntity(cube, 1, -3, 2, 0);
    TDebug::DebugEntity(cube, nullptr);
    ASSERT_NE(TDebug::bounding_sphere, nullptr);
    ASSERT_NE(TDebug::debug_mesh, nullptr);
    EXPECT_EQ(TDebug::bounding_sphere->Hidden(), 0);
    // The largest absolute scale, 3, times the cube's culling radius.
    EXPECT_NEAR(EntityScaleX(TDebug::bounding_sphere, 0), 3 * std::fabs(cube->cull_radius), 1e-4f);
    EXPECT_EQ(TDebug::debug_surf->CountTriangles(), 12);
    EXPECT_EQ(TDebug::debug_surf->CountVertices(), 36);
    TPivot* pivot = CreatePivot(nullptr);
    TDebug::DebugEntity(pivot, nullptr);
    EXPECT_EQ(TDebug::bounding_sphere->Hidden(), 1);
    EXPECT_EQ(TDebug::debug_mesh->Hidden(), 1);
    EXPECT_EQ(TDebug::surf_no, 0);
    FreeEntity(TDebug::bounding_sphere);
    EXPECT_EQ(TDebug::bounding_sphere, nullptr);
    TDebug::DebugEntity(cube, nullptr);
    EXPECT_NE(TDebug::bounding_sphere, nullptr);
}
