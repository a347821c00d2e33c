#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// Writes 8-bit RGB (channels 3) or RGBA (channels 4) rows as a PNG with fixed settings (no
// interlace, one filter, fixed compression, no time or text chunk), so equal pixels give equal
// bytes. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& rows);

}  // namespace datagen
