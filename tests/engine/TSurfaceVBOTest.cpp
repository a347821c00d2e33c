/*
 * Checks how TSurface carries its vertex and triangle arrays into six OpenGL buffer objects, by
 * reading the buffers back and comparing them with the arrays. Dirty bits in reset_vbo tell
 * UpdateVBO which groups to send; it clears them afterwards and keeps the buffer names in vbo_id,
 * which FreeVBO zeroes. The fixture opens the window before it builds its quad, and the surface
 * outlives a closed window, so the tests can follow it through the loss of a context and into a
 * new one.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/TGlobal.h"
#include "engine/TSurface.h"
#include "platform/Window.h"
#include "tests/support/GLWindowTest.h"

namespace {

class SurfaceVBO : public testsupport::GLWindowTest {
  protected:
    // A quad of four vertices with distinct values in every array.
    void SetUp() override {
        // The base set-up comes first; ANewContextGetsNewBuffers later calls it alone, to get a
        // window without adding the quad twice.
        GLWindowTest::SetUp();
        for (int v = 0; v < 4; ++v) {
            s.AddVertex(v, 2.0f * v, 3.0f * v, 0.1f * v, 0.2f * v, 0);
            s.VertexNormal(v, 0, 0, 1);
            s.VertexColor(v, 51.0f * v, 0, 255, 0.5f);
            s.VertexTexCoords(v, 0.5f, 0.25f * v, 0, 1);
        }
        s.AddTriangle(0, 1, 2);
        s.AddTriangle(0, 2, 3);
    }

    // Reads count elements from the start of the buffer and leaves it bound to target. The range
    // must lie inside the store: OpenGL refuses a longer read and the result stays all zero.
    template <class T>
    static std::vector<T> Contents(GLenum target, unsigned name, std::size_t count) {
        std::vector<T> data(count);
        glBindBufferARB(target, name);
        glGetBufferSubDataARB(target, 0, static_cast<GLsizeiptrARB>(count * sizeof(T)), data.data());
        return data;
    }
    static GLint Size(GLenum target, unsigned name) {
        GLint size = -1;
        glBindBufferARB(target, name);
        glGetBufferParameterivARB(target, GL_BUFFER_SIZE_ARB, &size);
        return size;
    }
    // count is in floats, not vertices: the quad has 4 * 3 = 12 for positions or normals, 4 * 2 =
    // 8 for a texture set and 4 * 4 = 16 for colours.
    std::vector<float> Array(int slot, std::size_t count) {
        return Contents<float>(GL_ARRAY_BUFFER_ARB, s.vbo_id[slot], count);
    }
    // The arrays may be longer than their used part, so comparisons cut them to n values; n must
    // not exceed v.size().
    static std::vector<float> Head(const std::vector<float>& v, std::size_t n) {
        return {v.begin(), v.begin() + n};
    }

    TSurface s;
};

TEST_F(SurfaceVBO, FirstUploadMakesSixBuffersWithTheArrays) {
    ASSERT_EQ(s.reset_vbo, TSurface::dirtyAll);
    s.UpdateVBO();
    EXPECT_EQ(s.reset_vbo, 0);
    for (unsigned id : s.vbo_id) EXPECT_NE(id, 0u);
    EXPECT_EQ(Array(TSurface::vboPositions, 12), Head(s.vert_coords, 12));
    EXPECT_EQ(Array(TSurface::vboTexCoords0, 8), Head(s.vert_tex_coords0, 8));
    EXPECT_EQ(Array(TSurface::vboTexCoords1, 8), Head(s.vert_tex_coords1, 8));
    EXPECT_EQ(Array(TSurface::vboNormals, 12), Head(s.vert_norm, 12));
    EXPECT_EQ(Array(TSurface::vboColors, 16), Head(s.vert_col, 16));
    // Corners are stored in reverse of the order given to AddTriangle: (0, 1, 2) becomes 2, 1, 0
    // and (0, 2, 3) becomes 3, 2, 0.
    const std::vector<std::uint16_t> corners = {2, 1, 0, 3, 2, 0};
    EXPECT_EQ(Contents<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboTriangles], 6),
              corners);
    // Each buffer holds exactly the counted part, not the spare capacity.
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboPositions]), 4 * 3 * 4);
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboColors]), 4 * 4 * 4);
    EXPECT_EQ(Size(GL_ELEMENT_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboTriangles]), 2 * 3 * 2);
    // OpenGL keeps an error until it is asked for, so this one check covers the calls above it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SurfaceVBO, LaterUploadsOnlyTheDirtyGroups) {
    s.UpdateVBO();
    const auto names = s.vbo_id;
    const auto oldCoords = Head(s.vert_coords, 12);
    const auto oldNormals = Head(s.vert_norm, 12);
    const auto oldColors = Head(s.vert_col, 16);
    // Change every array behind the surface's back, then mark the texture coordinates only.
    for (auto* array :
         {&s.vert_coords, &s.vert_norm, &s.vert_col, &s.vert_tex_coords0, &s.vert_tex_coords1}) {
        for (float& value : *array) value += 7;
    }
    // The first corner was 2, so a buffer that still holds 2 after the update shows that the
    // triangles were not sent.
    s.tris[0] = 3;
    s.reset_vbo = TSurface::dirtyTexCoords;
    s.UpdateVBO();
    EXPECT_EQ(s.vbo_id, names);
    EXPECT_EQ(s.reset_vbo, 0);
    EXPECT_EQ(Array(TSurface::vboTexCoords0, 8), Head(s.vert_tex_coords0, 8));
    EXPECT_EQ(Array(TSurface::vboTexCoords1, 8), Head(s.vert_tex_coords1, 8));
    EXPECT_EQ(Array(TSurface::vboPositions, 12), oldCoords);
    EXPECT_EQ(Array(TSurface::vboNormals, 12), oldNormals);
    EXPECT_EQ(Array(TSurface::vboColors, 16), oldColors);
    EXPECT_EQ(Contents<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboTriangles], 1)[0],
              2);

    // Through the setters, each bit reaches its own buffer.
    s.VertexNormal(1, 0, 1, 0);
    s.AddTriangle(1, 2, 3);
    // The two calls leave the colours unmarked, so that buffer still lacks the 7 added above.
    EXPECT_EQ(s.reset_vbo, TSurface::dirtyPositions | TSurface::dirtyTexCoords | TSurface::dirtyNormals |
                               TSurface::dirtyTriangles);
    s.UpdateVBO();
    EXPECT_EQ(Array(TSurface::vboNormals, 12), Head(s.vert_norm, 12));
    EXPECT_EQ(Array(TSurface::vboPositions, 12), Head(s.vert_coords, 12));
    EXPECT_EQ(Array(TSurface::vboColors, 16), oldColors);
    // The leading 3 is the earlier direct change to tris[0], sent now that the triangles are
    // marked; the last three come from the new triangle.
    const std::vector<std::uint16_t> corners = {3, 1, 0, 3, 2, 0, 3, 2, 1};
    EXPECT_EQ(Contents<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboTriangles], 9),
              corners);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SurfaceVBO, NewVerticesReplaceTheWholeStore) {
    s.UpdateVBO();
    s.AddVertex(9, 9, 9, 0, 0, 0);
    s.UpdateVBO();
    // The fifth vertex takes this store from 48 to 60 bytes, which a write into the old store
    // could not do.
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboPositions]), 5 * 3 * 4);
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, s.vbo_id[TSurface::vboNormals]), 5 * 3 * 4);
    EXPECT_EQ(Array(TSurface::vboPositions, 15), Head(s.vert_coords, 15));
}

TEST_F(SurfaceVBO, ASurfaceNamingAMissingVertexIsNotUploaded) {
    s.AddTriangle(0, 1, 4);
    s.UpdateVBO();
    for (unsigned id : s.vbo_id) EXPECT_EQ(id, 0u);
    // The dirty bits survive the refused update, so the next call, with vertex 4 now present,
    // still sends the surface.
    EXPECT_EQ(s.reset_vbo, TSurface::dirtyAll);
    s.AddVertex(1, 1, 1, 0, 0, 0);
    s.UpdateVBO();
    EXPECT_NE(s.vbo_id[0], 0u);
    EXPECT_EQ(s.reset_vbo, 0);
}

TEST_F(SurfaceVBO, AnAnimationSurfaceUploadsItsPositions) {
    // Skinning surfaces carry positions only (and bone data); no normals, colours or texture sets.
    TSurface anim;
    // The arrays are filled directly here, so the count is set by hand: 3 vertices use 9 of the 12
    // floats.
    anim.no_verts = 3;
    anim.vert_coords = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};  // spare capacity included
    anim.UpdateVBO();
    EXPECT_EQ(anim.reset_vbo, 0);
    ASSERT_NE(anim.vbo_id[TSurface::vboPositions], 0u);
    EXPECT_EQ(Contents<float>(GL_ARRAY_BUFFER_ARB, anim.vbo_id[TSurface::vboPositions], 9),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The groups it lacks get stores of the counted size, all zero, rather than reads past the arrays.
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, anim.vbo_id[TSurface::vboNormals]), 3 * 3 * 4);
    EXPECT_EQ(Contents<float>(GL_ARRAY_BUFFER_ARB, anim.vbo_id[TSurface::vboNormals], 9),
              std::vector<float>(9));
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, anim.vbo_id[TSurface::vboColors]), 3 * 4 * 4);
    EXPECT_EQ(Size(GL_ARRAY_BUFFER_ARB, anim.vbo_id[TSurface::vboTexCoords1]), 3 * 2 * 4);
    EXPECT_EQ(anim.vert_norm.size(), 0u);  // the arrays themselves stay as they were

    // Skinning marks the positions alone; they are sent again.
    anim.vert_coords[0] = 10;
    anim.reset_vbo = TSurface::dirtyPositions;
    anim.UpdateVBO();
    EXPECT_EQ(anim.reset_vbo, 0);
    EXPECT_EQ(Contents<float>(GL_ARRAY_BUFFER_ARB, anim.vbo_id[TSurface::vboPositions], 1)[0], 10.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SurfaceVBO, FreeVBODeletesTheBuffersWhileTheContextLives) {
    s.UpdateVBO();
    const auto names = s.vbo_id;
    // Proves the buffer was live first, so the checks after FreeVBO cannot pass merely because
    // nothing was uploaded.
    ASSERT_EQ(glIsBufferARB(names[0]), GL_TRUE);
    s.FreeVBO();
    for (unsigned id : s.vbo_id) EXPECT_EQ(id, 0u);
    for (unsigned id : names) EXPECT_EQ(glIsBufferARB(id), GL_FALSE);
}

TEST_F(SurfaceVBO, BuffersOfAClosedContextAreForgottenNotDeleted) {
    s.UpdateVBO();
    platform::CloseGraphics();
    s.FreeVBO();  // the context that made them is gone: no OpenGL call
    for (unsigned id : s.vbo_id) EXPECT_EQ(id, 0u);
}

TEST_F(SurfaceVBO, ANewContextGetsNewBuffers) {
    s.UpdateVBO();
    platform::CloseGraphics();
    GLWindowTest::SetUp();
    s.reset_vbo = 0;  // nothing dirty, but the old names mean nothing to the new context
    s.UpdateVBO();
    EXPECT_EQ(s.reset_vbo, 0);
    for (unsigned id : s.vbo_id) EXPECT_EQ(glIsBufferARB(id), GL_TRUE);
    // The arrays arrive although no dirty bit was set: a new context is reason enough for a full
    // upload.
    EXPECT_EQ(Array(TSurface::vboPositions, 12), Head(s.vert_coords, 12));
    EXPECT_EQ(Array(TSurface::vboColors, 16), Head(s.vert_col, 16));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(SurfaceVBOSwitch, SurfacesCopyTheEngineSwitchWhenMade) {
    // The switch is shared by the whole process, so it is put back at the end. The checks are
    // EXPECT, which carry on after a failure and still reach that line.
    const int saved = TGlobal::vbo_enabled;
    TGlobal::vbo_enabled = 1;
    TSurface on;
    TGlobal::vbo_enabled = 0;
    TSurface off;
    EXPECT_EQ(on.vbo_enabled, 1);
    EXPECT_EQ(off.vbo_enabled, 0);
    // The engine switch is 0 by now, so the copy's 1 comes from the surface it was made from.
    EXPECT_EQ(on.Copy()->vbo_enabled, 1);
    TGlobal::vbo_enabled = saved;
}

}  // namespace
