#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Pixmap.h"

// The decoders behind Pixmap::Load. Each takes the whole file and gives none, with `error` set, when the
// data is not a complete, valid image of its kind.
namespace platform {

// The largest pixmap made: far beyond any texture, small enough that a corrupt size cannot exhaust
// memory.
constexpr std::int64_t maxPixmapBytes = std::int64_t{1} << 30;

// Sets `error` and gives no pixmap: the decoders' one way of failing.
inline std::shared_ptr<Pixmap> NoPixmap(std::string& error, const char* why) {
    error = why;
    return nullptr;
}

// Tells PNG, JPEG and BMP apart by their first bytes and decodes with the one that fits.
std::shared_ptr<Pixmap> DecodeImage(std::span<const std::uint8_t> data, std::string& error);

bool LooksLikePng(std::span<const std::uint8_t> data);
bool LooksLikeJpeg(std::span<const std::uint8_t> data);
bool LooksLikeBmp(std::span<const std::uint8_t> data);

// Palettes, grey and low bit depths expanded, 16-bit channels reduced to 8, tRNS turned into alpha:
// I8, RGB888 or RGBA8888.
std::shared_ptr<Pixmap> DecodePng(std::span<const std::uint8_t> data, std::string& error);

// I8 for a grey file, RGB888 otherwise. A warning of the decoder (damaged or truncated data) fails.
std::shared_ptr<Pixmap> DecodeJpeg(std::span<const std::uint8_t> data, std::string& error);

// Every BMP that SDL reads: palettised, 16-bit and run-length coded (RGB888), 24-bit (BGR888) and 32-bit
// (BGRA8888), old and new headers, bottom-up or top-down.
std::shared_ptr<Pixmap> DecodeBmp(std::span<const std::uint8_t> data, std::string& error);

}  // namespace platform
