/*
 * Rasterises the embedded font on the first request and hands out that one shared copy from then
 * on; failing to rasterise it is fatal.
 */
#include "platform/DefaultFont.h"

#include "platform/ImageFont.h"
#include "platform/Log.h"

namespace platform {

const std::shared_ptr<ImageFont>& DefaultImageFont() {
    static const std::shared_ptr<ImageFont> font = [] {
        auto made = ImageFont::LoadFromMemory(defaultFontData, defaultFontDataSize, defaultFontPixelSize,
                                              FontSmooth, "the built-in font");
        if (!made) Fatal("The built-in font cannot be rasterised");
        return made;
    }();
    return font;
}

}  // namespace platform
