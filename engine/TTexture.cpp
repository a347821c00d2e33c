#include "engine/TTexture.h"

#include "engine/NotBuilt.h"

// Image decoding and upload are not wired in yet: every load gives no texture.
std::shared_ptr<TTexture> TTexture::LoadTexture(const std::string&, int, std::shared_ptr<TTexture>) {
    NotBuilt("LoadTexture: not built");
    return nullptr;
}
