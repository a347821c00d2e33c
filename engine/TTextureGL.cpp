// TTexture's OpenGL side: uploading frames with their mip chain and cube-map faces, copying the back
// buffer into a texture, deleting texture names.
#include <GL/glew.h>

#include <algorithm>

#include "engine/TGlobal.h"
#include "engine/TTexture.h"
#include "platform/Window.h"

using platform::Pixmap;

namespace {

// Strip faces 0..5 as the loaders lay them out.
constexpr GLenum stripFaceTargets[TTexture::cubeFaces] = {
    GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_X,
    GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y};

// `cube_face` 0..5 of a back-buffer copy: faces 4 and 5 are the reverse of the strip's.
constexpr GLenum copyFaceTargets[TTexture::cubeFaces] = {
    GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_X,
    GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y};

// Uploads one level straight from an RGBA pixmap, which may be a window into a wider image.
void UploadLevel(GLenum target, int level, const Pixmap& p) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, p.Pitch() / platform::BytesPerPixel(p.Format()));
    glTexImage2D(target, level, GL_RGBA8, p.Width(), p.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, p.Pixels());
    // Left set, the row length would skew every later upload of the 2D layer.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

unsigned int TTexture::BindNewName(unsigned int target) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    gl_context = platform::ContextGeneration();
    return name;
}

void TTexture::UploadFrame(int index, const std::shared_ptr<Pixmap>& frame) {
    auto level = AdjustPixmap(frame);
    if (!level) return;
    width = level->Width();
    height = level->Height();
    gltex[static_cast<std::size_t>(index)] = BindNewName(GL_TEXTURE_2D);
    int last = 0;
    UploadLevel(GL_TEXTURE_2D, 0, *level);
    if (flags & flagMipmapped) {
        while (level && (level->Width() > 1 || level->Height() > 1)) {
            level = level->Resize(std::max(1, level->Width() / 2), std::max(1, level->Height() / 2));
            if (level) UploadLevel(GL_TEXTURE_2D, ++last, *level);
        }
    }
    no_mipmaps = last;
}

void TTexture::UploadCubeMap(const std::shared_ptr<Pixmap>& strip, int faceWidth) {
    gltex.assign(1, BindNewName(GL_TEXTURE_CUBE_MAP));
    for (int face = 0; face < cubeFaces; ++face) {
        auto image = AdjustPixmap(strip->Window(face * faceWidth, 0, faceWidth, strip->Height()));
        if (!image) continue;
        width = image->Width();
        height = image->Height();
        UploadLevel(stripFaceTargets[face], 0, *image);
    }
    no_mipmaps = 0;
}

void TTexture::DeleteNames() {
    const bool alive = gl_context != 0 && gl_context == platform::ContextGeneration();
    for (unsigned int& name : gltex) {
        if (alive && name != 0) glDeleteTextures(1, &name);
        name = 0;
    }
}

int TTexture::BackBufferToTex(int mipmapLevel, int frame) {
    const int y = TGlobal::height - height;
    if (!(flags & flagCubeMap)) {
        if (frame < 0 || frame >= static_cast<int>(gltex.size()) || frame >= no_frames) return 0;
        glBindTexture(GL_TEXTURE_2D, gltex[static_cast<std::size_t>(frame)]);
        glCopyTexImage2D(GL_TEXTURE_2D, mipmapLevel, GL_RGBA8, 0, y, width, height, 0);
        return 0;
    }
    if (cube_face < 0 || cube_face >= cubeFaces || gltex.empty()) return 0;
    glBindTexture(GL_TEXTURE_CUBE_MAP, gltex[0]);
    glCopyTexImage2D(copyFaceTargets[cube_face], mipmapLevel, GL_RGBA8, 0, y, width, height, 0);
    return 0;
}
