/*
 * Makes a texture on first bind and remembers the context generation it was made in. While that
 * generation is current, Bind only binds the stored name; otherwise it creates, configures and
 * uploads anew. The source pixels are read only on that creating call, so later changes to them do
 * not reach an existing texture.
 */
#include "platform/GLTexture.h"

#include <GL/glew.h>

#include "platform/Window.h"

namespace platform {

namespace {

// Mipmap levels beyond this would blend neighbouring frames or glyphs of an atlas.
constexpr int maxMipmapLevel = 2;

void SetFiltering(const TextureSource& source) {
    const bool mipmapped = source.smooth && source.mipmapped;
    const GLint mag = source.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint min = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? maxMipmapLevel : 0);
    // Levels are generated when level 0 is uploaded, so this must be set before Upload runs.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
}

// Uploads with a clean pixel-store state and no unpack buffer, whatever the 3D renderer left bound.
void Upload(const TextureSource& source) {
    GLint unpackBuffer = 0;
    // With an unpack buffer bound, OpenGL would take source.pixels as an offset into that buffer
    // instead of an address.
    if (GLEW_VERSION_2_1) {
        glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &unpackBuffer);
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are not padded: at the default alignment of 4, a 5-pixel alpha row would be read as 8
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.rowLength);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    const bool alpha = source.format == TextureSource::Format::Alpha;
    const GLint internal = alpha ? GL_ALPHA8 : GL_RGBA8;
    const GLenum format = alpha ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, source.width, source.height, 0, format, GL_UNSIGNED_BYTE,
                 source.pixels);
    glPopClientAttrib();
    if (GLEW_VERSION_2_1) glBindBuffer(GL_PIXEL_UNPACK_BUFFER, GLuint(unpackBuffer));
}

}  // namespace

GLTexture::~GLTexture() {
    // A name from an earlier context died with it, and the same number may now belong to another
    // texture, so it is not deleted.
    if (name_ && generation_ == ContextGeneration()) glDeleteTextures(1, &name_);
}

void GLTexture::Bind(const TextureSource& source) {
    if (name_ && generation_ == ContextGeneration()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return;
    }
    glGenTextures(1, &name_);
    generation_ = ContextGeneration();
    glBindTexture(GL_TEXTURE_2D, name_);
    SetFiltering(source);
    Upload(source);
}

}  // namespace platform
