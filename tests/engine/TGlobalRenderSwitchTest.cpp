// What the engine set once holds across the switch to 2D and back, and anti-aliasing covers every view
// whatever viewport the 2D layer left.
#include <cmath>
#include <vector>

#include "platform/Draw2D.h"
#include "platform/Window.h"
#include "tests/engine/RenderFixture.h"

namespace {

class RenderAcrossSwitch : public RenderScene {
  protected:
    // One frame as the main loop runs it: the world, then a 2D pass that leaves a small 2D viewport.
    void FrameWithSwitch() {
        RenderWorld();
        BeginDrel2D();
        platform::SetViewport(10, 10, 40, 30);
        platform::SetColor(0, 0, 255);
        platform::DrawRect(12, 12, 20, 20);
        EndDrel2D();
        glFinish();
    }

    // The pixels of a band across the middle of the window.
    std::vector<testsupport::Rgba> Middle() { return ReadRect(0, 250, 800, 100); }

    int IntermediateRed(int x, int y, int w, int h) {
        int between = 0;
        for (const auto& pixel : ReadRect(x, y, w, h))
            if (pixel.r > 20 && pixel.r < 235) ++between;
        return between;
    }
};

// Two cameras side by side, each over a rolled red cube: both views are averaged.
TEST_F(RenderAcrossSwitch, AntiAliasingSmoothsEveryCamerasView) {
    if (!platform::HasAccumBuffer()) GTEST_SKIP() << "the context has no accumulation buffer";
    AntiAlias(4);
    for (TMesh* cube : TwoCamerasSideBySide(255, 0, 0)) RotateEntity(cube, 0, 0, 20, 0);
    Frame();
    EXPECT_GE(IntermediateRed(50, 100, 300, 400), 20) << "left view";
    EXPECT_GE(IntermediateRed(450, 100, 300, 400), 20) << "right view";
}

// A 2D pass with a small viewport between two anti-aliased frames: the second frame is the first again.
TEST_F(RenderAcrossSwitch, ASmall2DViewportChangesNothingInTheNextAntiAliasedFrame) {
    if (!platform::HasAccumBuffer()) GTEST_SKIP() << "the context has no accumulation buffer";
    AntiAlias(4);
    CameraAt(5);
    TMesh* cube = FlatCube(0, 0, 0, 255, 0, 0);
    RotateEntity(cube, 0, 0, 20, 0);
    FrameWithSwitch();
    const auto first = Middle();
    FrameWithSwitch();
    EXPECT_EQ(Middle(), first);
}

// A point light at its range, a spot light and a specular highlight: frames 1, 2 and 10 agree.
TEST_F(RenderAcrossSwitch, LightsSetOnceHoldOverTheSwitch) {
    AmbientLight(0, 0, 0);
    CameraAt(6);
    TMesh* left = CreateCube(nullptr);
    PositionEntity(left, -2.5f, 0, 0, 0);
    TLight* point = CreateLight(TLight::typePoint, nullptr);
    PositionEntity(point, -2.5f, 0, -4, 0);
    LightRange(point, 3);  // the cube's front face lies at the range
    TMesh* right = CreateCube(nullptr);
    PositionEntity(right, 2.5f, 0, 0, 0);
    TLight* spot = CreateLight(TLight::typeSpot, nullptr);
    PositionEntity(spot, 2.5f, 0, -4, 0);
    LightConeAngles(spot, 20, 60);
    EntityShininess(right, 1);
    const int xs[] = {230, 570, 600};
    std::vector<Rgb> frame1;
    for (int frame = 1; frame <= 10; ++frame) {
        FrameWithSwitch();
        std::vector<Rgb> seen;
        for (int x : xs) seen.push_back(At(x, 300));
        if (frame == 1) {
            frame1 = seen;
            for (const Rgb& c : seen) EXPECT_GT(c.r, 40) << "lit";
        } else if (frame == 2 || frame == 10) {
            for (std::size_t i = 0; i < seen.size(); ++i)
                EXPECT_TRUE(Near(seen[i], frame1[i], 0)) << "frame " << frame << " at x " << xs[i];
        }
    }
}

TEST_F(RenderAcrossSwitch, WireframeHoldsOverTenFramesWithSwitches) {
    CameraAt(5);
    FlatCube(0, 0, 0, 255, 0, 0);
    Wireframe(1);
    for (int frame = 1; frame <= 10; ++frame) {
        FrameWithSwitch();
        EXPECT_TRUE(Near(At(400, 300), black)) << "inside the outline, frame " << frame;
    }
    Wireframe(0);
    FrameWithSwitch();
    EXPECT_TRUE(Near(At(400, 300), red));
}

TEST_F(RenderAcrossSwitch, ACameraViewportOfNoWidthLeavesNoError) {
    while (glGetError() != GL_NO_ERROR) {
    }
    TCamera* cam = CameraAt(5);
    FlatCube(0, 0, 0, 255, 0, 0);
    CameraViewport(cam, 100, 100, 0, 200);
    Frame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (double m : cam->proj_mat) EXPECT_TRUE(std::isfinite(m));
}

}  // namespace
