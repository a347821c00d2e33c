#pragma once

#include <vector>

namespace ogg {

// How a sound is encoded: its layout, the VBR quality and the stream's serial number.
struct EncoderSettings {
    int channels = 1;
    long rate = 44100;
    float quality = 0.4f;
    int serial = 0;
};

// Encodes interleaved samples in [-1, 1] as an Ogg Vorbis file image with an empty comment. Equal
// samples and settings give equal bytes. Empty when the encoder refuses the settings.
std::vector<unsigned char> EncodeOggVorbis(const std::vector<float>& interleaved,
                                           const EncoderSettings& settings);

}  // namespace ogg
