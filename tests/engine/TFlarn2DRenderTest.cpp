// The switch between 3D and 2D drawing, and accumulation-buffer anti-aliasing, through real pixels.
#include "platform/Draw2D.h"
#include "platform/Window.h"
#include "tests/engine/RenderFixture.h"

class Drel2DSwitch : public RenderScene {
  protected:
    void SetUp() override {
        RenderScene::SetUp();
        CameraAt(5);
        FlatCube(0, 0, 0, 255, 0, 0);
    }

    // One frame as the main loop runs it, with a 2D rectangle over the right part of the cube.
    void Frame2D() {
        RenderWorld();
        BeginDrel2D();
        DrawOverlay();
        EndDrel2D();
        glFinish();
    }

    void DrawOverlay() {
        platform::SetColor(0, 0, 255);
        platform::DrawRect(420, 280, 100, 40);
    }
};

TEST_F(Drel2DSwitch, RectangleDrawnIn2DLiesOverThe3DPicture) {
    Frame2D();
    EXPECT_TRUE(Near(At(450, 300), blue));
    EXPECT_TRUE(Near(At(380, 300), red));
    EXPECT_TRUE(Near(At(100, 100), black));
}

TEST_F(Drel2DSwitch, ThreeDAfterTheSwitchBackIsUnaffected) {
    Frame();
    const Rgb before = At(450, 300);
    Frame2D();
    Frame();
    EXPECT_TRUE(Near(At(450, 300), before, 0));
    EXPECT_TRUE(Near(before, red));
}

TEST_F(Drel2DSwitch, HundredFramesLeaveNoErrorAndNoStackGrowth) {
    while (glGetError() != GL_NO_ERROR) {
    }
    const auto depths = StackDepths();
    for (int frame = 0; frame < 100; ++frame) {
        Frame2D();
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
        ASSERT_EQ(StackDepths(), depths) << "frame " << frame;
    }
    // Between EndDrel2D and the next BeginDrel2D exactly one saved state lies on each stack.
    EXPECT_EQ(depths.modelview, 2);
    EXPECT_EQ(depths.attrib, 1);
    EXPECT_EQ(depths.clientAttrib, 1);
}

TEST_F(Drel2DSwitch, TextDrawsWhiteWhateverTheColourBefore) {
    RenderWorld();
    BeginDrel2D();
    EndDrel2D();
    glColor3f(1, 0, 0);
    Text(10, 10, "HHHH");
    Text(10, 40, "HHHH");
    glFinish();
    // Each line has white pixels, and its smoothed edges are grey, never tinted.
    for (int top : {8, 38}) {
        int whitePixels = 0, tintedPixels = 0;
        for (const auto& pixel : ReadRect(8, top, 52, 24)) {
            if (pixel.r == 255 && pixel.g == 255 && pixel.b == 255) ++whitePixels;
            if (pixel.r != pixel.g || pixel.g != pixel.b) ++tintedPixels;
        }
        EXPECT_GE(whitePixels, 10) << "line at " << top;
        EXPECT_EQ(tintedPixels, 0) << "line at " << top;
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Over a rolled cube's slanted edges: with anti-aliasing some pixels lie between the cube's red
// and the black background; without it every pixel is one or the other.
class AntiAliasing : public RenderScene {
  protected:
    int IntermediatePixels() {
        CameraAt(5);
        TMesh* cube = FlatCube(0, 0, 0, 255, 0, 0);
        RotateEntity(cube, 0, 0, 20, 0);
        Frame();
        int between = 0;
        for (const auto& pixel : ReadRect(250, 150, 300, 300)) {
            if (pixel.r > 20 && pixel.r < 235) ++between;
        }
        return between;
    }
};

TEST_F(AntiAliasing, WithoutItAnEdgeHasNoIntermediateColours) { EXPECT_EQ(IntermediatePixels(), 0); }

TEST_F(AntiAliasing, FourSamplesGiveAnEdgeIntermediateColours) {
    if (!platform::HasAccumBuffer()) GTEST_SKIP() << "the context has no accumulation buffer";
    AntiAlias(4);
    EXPECT_GE(IntermediatePixels(), 20);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Two cameras side by side, a mid-grey cube in each: every jitter pass draws both, and the four passes
// add up to the colour once, not twice.
TEST_F(AntiAliasing, EveryPassDrawsEveryCameraAndThePassesAverage) {
    if (!platform::HasAccumBuffer()) GTEST_SKIP() << "the context has no accumulation buffer";
    AntiAlias(4);
    TwoCamerasSideBySide(128, 128, 128);
    Frame();
    EXPECT_TRUE(Near(At(200, 300), Rgb{128, 128, 128}));
    EXPECT_TRUE(Near(At(600, 300), Rgb{128, 128, 128}));
    EXPECT_TRUE(Near(At(20, 20), black));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A context made without an accumulation buffer, as some drivers give: anti-aliasing then draws one
// plain pass. The next test opens the usual context again.
class AntiAliasingWithoutAccumulation : public RenderScene {
  protected:
    void SetUp() override {
        platform::CloseGraphics();
        platform::OpenGraphics(width, height, 0, 0, platform::BackBuffer | platform::DepthBuffer);
        RenderScene::SetUp();
    }
    void TearDown() override {
        RenderScene::TearDown();
        platform::CloseGraphics();
    }
};

TEST_F(AntiAliasingWithoutAccumulation, TheFrameIsStillDrawn) {
    ASSERT_FALSE(platform::HasAccumBuffer());
    ASSERT_EQ(testsupport::GLInteger(GL_ACCUM_RED_BITS), 0);
    AntiAlias(4);
    CameraAt(5);
    FlatCube(0, 0, 0, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
