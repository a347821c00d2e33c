/*
 * Opens five sound files with vorbisfile, decodes each to 16-bit samples and checks format,
 * length, loudness and a quiet start. The table supplies one test case per file, so a bad sound
 * fails under its own case. All measurements after the format check use the one sample buffer
 * filled by the decode loop.
 */
#include "tests/tools/DataFiles.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <string>
#include <vector>

namespace toolstest {
namespace {

struct SoundCase {
    const char* file;
    double seconds;
};

const SoundCase sounds[] = {{"sounds/menu_hover.ogg", 0.09}, {"sounds/start_ring_bell.ogg", 1.6},
                            {"sounds/end_ring_bell.ogg", 2.6}, {"sounds/block.ogg", 0.16}, {"sounds/hit.ogg", 0.24}};

class EverySound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(EverySound, DecodesToMono44100AtItsLengthAndIsNotSilent) {
    const SoundCase c = GetParam();
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(AppFile(c.file).c_str(), &vf), 0) << c.file;
    const vorbis_info* info = ov_info(&vf, -1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->rate, 44100);
    std::vector<int16_t> samples;
    char buffer[4096];
    int section = 0;
    long got;
    // Each call returns a byte count, so two bytes make one mono sample. Zero means the end and a
    // negative value an error, which is why got is checked after the loop.
    while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const auto* s = reinterpret_cast<const int16_t*>(buffer);
        samples.insert(samples.end(), s, s + got / 2);
    }
    ov_clear(&vf);
    EXPECT_EQ(got, 0) << "decode error";
    // The tolerance of 0.01 s is 441 samples at this rate.
    EXPECT_NEAR(samples.size() / 44100.0, c.seconds, 0.01) << c.file;
    int peak = 0;
    double energy = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    // Made to peak at -3 dBFS (23197); the encoder moves peaks a little.
    EXPECT_GT(peak, 16000) << c.file;
    EXPECT_GT(std::sqrt(energy / samples.size()), 1000) << c.file;
    // Faded in: it starts near silence, so a restart does not click.
    EXPECT_LT(std::abs(static_cast<int>(samples.front())), 2000) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, ::testing::ValuesIn(sounds));

}  // namespace
}  // namespace toolstest
