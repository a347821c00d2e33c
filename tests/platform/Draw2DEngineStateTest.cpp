/*
 * Checks that 2D drawing and the engine's own OpenGL state do not disturb each other.
 * EnterEngine3DState sets up a hostile 3D state, a 2D call runs inside it, and the test then
 * queries OpenGL for anything left changed before it reads back the pixels. EnterEngine3DState and
 * LeaveEngine3DState must be paired, since they push and pop the attribute and matrix stacks. A
 * further test looks at the state that Graphics itself leaves behind.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/GLDrawText.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"
#include "tests/platform/Messy3DState.h"
#include "tests/support/GLWindowTest.h"

namespace {

using testsupport::GLInteger;
using testsupport::Rgba;
using Matrix = std::array<GLfloat, 16>;

// OpenGL fills the array column by column, so a translation sits in elements 12 to 14.
Matrix ReadMatrix(GLenum which) {
    Matrix m;
    glGetFloatv(which, m.data());
    return m;
}

// For state made of four integers, such as the viewport or scissor box. Queries that return more
// values would overrun the array.
std::array<GLint, 4> ReadInts4(GLenum which) {
    std::array<GLint, 4> values{};
    glGetIntegerv(which, values.data());
    return values;
}

// The state the engine keeps while it draws 3D, one saved 2D level on every stack (as after its
// graphics set-up), viewport (100, 100, 400, 300) in OpenGL's bottom-up pixels, a depth buffer of 0
// and fog that turns everything green.
void EnterEngine3DState() {
    // The attribute stacks bring back enables, masks, viewport and scissor, but not matrices,
    // which therefore get a pushed level of their own below.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
        glMatrixMode(mode);
        glPushMatrix();
    }
    for (GLenum capability :
         {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE})
        glEnable(capability);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) glEnableClientState(array);
    glDisable(GL_BLEND);  // whatever an earlier 2D draw left on
    glViewport(100, 100, 400, 300);
    glScissor(100, 100, 400, 300);
    FillDepthWithZero();
    // With a stored depth of 0, fragments farther than the near plane fail this test, so 2D
    // drawing shows only if it does without the depth test.
    glDepthFunc(GL_LEQUAL);
    FogEverythingGreen();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -0.75, 0.75, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, -5, -20);
    // Texture unit 1 and the texture matrix are left selected on purpose: 2D code that assumes
    // unit 0 or the modelview matrix would change the wrong one.
    glActiveTexture(GL_TEXTURE1);
    glMatrixMode(GL_TEXTURE);
}

void LeaveEngine3DState() {
    // Each texture unit has its own matrix stack. The level was pushed before unit 1 was chosen,
    // so unit 0 has to be current again for the pop, and is expected to be so on entry.
    glActiveTexture(GL_TEXTURE0);
    for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    glPopClientAttrib();
    glPopAttrib();
}

class Draw2DEngineState : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        // The pixel tests tell drawn from untouched by comparing with this black.
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
    }
};

TEST_F(Draw2DEngineState, GraphicsGivesTheLayerItsOwnStateBeforeTheEngineSavesIt) {
    // Spoils several settings first, so that the values checked below must come from Graphics and
    // not from an earlier default.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnableClientState(GL_VERTEX_ARRAY);
    platform::SetViewport(1, 2, 3, 4);
    platform::Graphics(width, height, 0, 0, platform::BackBuffer | platform::DepthBuffer);

    const Matrix projection = ReadMatrix(GL_PROJECTION_MATRIX);
    // Maps window pixels to -1..1 with y counted downwards. In a window 800 wide, x = 400 gives
    // 400 * 2 / 800 - 1 = 0, the middle.
    const Matrix ortho = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(projection[i], ortho[i], 1e-6) << i;
    const Matrix identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), identity);
    EXPECT_EQ(ReadInts4(GL_VIEWPORT), (std::array<GLint, 4>{0, 0, width, height}));
    EXPECT_EQ(ReadInts4(GL_SCISSOR_BOX), (std::array<GLint, 4>{0, 0, width, height}));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    for (GLenum off : {GL_DEPTH_TEST, GL_LIGHTING, GL_FOG, GL_CULL_FACE, GL_ALPHA_TEST, GL_TEXTURE_2D,
                       GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY})
        EXPECT_FALSE(glIsEnabled(off)) << std::hex << off;
    int x, y, w, h;
    platform::GetViewport(x, y, w, h);
    EXPECT_EQ((std::array<int, 4>{x, y, w, h}), (std::array<int, 4>{0, 0, width, height}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Draw2DEngineState, EngineTextDrawsInTheViewportAndLeavesThe3DStateAsItWas) {
    EnterEngine3DState();
    const Matrix projection = ReadMatrix(GL_PROJECTION_MATRIX);
    const Matrix modelview = ReadMatrix(GL_MODELVIEW_MATRIX);
    // A push without its pop would leave the matrix values equal but the stack one level deeper.
    const GLint projectionDepth = GLInteger(GL_PROJECTION_STACK_DEPTH);
    glColor3f(1, 1, 1);

    platform::GLDrawText("FPS 60", 10, 10);

    EXPECT_EQ(ReadMatrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), modelview);
    EXPECT_EQ(GLInteger(GL_PROJECTION_STACK_DEPTH), projectionDepth);
    EXPECT_EQ(GLInteger(GL_MATRIX_MODE), GL_TEXTURE);
    EXPECT_EQ(GLInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE1);
    for (GLenum on : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST})
        EXPECT_TRUE(glIsEnabled(on)) << std::hex << on;
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    LeaveEngine3DState();

    // The viewport's top lies at 600 - (100 + 300) = 200 in window pixels counted from the top.
    const auto& font = *platform::DefaultImageFont();
    // The text position counts from the viewport's corner: 100 + 10 = 110 across and 200 + 10 =
    // 210 down.
    const int left = 110, top = 210, w = font.TextWidth("FPS 60"), h = font.Height();
    int lit = 0;
    // Ten extra pixels on each side make ink outside the text box visible to the loop.
    const auto pixels = ReadRect(left - 10, top - 10, w + 20, h + 20);
    for (int row = 0; row < h + 20; ++row) {
        for (int column = 0; column < w + 20; ++column) {
            const Rgba& p = pixels[std::size_t(row) * (w + 20) + column];
            if (p == Rgba{0, 0, 0, 255}) continue;
            ++lit;
            EXPECT_TRUE(p.r == p.g && p.g == p.b) << "white, not fogged: " << p;
            EXPECT_TRUE(column >= 10 && column < 10 + w && row >= 10 && row < 10 + h) << column << "," << row;
        }
    }
    // Without this, text that was hidden by depth or clipping would pass, as black pixels are
    // skipped.
    EXPECT_GT(lit, 0);
}

TEST_F(Draw2DEngineState, ClsClearsTheViewportInThe3DStateAndLeavesIt) {
    EnterEngine3DState();
    // glClear obeys the write masks, so Cls has to open the depth mask for its own clear and then
    // put the engine's masks and clear colour back.
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
    glClearColor(1, 0, 0, 1);
    platform::SetViewport(150, 250, 50, 40);
    platform::SetClsColor(0, 0, 255);
    platform::Cls();

    GLboolean depthMask = GL_TRUE, colorMask[4] = {};
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    EXPECT_FALSE(depthMask);
    EXPECT_FALSE(colorMask[1]);
    // The engine's box, not the 50 x 40 viewport that Cls was limited to.
    EXPECT_EQ(ReadInts4(GL_SCISSOR_BOX), (std::array<GLint, 4>{100, 100, 400, 300}));
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], 1.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    GLfloat inside = 0, outside = 1;
    // glReadPixels counts rows from the bottom, so row 260 from the top is height - 261. This
    // point lies in the cleared viewport, the next one only in the engine's larger one.
    glReadPixels(160, height - 260 - 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &inside);
    glReadPixels(300, height - 400 - 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &outside);
    EXPECT_EQ(inside, 1.0f) << "depth cleared, although the engine had depth writes off";
    EXPECT_EQ(outside, 0.0f);
    LeaveEngine3DState();
    // First and last pixel of the viewport, 150 + 50 - 1 = 199 and 250 + 40 - 1 = 289, followed by
    // the neighbours just outside it.
    EXPECT_EQ(ReadPixel(150, 250), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(199, 289), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(149, 250), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(150, 290), (Rgba{0, 0, 0, 255}));
}

}  // namespace
