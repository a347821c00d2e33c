#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class ImageFont;

// Pixel size at which the built-in font is rasterised.
constexpr int defaultFontPixelSize = 12;

// The built-in font, drawn when no image font is set and by GLDrawText: DejaVu Sans, compiled into
// the library, rasterised smoothed at defaultFontPixelSize, so that it is the same on every machine.
const std::shared_ptr<ImageFont>& DefaultImageFont();

// The font file's bytes, generated at build time from platform/fonts/DejaVuSans.ttf.
extern const std::uint8_t defaultFontData[];
extern const std::size_t defaultFontDataSize;

}  // namespace platform
