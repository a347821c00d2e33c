/*
 * Converts PCM in two passes: first to stereo at the source rate, then to the mixer's rate. Each
 * pass returns its input unchanged when there is nothing to convert.
 */
#include "platform/MixFormat.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

// The source as (left, right) frames at its own rate.
std::vector<std::int16_t> ToStereo(const std::vector<std::int16_t>& samples, int channels) {
    if (channels == mixChannels) return samples;
    // The division drops the samples of an incomplete last frame.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::vector<std::int16_t> stereo(frames * mixChannels);
    for (std::size_t f = 0; f < frames; ++f) {
        // Wider than a sample, because a sum of several 16-bit values can exceed 16 bits.
        std::int32_t sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[f * channels + c];
        const auto value = static_cast<std::int16_t>(sum / channels);
        stereo[f * 2] = value;
        stereo[f * 2 + 1] = value;
    }
    return stereo;
}

// Linear interpolation in exact integer steps: output frame i sits at source position i * rate / mixRate.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& stereo, long rate) {
    const std::int64_t inFrames = static_cast<std::int64_t>(stereo.size() / mixChannels);
    if (rate == mixRate || inFrames == 0) return stereo;
    // Rounds up, yet the last output frame still starts inside the source: 3 frames at 22050 give
    // 6, the last at source position 2.5.
    const std::int64_t outFrames = (inFrames * mixRate + rate - 1) / rate;
    std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames) * mixChannels);
    for (std::int64_t i = 0; i < outFrames; ++i) {
        const std::int64_t place = i * rate;
        const std::int64_t at = place / mixRate;
        // The last source frame has no successor, so it is blended with itself.
        const std::int64_t next = std::min(at + 1, inFrames - 1);
        const std::int64_t fraction = place % mixRate;
        for (int c = 0; c < mixChannels; ++c) {
            const std::int64_t a = stereo[at * mixChannels + c];
            const std::int64_t b = stereo[next * mixChannels + c];
            // At 22050, output frame 3 has place 66150, so at is 1 and fraction is 22050: halfway
            // between source frames 1 and 2.
            out[i * mixChannels + c] = static_cast<std::int16_t>(a + (b - a) * fraction / mixRate);
        }
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> ToMixFormat(const std::vector<std::int16_t>& samples, int channels, long rate) {
    assert(channels > 0 && rate > 0);
    return Resample(ToStereo(samples, channels), rate);
}

}  // namespace platform
