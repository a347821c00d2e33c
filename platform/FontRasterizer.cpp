/*
 * Turns an open FreeType face into one glyph atlas with its metrics. RasterizeFace sets the size,
 * renders the codes into separate bitmaps, derives the line's ascent and descent from them, and
 * only then fills in the glyph table and packs the bitmaps, because the top offsets need the final
 * ascent. The rendered glyphs are indexed from 0 while the raster's table is indexed by character
 * code, so the two differ by firstCode.
 */
#include "platform/FontRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <vector>

#include FT_SYNTHESIS_H

namespace platform {

namespace {

constexpr int firstCode = 32;
// Space around every glyph image in the atlas, so that filtered and mipmapped glyphs do not pick up
// their neighbours.
constexpr int atlasPadding = 4;

struct RenderedGlyph {
    int advance = 0;
    int bearingX = 0, bearingY = 0;  // image offset from the pen on the baseline; y up
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

RenderedGlyph RenderGlyph(FT_Face face, unsigned code, int style) {
    RenderedGlyph out;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 is FreeType's missing-glyph entry; returning here leaves such a code with no image
    // and advance 0.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    // Styles are synthesised on the loaded glyph before it is rendered, and only where the face
    // does not already have them.
    if ((style & FontItalic) && !(face->style_flags & FT_STYLE_FLAG_ITALIC)) FT_GlyphSlot_Oblique(slot);
    if ((style & FontBold) && !(face->style_flags & FT_STYLE_FLAG_BOLD)) FT_GlyphSlot_Embolden(slot);
    // Advances are in 1/64 pixel; adding 32 rounds to the nearest pixel, so 620 (9.69) gives 652
    // >> 6 = 10. It is set before rendering, so a glyph without an image still moves the pen.
    out.advance = int((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return out;
    // The pitch may exceed the width, which is why rows are copied one by one. A negative pitch
    // (rows stored bottom-up) stops here, leaving only the advance.
    if (bitmap.pitch < int(bitmap.width)) return out;
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.pixels.resize(std::size_t(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        std::memcpy(out.pixels.data() + std::size_t(row) * out.width,
                    bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch, std::size_t(out.width));
    }
    return out;
}

// Ascent and descent: the face's own, widened to hold every glyph image.
void MeasureLine(FT_Face face, const std::vector<RenderedGlyph>& glyphs, ImageFont::Raster& raster) {
    raster.ascent = int((face->size->metrics.ascender + 63) >> 6);
    // The descender is normally negative and the shift rounds it down, so -200 (-3.125 pixels)
    // becomes -4 and the descent 4.
    raster.descent = int(-(face->size->metrics.descender >> 6));
    for (const RenderedGlyph& g : glyphs) {
        if (g.width == 0) continue;
        raster.ascent = std::max(raster.ascent, g.bearingY);
        raster.descent = std::max(raster.descent, g.height - g.bearingY);
    }
    raster.ascent = std::max(raster.ascent, 0);
    raster.descent = std::max(raster.descent, 0);
}

int AtlasWidthFor(const std::vector<RenderedGlyph>& glyphs) {
    long area = 0;
    int widest = 0;
    for (const RenderedGlyph& g : glyphs) {
        area += long(g.width + atlasPadding) * (g.height + atlasPadding);
        widest = std::max(widest, g.width + 2 * atlasPadding);
    }
    // The smallest power of two from 64 whose square covers the padded area and which fits the
    // widest glyph: an area of 20000 gives 256, since 128 * 128 is only 16384. Space lost at shelf
    // ends is not counted; the atlas height absorbs it.
    int width = 64;
    while (long(width) * width < area || width < widest) width *= 2;
    return width;
}

// Shelf packing in code order; fills in the glyphs' atlas positions and the atlas.
void PackAtlas(const std::vector<RenderedGlyph>& glyphs, ImageFont::Raster& raster) {
    raster.atlasWidth = AtlasWidthFor(glyphs);
    int x = atlasPadding, y = atlasPadding, shelf = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const RenderedGlyph& g = glyphs[i];
        if (g.width == 0) continue;
        // Starts a new shelf when the glyph and its right padding do not fit. AtlasWidthFor has
        // allowed for the widest glyph with padding on both sides, so a glyph fits at the start of
        // a shelf.
        if (x + g.width + atlasPadding > raster.atlasWidth) {
            x = atlasPadding;
            y += shelf + atlasPadding;
            shelf = 0;
        }
        ImageFont::Glyph& out = raster.glyphs[firstCode + i];
        out.atlasX = x;
        out.atlasY = y;
        x += g.width + atlasPadding;
        shelf = std::max(shelf, g.height);
    }
    // The height is known only once the last glyph is placed, so the pixels are allocated now and
    // copied in a second pass.
    raster.atlasHeight = y + shelf + atlasPadding;
    raster.atlas.assign(std::size_t(raster.atlasWidth) * raster.atlasHeight, 0);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const RenderedGlyph& g = glyphs[i];
        const ImageFont::Glyph& out = raster.glyphs[firstCode + i];
        for (int row = 0; row < g.height; ++row) {
            std::memcpy(raster.atlas.data() + std::size_t(out.atlasY + row) * raster.atlasWidth + out.atlasX,
                        g.pixels.data() + std::size_t(row) * g.width, std::size_t(g.width));
        }
    }
}

}  // namespace

FT_Library FreeTypeLibrary() {
    // The initialiser runs once, so a failed start is remembered as null and not tried again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

std::optional<ImageFont::Raster> RasterizeFace(FT_Face face, int pixelSize, int style, std::string& error) {
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        error = "the face has no size of " + std::to_string(pixelSize) + " pixels";
        return std::nullopt;
    }
    std::vector<RenderedGlyph> rendered;
    // Empty glyphs are pushed too, which keeps entry i matched to code firstCode + i.
    for (unsigned code = firstCode; code < 256; ++code) rendered.push_back(RenderGlyph(face, code, style));

    ImageFont::Raster raster;
    raster.pixelSize = pixelSize;
    raster.style = style;
    MeasureLine(face, rendered, raster);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        ImageFont::Glyph& glyph = raster.glyphs[firstCode + i];
        glyph.advance = rendered[i].advance;
        glyph.left = rendered[i].bearingX;
        // Converts a y-up offset from the baseline into a y-down offset from the top of the line:
        // ascent 14 and bearing 10 give 4.
        glyph.top = raster.ascent - rendered[i].bearingY;
        glyph.width = rendered[i].width;
        glyph.height = rendered[i].height;
    }
    PackAtlas(rendered, raster);
    return raster;
}

}  // namespace platform
