#pragma once

#include <optional>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/ImageFont.h"

namespace platform {

// The one FreeType library of the run, started on first use; none when FreeType cannot start.
FT_Library FreeTypeLibrary();

// Rasterises the glyphs 32-255 of an open face at a pixel size with the style bits and packs them into
// one atlas. None, with the reason in `error`, when the face cannot be set to that size.
std::optional<ImageFont::Raster> RasterizeFace(FT_Face face, int pixelSize, int style, std::string& error);

}  // namespace platform
