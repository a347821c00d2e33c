#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Pixmap;
}

namespace testpictures {

struct Colour {
    std::uint8_t red, green, blue, alpha;
};

// A 3 x 2 grid of frames of frameWidth x frameHeight: frame n is gridColours[n], but for a white
// marker of markerSize x markerSize pixels in its top-left corner, so that a turn or a mirror shows.
constexpr int frameWidth = 16, frameHeight = 12, markerSize = 4;
extern const Colour gridColours[6];
std::shared_ptr<platform::Pixmap> MakeGrid();

// Writes the grid as an RGBA PNG file.
void WriteGridPng(const std::string& path);

}  // namespace testpictures
