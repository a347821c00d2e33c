#pragma once

#include "tools/datagen/Canvas.h"

#include <memory>
#include <string>

namespace datagen {

// Draws text onto a canvas with FreeType from a font file.
class TextRenderer {
public:
    // Opens the font; Ok() is false when the file cannot be read as a font.
    explicit TextRenderer(const std::string& fontPath);
    ~TextRenderer();
    bool Ok() const;

    // Width in pixels of the text at a pixel size.
    int Measure(const std::string& text, int pixelSize);
    // Draws the text with its baseline at y and its left edge at x, in one colour with the glyphs'
    // anti-aliased coverage.
    void Draw(Canvas& canvas, const std::string& text, int pixelSize, int x, int baseline, Rgba colour);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace datagen
