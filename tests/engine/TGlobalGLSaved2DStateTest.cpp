#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/TFlarn2D.h"
#include "engine/commands/GlobalCommands.h"
#include "tests/support/GLWindowTest.h"

namespace {

class Graphics3DSaved2DState : public testsupport::GLWindowTest {};

// What BeginDrel2D gives back after opening graphics is the 2D layer's own state, not OpenGL's defaults:
// a pixel projection with y down and nothing that would hide or shade a 2D draw.
TEST_F(Graphics3DSaved2DState, BeginDrel2DGivesBackThe2DLayersOwnState) {
    Graphics3D(800, 600, 0, 2, 60);
    TFlarn2D::BeginDrel2D();
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // Orthographic (0, 800, 600, 0): x scale 2/800, y scale -2/600, translation (-1, 1).
    EXPECT_FLOAT_EQ(projection[0], 2.0f / 800);
    EXPECT_FLOAT_EQ(projection[5], -2.0f / 600);
    EXPECT_FLOAT_EQ(projection[12], -1.0f);
    EXPECT_FLOAT_EQ(projection[13], 1.0f);
    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_FOG, GL_CULL_FACE, GL_ALPHA_TEST})
        EXPECT_FALSE(glIsEnabled(cap)) << std::hex << cap;
    for (GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY})
        EXPECT_FALSE(glIsEnabled(array)) << std::hex << array;
    TFlarn2D::EndDrel2D();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
