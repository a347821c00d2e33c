// TSurface: mirroring the arrays in OpenGL vertex buffer objects.
#include <GL/glew.h>

#include <cstddef>

#include "engine/TSurface.h"
#include "platform/Window.h"

namespace {

void Upload(GLenum target, GLuint name, std::size_t bytes, const void* data) {
    glBindBufferARB(target, name);
    glBufferDataARB(target, static_cast<GLsizeiptrARB>(bytes), data, GL_STATIC_DRAW_ARB);
}

}  // namespace

int TSurface::UpdateVBO() {
    if (!Drawable()) return 0;
    // Names made by a context that has since been closed mean nothing to the current one.
    if (vbo_id[0] != 0 && vbo_context != platform::ContextGeneration()) vbo_id = {};
    if (vbo_id[0] == 0) {
        glGenBuffersARB(vboCount, vbo_id.data());
        vbo_context = platform::ContextGeneration();
        reset_vbo = dirtyAll;  // new buffers hold nothing yet
    }
    if (reset_vbo == dirtyAll) reset_vbo = 31;
    const std::size_t n = no_verts;
    const std::size_t f = sizeof(float);
    if (reset_vbo & dirtyPositions)
        Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboPositions], n * 3 * f, vert_coords.data());
    if (reset_vbo & dirtyTexCoords) {
        Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboTexCoords0], n * 2 * f, vert_tex_coords0.data());
        Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboTexCoords1], n * 2 * f, vert_tex_coords1.data());
    }
    if (reset_vbo & dirtyNormals)
        Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboNormals], n * 3 * f, vert_norm.data());
    if (reset_vbo & dirtyColors) Upload(GL_ARRAY_BUFFER_ARB, vbo_id[vboColors], n * 4 * f, vert_col.data());
    if (reset_vbo & dirtyTriangles) {
        Upload(GL_ELEMENT_ARRAY_BUFFER_ARB, vbo_id[vboTriangles],
               static_cast<std::size_t>(no_tris) * 3 * sizeof(std::uint16_t), tris.data());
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
