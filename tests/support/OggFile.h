#pragma once

#include <vector>

namespace testsupport {

// Encodes interleaved samples in [-1, 1] as an Ogg Vorbis file image.
std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int channels, long rate);

// A sine tone of `frames` frames, the same on every channel.
std::vector<float> Tone(long frames, int channels, long rate, float hertz, float amplitude);

}  // namespace testsupport
