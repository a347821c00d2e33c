// Texture filters: the list, and the flags they add to a texture being loaded.
#include "engine/TTextureFilter.h"

#include "engine/TTexture.h"

std::list<TTextureFilter> TTextureFilter::filter_list;

int TTexture::ClearTextureFilters() {
    TTextureFilter::filter_list.clear();
    return 0;
}

int TTexture::TextureFilter(const std::string& text, int newFlags) {
    TTextureFilter::filter_list.push_back(TTextureFilter{text, newFlags});
    return 0;
}

int TTexture::FilterFlags() {
    for (const TTextureFilter& filter : TTextureFilter::filter_list) {
        if (file.find(filter.text) != std::string::npos) flags |= filter.flags;
    }
    return 0;
}
