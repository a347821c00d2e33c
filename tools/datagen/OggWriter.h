#pragma once

#include "tools/datagen/Synth.h"

#include <cstdint>
#include <vector>

namespace datagen {

// Encodes mono samples at soundRate as Ogg Vorbis (VBR quality 0.4, a fixed stream serial number
// and an empty comment), so equal samples give equal bytes.
std::vector<uint8_t> EncodeOggVorbis(const Samples& samples);

}  // namespace datagen
