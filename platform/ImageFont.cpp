/*
 * Opens a FreeType face from a file or from memory, has it rasterised and keeps only the resulting
 * atlas and metrics. Both loaders let CanLoad check the size and the library before they open a
 * face, then pass the outcome to FromFace, which reports failures and closes the face. Measuring
 * and binding afterwards work on the stored raster alone.
 */
#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>

#include "platform/FileSystem.h"
#include "platform/FontRasterizer.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr int largestPixelSize = 256;

// Sizes the open face, rasterises it and closes it: the font keeps only its atlas.
std::shared_ptr<ImageFont> FromFace(FT_Error opened, FT_Face face, const std::string& name, int pixelSize,
                                    int style) {
    // A failed open leaves no face to close, so this return comes before FT_Done_Face.
    if (opened != 0) {
        DebugLog("ImageFont: cannot load '" + name + "' (not a readable font file)");
        return nullptr;
    }
    std::string error;
    std::optional<ImageFont::Raster> raster = RasterizeFace(face, pixelSize, style, error);
    // Closed before the result is looked at, so the face is released whether or not rasterising
    // succeeded.
    FT_Done_Face(face);
    if (!raster) {
        DebugLog("ImageFont: cannot load '" + name + "' (" + error + ")");
        return nullptr;
    }
    return std::make_shared<ImageFont>(std::move(*raster));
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
    FT_Face face = nullptr;
    const FT_Error opened = FT_New_Face(FreeTypeLibrary(), file.c_str(), 0, &face);
    return FromFace(opened, face, file, pixelSize, style);
}

std::shared_ptr<ImageFont> ImageFont::LoadFromMemory(const std::uint8_t* data, std::size_t size,
                                                     int pixelSize, int style, const std::string& name) {
    if (!CanLoad(name, pixelSize)) return nullptr;
    FT_Face face = nullptr;
    // FreeType reads from the caller's bytes while the face is open; FromFace closes it, so `data`
    // need not outlive this call.
    const FT_Error opened = FT_New_Memory_Face(FreeTypeLibrary(), data, FT_Long(size), 0, &face);
    return FromFace(opened, face, name, pixelSize, style);
}

int ImageFont::TextWidth(std::string_view text) const {
    int width = 0;
    // Where char is signed, byte 0xE9 would index at -23 without the cast. Codes below 32 keep
    // their default glyph and add 0.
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
    // Takes effect only together with smooth; GLTexture ignores it for a font drawn with nearest
    // filtering.
    source.mipmapped = true;
    texture_.Bind(source);
}

void InitFontLoader() { FreeTypeLibrary(); }

}  // namespace platform
