/*
 * Fills THardwareInfo from a live OpenGL context and compares it with the driver's own answers and
 * with minimum limits.
 */
#include <GL/glew.h>

#include <gtest/gtest.h>

#include "engine/THardwareInfo.h"
#include "tests/support/GLWindowTest.h"

using HardwareInfoContext = testsupport::GLWindowTest;

TEST_F(HardwareInfoContext, GetInfoReadsTheCurrentContext) {
    EXPECT_EQ(THardwareInfo::GetInfo(), 0);
    // glGetString returns unsigned bytes, hence the cast before the comparison with a string.
    EXPECT_EQ(THardwareInfo::Vendor, reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    EXPECT_FALSE(THardwareInfo::Renderer.empty());
    EXPECT_FALSE(THardwareInfo::OGLVersion.empty());
    EXPECT_TRUE(THardwareInfo::Lists(THardwareInfo::Extensions, "GL_ARB_vertex_buffer_object"));
    EXPECT_EQ(THardwareInfo::VBOSupport, 1);
    // Every fixed-function context has at least two texture units, 64-texel textures and eight lights.
    EXPECT_GE(THardwareInfo::MaxTextures, 2);
    // Lower bounds, because the exact limits depend on the driver.
    EXPECT_GE(THardwareInfo::MaxTexSize, 64);
    EXPECT_GE(THardwareInfo::MaxLights, 8);
}
