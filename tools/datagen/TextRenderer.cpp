/*
 * Measures and draws text by loading one glyph at a time from a FreeType face. The constructor
 * leaves the face null on failure, and Measure and Draw then do nothing. Both set the pixel size
 * on every call, because it is state of the shared face.
 */
#include "tools/datagen/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace datagen {

struct TextRenderer::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

TextRenderer::TextRenderer(const std::string& fontPath) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        return;
    }
    if (FT_New_Face(impl_->library, fontPath.c_str(), 0, &impl_->face) != 0) impl_->face = nullptr;
}

TextRenderer::~TextRenderer() {
    // The face belongs to the library, so it has to go first.
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool TextRenderer::Ok() const { return impl_->face != nullptr; }

int TextRenderer::Measure(const std::string& text, int pixelSize) {
    if (!Ok()) return 0;
    FT_Set_Pixel_Sizes(impl_->face, 0, pixelSize);
    long advance = 0;
    // Each byte is one character code; unsigned keeps codes above 127 from turning negative.
    for (unsigned char ch : text) {
        if (FT_Load_Char(impl_->face, ch, FT_LOAD_DEFAULT) == 0) advance += impl_->face->glyph->advance.x;
    }
    // Advances are in 1/64 pixel and the fraction is cut once, after summing: 1000 units give 15
    // pixels.
    return static_cast<int>(advance >> 6);
}

void TextRenderer::Draw(Canvas& canvas, const std::string& text, int pixelSize, int x, int baseline, Rgba colour) {
    if (!Ok()) return;
    FT_Set_Pixel_Sizes(impl_->face, 0, pixelSize);
    long penX = static_cast<long>(x) << 6;
    for (unsigned char ch : text) {
        // A glyph that fails to load takes no width here or in Measure, so the two agree.
        if (FT_Load_Char(impl_->face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = impl_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(penX >> 6) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while canvas rows count down: baseline 20
        // and bitmap_top 9 start at row 11.
        const int top = baseline - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int value = bitmap.buffer[row * bitmap.pitch + col];
                if (value) canvas.Blend(left + static_cast<int>(col), top + static_cast<int>(row), colour, value / 255.0);
            }
        }
        penX += glyph->advance.x;
    }
}

}  // namespace datagen
