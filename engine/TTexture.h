#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

// An image in texture memory with the settings that lay it on a surface: flags, blend against the
// layers below, UV set, and the texture-space offset, scale and rotation. One OpenGL name per frame;
// a cube map has one name. Brushes hold textures by reference.
class TTexture {
  public:
    // Texture flags (`flags`).
    static constexpr int flagColor = 1;
    static constexpr int flagAlpha = 2;
    static constexpr int flagMasked = 4;
    static constexpr int flagMipmapped = 8;
    static constexpr int flagClampU = 16;
    static constexpr int flagClampV = 32;
    static constexpr int flagSphereMap = 64;
    static constexpr int flagCubeMap = 128;

    // Blend modes against the layers below (`blend`); 0 replaces as 1 does, any other value multiplies.
    static constexpr int blendReplace = 1;
    static constexpr int blendMultiply = 2;
    static constexpr int blendAdd = 3;
    static constexpr int blendDot3 = 4;
    static constexpr int blendMultiply2 = 5;

    // Cube-map coordinate generation (`cube_mode`).
    static constexpr int cubeReflection = 1;
    static constexpr int cubeNormal = 2;

    std::string file;      // the image file as found; part of the cache key
    int flags = 0;         // 1 colour, 2 alpha, 4 masked, 8 mip-mapped, 16/32 clamp u/v, 64 sphere, 128 cube
    int blend = 2;         // 0/1 replace, 2 multiply, 3 add, 4 DOT3, 5 multiply x2
    int coords = 0;        // UV set of the vertices: 0 or 1
    float u_scale = 1.0f;  // texture-matrix scale as applied (the reciprocal of the requested one)
    float v_scale = 1.0f;
    float u_pos = 0.0f;  // texture-matrix offset as applied (the requested one negated)
    float v_pos = 0.0f;
    float angle = 0.0f;    // texture-matrix rotation, degrees
    std::string file_abs;  // absolute form of `file`, forward slashes
    int width = 0;         // one frame (or face) as uploaded, a power of two
    int height = 0;
    std::shared_ptr<platform::Pixmap> pixmap;
    std::vector<unsigned int> gltex = {0};  // OpenGL texture names, one per frame
    std::array<std::shared_ptr<platform::Pixmap>, 7> cube_pixmap;
    int no_frames = 1;
    int no_mipmaps = 0;  // number of the last mip level uploaded
    int cube_face = 0;   // face that a back-buffer copy writes, 0..5
    int cube_mode = 1;   // 1 reflection map, 2 normal map

    // Loads an image file as a texture, or gives none when the file is missing or unreadable.
    static std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags,
                                                 std::shared_ptr<TTexture> texture = nullptr);
};
