// TSurface: mirroring the arrays in OpenGL vertex buffer objects.
#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include "engine/TSurface.h"
#include "platform/Window.h"

namespace {

// Replaces the buffer's store with the first `count` entries of the array. An array shorter than that
// (an animation surface has positions only) is sent padded with zeros, never read past its end.
template <class T>
void Upload(GLenum target, GLuint name, const std::vector<T>& array, std::size_t count) {
    const T* data = array.data();
    std::vector<T> padded;
    if (array.size() < count) {
        padded = array;
        padded.resize(count, T{});
        data = padded.data();
    }
    glBindBufferARB(target, name);
    glBufferDataARB(target, static_cast<GLsizeiptrARB>(count * sizeof(T)), data, GL_STATIC_DRAW_ARB);
}

}  // namespace

int TSurface::UpdateVBO() {
    if (!TrianglesValid()) return 0;
    // Names made by a context that has since been closed mean nothing to the current one.
    if (vbo_id[0] != 0 && vbo_context != platform::ContextGeneration()) vbo_id = {};
    if (vbo_id[0] == 0) {
        glGenBuffersARB(vboCount, vbo_id.data());
        vbo_context = platform::ContextGeneration();
        reset_vbo = dirtyAll;  // new buffers hold nothing yet
    }
    if (reset_vbo == dirtyAll)
        reset_vbo = dirtyPositions | dirtyTexCoords | dirtyNormals | dirtyColors | dirtyTriangles;
    const std::size_t n = no_verts;
    if (reset_vbo & dirtyPositions) Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboPositions], vert_coords, n * 3);
    if (reset_vbo & dirtyTexCoords) {
        Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboTexCoords0], vert_tex_coords0, n * 2);
        Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboTexCoords1], vert_tex_coords1, n * 2);
    }
    if (reset_vbo & dirtyNormals) Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboNormals], vert_norm, n * 3);
    if (reset_vbo & dirtyColors) Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboColors], vert_col, n * 4);
    if (reset_vbo & dirtyTriangles) {
        Upload(GL_ELEMENT_ARRAY_BUFFER_ARB, vbo_id[vboTriangles], tris,
               static_cast<std::size_t>(no_tris) * 3);
    }
    reset_vbo = 0;
    return 0;
}

int TSurface::FreeVBO() {
    const std::uint32_t current = platform::ContextGeneration();
    if (vbo_id[0] != 0 && current != 0 && vbo_context == current) glDeleteBuffersARB(vboCount, vbo_id.data());
    vbo_id = {};
    vbo_context = 0;
    return 0;
}
