#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/TGameResource.h"

class SColor;

namespace platform {
class ImageFont;
}

// A named image font. Without a font (constructor only, or after Free) it measures and draws in the
// platform's built-in font.
class TFontResource : public TGameResource {
  public:
    std::int32_t size = 0;
    std::int32_t style = 4;
    std::string file;

    TFontResource() { res_type = "Font"; }

    // None when the font cannot be loaded.
    static std::shared_ptr<TFontResource> Create(const std::string& file, std::int32_t size, std::int32_t style);
    // 1 when loaded; file, size and style change only then.
    virtual int Load(const std::string& file, std::int32_t size, std::int32_t style);
    virtual std::shared_ptr<platform::ImageFont> GetResource();
    // Measured in this font; the current font is put back.
    virtual int GetTextWidth(const std::string& text);
    virtual int GetTextHeight(const std::string& text);
    // Drawn at (x, y) in this font and the colour's red, green and blue (white for none) at the current
    // alpha; the current font and colour are put back.
    virtual int DrawText(const std::string& text, std::int32_t x, std::int32_t y, const SColor* color);

  private:
    template <class F>
    auto InThisFont(F measure);
};
