/*
 * Loads an image font and measures or draws text with it. The platform has one current font, so
 * each text operation goes through InThisFont, which switches to this font, runs the call and
 * switches back. DrawText does the same for the current colour around that.
 */
#include "framework/TFontResource.h"

#include "framework/SColor.h"
#include "platform/Draw2D.h"
#include "platform/ImageFont.h"

std::shared_ptr<TFontResource> TFontResource::Create(const std::string& path, std::int32_t pixelSize,
                                                     std::int32_t styleBits) {
    auto resource = std::make_shared<TFontResource>();
    // A failed Load discards the new resource, so callers must check for null.
    return resource->Load(path, pixelSize, styleBits) ? resource : nullptr;
}

int TFontResource::Load(const std::string& path, std::int32_t pixelSize, std::int32_t styleBits) {
    std::shared_ptr<platform::ImageFont> font = platform::LoadImageFont(path, pixelSize, styleBits);
    if (!font) {
        // The old font is dropped, while file, size and style still describe the last successful
        // load.
        res.reset();
        return 0;
    }
    res = font;
    file = path;
    size = pixelSize;
    style = styleBits;
    return 1;
}

std::shared_ptr<platform::ImageFont> TFontResource::GetResource() { return ResourceAs<platform::ImageFont>(); }

template <class F>
auto TFontResource::InThisFont(F use) {
    std::shared_ptr<platform::ImageFont> previous = platform::GetImageFont();
    platform::SetImageFont(GetResource());
    // The result is kept in a variable so that the font can be restored before returning; the
    // callable must therefore return a value, which is why DrawText's lambda ends in return 0.
    auto result = use();
    platform::SetImageFont(previous);
    return result;
}

int TFontResource::GetTextWidth(const std::string& text) {
    return InThisFont([&] { return platform::TextWidth(text); });
}

int TFontResource::GetTextHeight(const std::string& text) {
    return InThisFont([&] { return platform::TextHeight(text); });
}

int TFontResource::DrawText(const std::string& text, std::int32_t x, std::int32_t y, const SColor* color) {
    int red = 255, green = 255, blue = 255;
    if (color) {
        red = color->_red;
        green = color->_green;
        blue = color->_blue;
    }
    int oldRed = 0, oldGreen = 0, oldBlue = 0;
    platform::GetColor(oldRed, oldGreen, oldBlue);
    platform::SetColor(red, green, blue);
    InThisFont([&] {
        platform::DrawText(text, static_cast<float>(x), static_cast<float>(y));
        return 0;
    });
    platform::SetColor(oldRed, oldGreen, oldBlue);
    return 0;
}
