// Gadgets drawn for real over a 3D frame, under Xvfb.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "gui/vv_TGadget.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/GLWindowTest.h"

namespace {

using testsupport::Rgba;

class GadgetPixels : public guitest::GuiRenderTest {
  protected:

    // A 3D frame as the engine leaves it: perspective, depth test on, a green wall over the screen.
    static void Draw3DFrame() {
        // Whatever the 2D layer and earlier tests left: a scissor box, masked depth, blending, textures.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-1, 1, -0.75, 0.75, 1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        glColor3f(0, 1, 0);
        glBegin(GL_QUADS);
        glVertex3f(-10, -10, -5);
        glVertex3f(10, -10, -5);
        glVertex3f(10, 10, -5);
        glVertex3f(-10, 10, -5);
        glEnd();
    }

    static vv_GadgetPtr Widget(int x, int y, int w, int h, std::array<float, 4> colour, vv_TGadget* parent) {
        auto g = vv_NewGadget<vv_TGadget>();
        vv_TGadget::SetupBasic(g.get(), "w", x, y, w, h, colour, parent, 0, 0, w, h, 0);
        vv_TGadget::AddToList(g);
        g->SendToBottom();
        vv_TVelvarn::UpdateAllLocalRects();
        return g;
    }
};

TEST_F(GadgetPixels, AGadgetOverThe3DFrameCoversExactlyItsRectangleAndClipsItsChild) {
    auto panel = Widget(100, 80, 200, 120, {255, 0, 0, 1}, nullptr);
    auto child = Widget(150, 10, 100, 50, {0, 0, 255, 1}, panel.get());
    Draw3DFrame();
    vv_TVelvarn::Render();
    vv_TVelvarn::Update();
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(ReadPixel(100, 80), red);
    EXPECT_EQ(ReadPixel(299, 199), red);
    EXPECT_EQ(ReadPixel(99, 80), green);
    EXPECT_EQ(ReadPixel(100, 79), green);
    EXPECT_EQ(ReadPixel(300, 150), green);
    EXPECT_EQ(ReadPixel(200, 200), green);
    EXPECT_EQ(ReadPixel(249, 100), red);
    EXPECT_EQ(ReadPixel(250, 90), blue);
    EXPECT_EQ(ReadPixel(299, 139), blue);
    EXPECT_EQ(ReadPixel(250, 140), red);
    // The child's part beyond its parent's client area is cut off.
    EXPECT_EQ(ReadPixel(300, 100), green);
    EXPECT_EQ(ReadPixel(340, 100), green);
}

}  // namespace
