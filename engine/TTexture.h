#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

class TBrush;

// An image in texture memory with the settings that lay it on a surface: flags, blend against the
// layers below, UV set, and the texture-space offset, scale and rotation. One OpenGL name per frame;
// a cube map has one name. Brushes hold textures by reference.
//
// NOTE: every loaded or created texture stays in `tex_list`, the cache, until FreeTexture. A load with
// the same file and settings as a listed texture returns that texture, so changing a listed texture's
// blend, scale, position or rotation changes its cache key too.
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

    // Faces of a cube map: a strip holds this many, side by side.
    static constexpr int cubeFaces = 6;

    // The texture cache: every texture loaded or created and not yet freed, in the order they came.
    static std::list<std::shared_ptr<TTexture>> tex_list;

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
    std::shared_ptr<platform::Pixmap> pixmap;  // the processed image (a blank strip for a created texture)
    std::vector<unsigned int> gltex = {0};     // OpenGL texture names, one per frame
    std::array<std::shared_ptr<platform::Pixmap>, 7> cube_pixmap;
    int no_frames = 1;
    int no_mipmaps = 0;  // number of the last mip level uploaded
    int cube_face = 0;   // face that a back-buffer copy writes, 0..5
    int cube_mode = 1;   // 1 reflection map, 2 normal map

    // Takes the texture out of the cache and deletes its OpenGL textures (while the context that made
    // them lives); it keeps its settings but has no frames, so it draws no more.
    int FreeTexture();

    // A blank texture of `frames` frames (flag 128: a cube map), entered in the cache unless `texture`
    // is given to be filled. None for a size or frame count of 0 or less.
    static std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags, int frames,
                                                   std::shared_ptr<TTexture> texture = nullptr);
    // Loads an image file as a one-frame texture: the cached one when an equal texture is listed, none
    // when the file is missing or unreadable.
    static std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags,
                                                 std::shared_ptr<TTexture> texture = nullptr);
    // Loads an image file cut into `frameCount` frames of a grid of cells (0 by 0: the whole image),
    // counting on from `firstFrame`. Flag 128 loads a cube map instead. None for frames that do not fit.
    static std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frameWidth,
                                                     int frameHeight, int firstFrame, int frameCount,
                                                     std::shared_ptr<TTexture> texture = nullptr);
    // A blank cube map of six width by height faces.
    static std::shared_ptr<TTexture> CreateCubeMapTexture(int width, int height, int flags,
                                                          std::shared_ptr<TTexture> texture = nullptr);
    // Loads a strip of six faces side by side as a cube map; none for a strip under six pixels wide.
    static std::shared_ptr<TTexture> LoadCubeMapTexture(const std::string& file, int flags,
                                                        std::shared_ptr<TTexture> texture = nullptr);

    int TextureBlend(int newBlend);
    int TextureCoords(int set);
    // Stored as the reciprocals, as the texture matrix applies them.
    int ScaleTexture(float u, float v);
    // Stored negated, as the texture matrix applies them.
    int PositionTexture(float u, float v);
    int RotateTexture(float degrees);
    int TextureWidth() const { return width; }
    int TextureHeight() const { return height; }
    // The absolute file name with forward slashes.
    std::string TextureName() const { return file_abs; }
    // The texture in slot 0..7 of the brush itself (no copy); none for an empty slot or another index.
    static std::shared_ptr<TTexture> GetBrushTexture(const std::shared_ptr<TBrush>& brush, int index);
    static int ClearTextureFilters();
    // Every texture loaded later whose file name contains `text` gets `flags` too.
    static int TextureFilter(const std::string& text, int flags);
    int SetCubeFace(int face);
    int SetCubeMode(int mode);
    // Copies the top-left width by height pixels of the back buffer into a mip level of a frame, or of
    // the cube face chosen by SetCubeFace. A frame the texture does not have copies nothing.
    int BackBufferToTex(int mipmapLevel, int frame);
    int CountMipmaps() const { return no_mipmaps; }
    // The size of a mip level (each level halves, not below 1); 0 outside 0..CountMipmaps().
    int MipmapWidth(int level) const;
    int MipmapHeight(int level) const;

    // The path lookup: 1 when the file exists as given or by its bare name beside us (then `file`
    // becomes the bare name); otherwise 0, one debug line, and `file` the bare name.
    static int FileFind(std::string& file);
    // The absolute name: relative names are taken from the current folder; "\" becomes "/".
    static std::string FileAbs(const std::string& file);
    // The first listed texture with this one's file, flags, blend, scale, position and rotation.
    std::shared_ptr<TTexture> TexInList() const;
    // ORs in the flags of every filter whose text occurs in `file`.
    int FilterFlags();
    // The pixmap resampled to power-of-two sides, or the same pixmap when they are already.
    static std::shared_ptr<platform::Pixmap> AdjustPixmap(const std::shared_ptr<platform::Pixmap>& pixmap);
    // The smallest power of two not below n, at least 1.
    static int Pow2Size(int n);
    // An RGBA copy whose alpha is the mean of red, green and blue.
    static std::shared_ptr<platform::Pixmap> ApplyAlpha(const std::shared_ptr<platform::Pixmap>& pixmap);

  private:
    // Path lookup, filters, cache, decoding and the alpha and mask passes, shared by the 2D and the
    // cube-map load. Gives the cached texture (`cached` true), `texture` with `pixmap` set, or none.
    static std::shared_ptr<TTexture> PrepareLoad(std::string file, int flags,
                                                 std::shared_ptr<TTexture> texture, bool& cached);
    // Gives up a load: one debug line of the reason and the file (none for an empty reason), the
    // texture's OpenGL textures and image let go, and the texture out of the cache. Gives none.
    std::shared_ptr<TTexture> Abandon(const std::string& reason);
    // Takes this texture out of the cache, if it is there.
    void Unlist();

    // OpenGL side (TTextureGL.cpp).
    // A new texture name bound to the target, made in the current context.
    unsigned int BindNewName(unsigned int target);
    // Uploads one frame (power-of-two sized first) as a new texture name at `gltex`[index], with the
    // mip chain under flag 8.
    void UploadFrame(int index, const std::shared_ptr<platform::Pixmap>& frame);
    // Uploads the six faces of a strip (face i at x = i * faceWidth) into one new cube-map name.
    void UploadCubeMap(const std::shared_ptr<platform::Pixmap>& strip, int faceWidth);
    // Deletes the OpenGL textures of `gltex` when the context that made them is current.
    void DeleteNames();

    std::uint32_t gl_context = 0;  // generation of the context that made `gltex`
};
