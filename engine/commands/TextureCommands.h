#pragma once

#include <memory>
#include <string>

class TBrush;
class TTexture;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Making textures. Loads of an equal file and settings give the cached texture; flag 128 a cube map.
using TexturePtr = std::shared_ptr<TTexture>;
TexturePtr CreateTexture(int width, int height, int flags, int frames);  // blank frames
TexturePtr LoadTexture(const std::string& file, int flags);  // none when missing or unreadable [G]
TexturePtr LoadAnimTexture(const std::string& file, int flags, int frameWidth, int frameHeight,
                           int firstFrame, int frameCount);  // frames cut from a grid
int FreeTexture(const TexturePtr& texture);                  // out of the cache, its OpenGL textures gone

// Texture settings. A null texture does nothing, reads 0 or an empty name and writes a debug line.
int TextureBlend(const TexturePtr& texture, int blend);            // 0/1 replace, 2 multiply, 3 add... [G]
int TextureCoords(const TexturePtr& texture, int set);             // UV set 0 or 1
int ScaleTexture(const TexturePtr& texture, float u, float v);     // texture-space scale
int PositionTexture(const TexturePtr& texture, float u, float v);  // texture-space offset
int RotateTexture(const TexturePtr& texture, float angle);         // texture-space turn, degrees
int TextureWidth(const TexturePtr& texture);                       // as uploaded, a power of two
int TextureHeight(const TexturePtr& texture);
std::string TextureName(const TexturePtr& texture);                           // absolute, forward slashes
TexturePtr GetBrushTexture(const std::shared_ptr<TBrush>& brush, int index);  // slot 0..7 itself
int TextureFilter(const std::string& match, int flags);                       // flags for later loads
int ClearTextureFilters();                                                    // no filters
int SetCubeFace(const TexturePtr& texture, int face);                        // face a back-buffer copy writes
int SetCubeMode(const TexturePtr& texture, int mode);                        // 1 reflection, 2 normal map
int BackBufferToTex(const TexturePtr& texture, int mipmapLevel, int frame);  // screen's top-left corner in
