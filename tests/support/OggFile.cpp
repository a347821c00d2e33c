/*
 * Makes sound data for tests: a generated sine can be passed straight to the encoder, since both
 * use interleaved float samples.
 */
#include "tests/support/OggFile.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/ogg/OggVorbisEncoder.h"

namespace testsupport {

std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int channels, long rate) {
    auto bytes =
        ogg::EncodeOggVorbis(samples, {.channels = channels, .rate = rate, .quality = 0.4f, .serial = 1234});
    // An empty result is the encoder's sign of failure.
    if (bytes.empty()) throw std::runtime_error("encoder set-up");
    return bytes;
}

std::vector<float> Tone(long frames, int channels, long rate, float hertz, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (long f = 0; f < frames; ++f) {
        // The phase starts at 0: 1000 Hz at rate 8000 repeats after 8 frames and peaks at frame 2.
        const float value =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * f / rate));
        for (int c = 0; c < channels; ++c) samples[f * channels + c] = value;
    }
    return samples;
}

}  // namespace testsupport
