#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/FontRasterizer.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr int largestPixelSize = 256;

// Sizes the open face, rasterises it and closes it: the font keeps only its atlas.
std::shared_ptr<ImageFont> FromFace(FT_Error opened, FT_Face face, const std::string& name, int pixelSize,
                                    int style) {
    if (opened != 0) {
        DebugLog("ImageFont: cannot load '" + name + "' (not a readable font file)");
        return nullptr;
    }
    std::string error;
    std::optional<ImageFont::Raster> raster = RasterizeFace(face, pixelSize, style, error);
    FT_Done_Face(face);
    if (!raster) {
        DebugLog("ImageFont: cannot load '" + name + "' (" + error + ")");
        return nullptr;
    }
    return std::make_shared<ImageFont>(std::move(*raster));
}

// A font file's bytes at one size and style: a file written anew is another key.
struct LoadedKey {
    std::string file;
    std::size_t bytes, digest;
    int pixelSize, style;

    bool operator<(const LoadedKey& other) const {
        return std::tie(file, bytes, digest, pixelSize, style) <
               std::tie(other.file, other.bytes, other.digest, other.pixelSize, other.style);
    }
};

// The fonts loaded from files and still in use. A theme asks for one face at one size for several
// gadget states, and the game for sizes the theme has too: they share one atlas instead of
// rasterising it again.
std::map<LoadedKey, std::weak_ptr<ImageFont>>& LoadedFonts() {
    static std::map<LoadedKey, std::weak_ptr<ImageFont>> loaded;
    return loaded;
}

void Remember(const LoadedKey& key, const std::shared_ptr<ImageFont>& font) {
    std::map<LoadedKey, std::weak_ptr<ImageFont>>& loaded = LoadedFonts();
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    loaded[key] = font;
}

bool CanLoad(const std::string& name, int pixelSize) {
    if (pixelSize >= 1 && pixelSize <= largestPixelSize && FreeTypeLibrary()) return true;
    DebugLog("ImageFont: cannot load '" + name + "' at " + std::to_string(pixelSize) + " pixels");
    return false;
}

}  // namespace

ImageFont::ImageFont(Raster raster)
    : pixelSize_(raster.pixelSize),
      style_(raster.style),
      ascent_(raster.ascent),
      descent_(raster.descent),
      glyphs_(raster.glyphs),
      atlasWidth_(raster.atlasWidth),
      atlasHeight_(raster.atlasHeight),
      atlas_(std::move(raster.atlas)) {}

std::shared_ptr<ImageFont> ImageFont::Load(const std::string& path, int pixelSize, int style) {
    const std::string file = ForwardSlashes(path);
    if (!CanLoad(file, pixelSize)) return nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file);
    FT_Face face = nullptr;
    if (!bytes) {
        const FT_Error opened = FT_New_Face(FreeTypeLibrary(), file.c_str(), 0, &face);
        return FromFace(opened, face, file, pixelSize, style);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const LoadedKey key{file, bytes->size(), std::hash<std::string_view>{}(text), pixelSize, style};
    const auto found = LoadedFonts().find(key);
    if (found != LoadedFonts().end())
        if (std::shared_ptr<ImageFont> font = found->second.lock()) return font;
    const FT_Error opened = FT_New_Memory_Face(FreeTypeLibrary(), bytes->data(), FT_Long(bytes->size()), 0, &face);
    std::shared_ptr<ImageFont> font = FromFace(opened, face, file, pixelSize, style);
    if (font) Remember(key, font);
    return font;
}

std::shared_ptr<ImageFont> ImageFont::LoadFromMemory(const std::uint8_t* data, std::size_t size,
                                                     int pixelSize, int style, const std::string& name) {
    if (!CanLoad(name, pixelSize)) return nullptr;
    FT_Face face = nullptr;
    const FT_Error opened = FT_New_Memory_Face(FreeTypeLibrary(), data, FT_Long(size), 0, &face);
    return FromFace(opened, face, name, pixelSize, style);
}

int ImageFont::TextWidth(std::string_view text) const {
    int width = 0;
    for (char c : text) width += glyphs_[static_cast<unsigned char>(c)].advance;
    return width;
}

void ImageFont::BindTexture() {
    TextureSource source;
    source.pixels = atlas_.data();
    source.width = source.rowLength = atlasWidth_;
    source.height = atlasHeight_;
    source.format = TextureSource::Format::Alpha;
    source.smooth = (style_ & FontSmooth) != 0;
    source.mipmapped = true;
    texture_.Bind(source);
}

void InitFontLoader() { FreeTypeLibrary(); }

}  // namespace platform
