#pragma once

#include <optional>
#include <string>

#include "platform/ImageFont.h"

// FreeType's handles, declared as FreeType does, so that includers need not see FreeType.
struct FT_LibraryRec_;
struct FT_FaceRec_;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace platform {

// The one FreeType library of the run, started on first use; none when FreeType cannot start.
FT_Library FreeTypeLibrary();

// Rasterises the glyphs 32-255 of an open face at a pixel size with the style bits and packs them into
// one atlas. None, with the reason in `error`, when the face cannot be set to that size.
std::optional<ImageFont::Raster> RasterizeFace(FT_Face face, int pixelSize, int style, std::string& error);

}  // namespace platform
