/*
 * Wraps TTexture in free functions that share ownership through TexturePtr. Creation, loading and
 * the filter commands go straight to static methods, as they have no object to test; the rest go
 * on to TTexture only once Admit accepts the texture or brush. Filters must be set before the
 * loads they are to affect.
 */
#include "engine/commands/TextureCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TTexture.h"

TexturePtr CreateTexture(int width, int height, int flags, int frames) {
    return TTexture::CreateTexture(width, height, flags, frames, nullptr);
}
// Equal loads share one cached texture, so a blend, scale or other setting made through one result
// shows for its other holders too.
TexturePtr LoadTexture(const std::string& file, int flags) {
    return TTexture::LoadTexture(file, flags, nullptr);
}
TexturePtr LoadAnimTexture(const std::string& file, int flags, int frameWidth, int frameHeight,
                           int firstFrame, int frameCount) {
    return TTexture::LoadAnimTexture(file, flags, frameWidth, frameHeight, firstFrame, frameCount, nullptr);
}
// The pointer comes by const reference, so the caller's copy stays non-null and keeps the TTexture
// object alive after its OpenGL textures are gone.
int FreeTexture(const TexturePtr& texture) { return Admit(texture, __func__) ? texture->FreeTexture() : 0; }
int TextureBlend(const TexturePtr& texture, int blend) {
    return Admit(texture, __func__) ? texture->TextureBlend(blend) : 0;
}
int TextureCoords(const TexturePtr& texture, int set) {
    return Admit(texture, __func__) ? texture->TextureCoords(set) : 0;
}
int ScaleTexture(const TexturePtr& texture, float u, float v) {
    return Admit(texture, __func__) ? texture->ScaleTexture(u, v) : 0;
}
int PositionTexture(const TexturePtr& texture, float u, float v) {
    return Admit(texture, __func__) ? texture->PositionTexture(u, v) : 0;
}
int RotateTexture(const TexturePtr& texture, float angle) {
    return Admit(texture, __func__) ? texture->RotateTexture(angle) : 0;
}
int TextureWidth(const TexturePtr& texture) { return Admit(texture, __func__) ? texture->TextureWidth() : 0; }
int TextureHeight(const TexturePtr& texture) {
    return Admit(texture, __func__) ? texture->TextureHeight() : 0;
}
// The fallback is an empty std::string because building one from a null pointer is undefined.
std::string TextureName(const TexturePtr& texture) {
    return Admit(texture, __func__) ? texture->TextureName() : std::string();
}
TexturePtr GetBrushTexture(const std::shared_ptr<TBrush>& brush, int index) {
    return Admit(brush, __func__) ? TTexture::GetBrushTexture(brush, index) : nullptr;
}
int TextureFilter(const std::string& match, int flags) { return TTexture::TextureFilter(match, flags); }
int ClearTextureFilters() { return TTexture::ClearTextureFilters(); }
// For a cube map, choose the face here before BackBufferToTex, which takes no face argument.
int SetCubeFace(const TexturePtr& texture, int face) {
    return Admit(texture, __func__) ? texture->SetCubeFace(face) : 0;
}
int SetCubeMode(const TexturePtr& texture, int mode) {
    return Admit(texture, __func__) ? texture->SetCubeMode(mode) : 0;
}
int BackBufferToTex(const TexturePtr& texture, int mipmapLevel, int frame) {
    return Admit(texture, __func__) ? texture->BackBufferToTex(mipmapLevel, frame) : 0;
}
