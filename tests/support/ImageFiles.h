#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Image files made by the tests themselves, through libpng and libjpeg.
namespace testsupport {

struct PngSpec {
    int width = 0, height = 0;
    int colorType = 0;  // PNG_COLOR_TYPE_...
    int bitDepth = 8;
    // The samples as the file stores them: rows packed at the bit depth, 16-bit samples high byte first.
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> palette;       // red, green, blue per entry
    std::vector<std::uint8_t> paletteAlpha;  // tRNS of a palette image
    // tRNS of a grey image (first value) or an RGB image: the one transparent colour.
    std::optional<std::array<std::uint16_t, 3>> transparent;
    bool interlaced = false;
};

std::vector<std::uint8_t> EncodePng(const PngSpec& spec);

// A baseline JPEG without chroma subsampling of grey (1 component) or RGB (3) pixels, packed row by row.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int components,
                                     const std::vector<std::uint8_t>& pixels, int quality);

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace testsupport
