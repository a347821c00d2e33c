#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GLTexture.h"

namespace platform {

// Style bits of LoadImageFont.
constexpr int FontBold = 1;    // emboldened, unless the face is bold already
constexpr int FontItalic = 2;  // slanted, unless the face is italic already
constexpr int FontSmooth = 4;  // glyph images drawn with linear filtering and mipmaps, else nearest

// A TrueType face rasterised with FreeType at one pixel size into a glyph atlas, for the character
// codes 32-255 (read as Latin-1 code points). Texts are byte strings; codes below 32 and codes the face
// has no glyph for draw nothing and advance 0.
//
// Metrics, on which the layout of every screen depends:
// - Ascent() is the larger of the face's ascender at this size (rounded up to whole pixels) and the
//   highest top of any of its glyphs 32-255 above the baseline; Descent() likewise the larger of the
//   face's descender (rounded down, taken positive) and the deepest bottom of any of those glyphs.
// - Height() = Ascent() + Descent(): the line height, the same for every text, so that every glyph of
//   the font lies inside [y, y + Height()) of a text drawn at y. The baseline is Ascent() below y.
// - TextWidth() is the sum of the glyphs' advances in whole pixels, without kerning.
class ImageFont {
  public:
    struct Glyph {
        int advance = 0;             // pen advance in pixels
        int left = 0, top = 0;       // glyph image offset from the pen at the top of the line
        int width = 0, height = 0;   // glyph image size; 0 for a glyph without ink, such as the space
        int atlasX = 0, atlasY = 0;  // glyph image position in the atlas
    };

    // The face of a font file (every "\" of the path read as "/"); none when the file is missing, is
    // no font, or the size is outside 1-256 pixels. One debug line tells why.
    static std::shared_ptr<ImageFont> Load(const std::string& path, int pixelSize, int style);
    // The same for a font file held in memory.
    static std::shared_ptr<ImageFont> LoadFromMemory(const std::uint8_t* data, std::size_t size,
                                                     int pixelSize, int style, const std::string& name);

    int PixelSize() const { return pixelSize_; }
    int Style() const { return style_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int Height() const { return ascent_ + descent_; }
    int TextWidth(std::string_view text) const;
    const Glyph& GlyphFor(unsigned char code) const { return glyphs_[code]; }

    // The glyph atlas: one alpha byte a pixel, rows AtlasWidth() bytes apart.
    int AtlasWidth() const { return atlasWidth_; }
    int AtlasHeight() const { return atlasHeight_; }
    const std::vector<std::uint8_t>& Atlas() const { return atlas_; }

    // Binds the atlas texture to the active texture unit (made on first use in each context).
    void BindTexture();

    // Built by the rasteriser only.
    struct Raster;
    explicit ImageFont(Raster raster);

  private:
    int pixelSize_ = 0, style_ = 0;
    int ascent_ = 0, descent_ = 0;
    std::array<Glyph, 256> glyphs_{};
    int atlasWidth_ = 0, atlasHeight_ = 0;
    std::vector<std::uint8_t> atlas_;
    GLTexture texture_;
};

// What the rasteriser hands over.
struct ImageFont::Raster {
    int pixelSize = 0, style = 0;
    int ascent = 0, descent = 0;
    std::array<Glyph, 256> glyphs{};
    int atlasWidth = 0, atlasHeight = 0;
    std::vector<std::uint8_t> atlas;
};

// Starts the FreeType library; fonts also start it when first loaded. Running it again does nothing.
void InitFontLoader();

// Loads an image font (ImageFont::Load).
inline std::shared_ptr<ImageFont> LoadImageFont(const std::string& path, int pixelSize, int style) {
    return ImageFont::Load(path, pixelSize, style);
}

}  // namespace platform
