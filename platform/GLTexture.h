#pragma once

#include <cstdint>

namespace platform {

// Pixels to upload into a texture: rows of `width` pixels, `rowLength` pixels apart.
struct TextureSource {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, rowLength = 0;
    enum class Format { Rgba, Alpha };
    Format format = Format::Rgba;  // Rgba: 4 bytes a pixel; Alpha: 1 byte
    bool smooth = true;       // linear filtering, else nearest
    bool mipmapped = false;   // with smooth: a few mipmap levels
};

// One OpenGL texture of the 2D layer, made when first bound. It belongs to the context that made it:
// after the context is gone (closed, or a new one made) the next bind makes it again.
class GLTexture {
  public:
    GLTexture() = default;
    ~GLTexture();
    GLTexture(const GLTexture&) = delete;
    GLTexture& operator=(const GLTexture&) = delete;

    // Binds the texture to GL_TEXTURE_2D of the active unit, uploading `source` first when this
    // context has no texture for it yet.
    void Bind(const TextureSource& source);

  private:
    unsigned int name_ = 0;  // the OpenGL texture name
    std::uint32_t generation_ = 0;
};

}  // namespace platform
