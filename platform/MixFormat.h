#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The one format the mixer works in: 44100 frames per second, interleaved stereo, signed 16-bit.
constexpr int mixRate = 44100;
constexpr int mixChannels = 2;

// Converts interleaved 16-bit PCM of any channel count and rate to the mix format: a mono source plays
// on both sides, a source of more than two channels is averaged onto both, and another rate is
// resampled by linear interpolation.
std::vector<std::int16_t> ToMixFormat(const std::vector<std::int16_t>& samples, int channels, long rate);

}  // namespace platform
