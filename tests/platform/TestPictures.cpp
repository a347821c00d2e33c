/*
 * Draws one small test picture in two forms, an in-memory pixmap and a PNG file, taking the
 * colours of both from a single function of the pixel's position. Both loops go row by row over
 * the same size, so the pixmap and the decoded file can be compared pixel for pixel.
 */
#include "tests/platform/TestPictures.h"

#include <png.h>

#include "platform/Pixmap.h"
#include "tests/support/ImageFiles.h"

namespace testpictures {

const Colour gridColours[6] = {
    {200, 0, 0, 255},   {0, 200, 0, 255},   {0, 0, 200, 255},
    {200, 200, 0, 255}, {0, 200, 200, 255}, {200, 0, 200, 255},
};

namespace {

// The marker wins over the frame's colour. Pixel (20, 13) is 4 right and 1 down in its frame, just
// past the marker, so it takes colour 1 * 3 + 1 = 4. Beyond x = 47 or y = 23 the index would be
// wrong.
Colour GridPixel(int x, int y) {
    if (x % frameWidth < markerSize && y % frameHeight < markerSize) return {255, 255, 255, 255};
    return gridColours[(y / frameHeight) * 3 + x / frameWidth];
}

}  // namespace

std::shared_ptr<platform::Pixmap> MakeGrid() {
    auto grid = platform::Pixmap::Create(3 * frameWidth, 2 * frameHeight, platform::PixelFormat::RGBA8888);
    for (int y = 0; y < grid->Height(); ++y) {
        for (int x = 0; x < grid->Width(); ++x) {
            const Colour c = GridPixel(x, y);
            std::uint8_t* p = grid->PixelPtr(x, y);
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
            p[3] = c.alpha;
        }
    }
    return grid;
}

void WriteGridPng(const std::string& path) {
    testsupport::PngSpec spec;
    spec.width = 3 * frameWidth;
    spec.height = 2 * frameHeight;
    spec.colorType = PNG_COLOR_TYPE_RGBA;
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            const Colour c = GridPixel(x, y);
            spec.rows.insert(spec.rows.end(), {c.red, c.green, c.blue, c.alpha});
        }
    }
    testsupport::WriteBytes(path, testsupport::EncodePng(spec));
}

}  // namespace testpictures
