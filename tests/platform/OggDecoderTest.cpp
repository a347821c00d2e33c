/*
 * Encodes tones to Ogg in memory and decodes them again, comparing channels, rate, length and
 * loudness with what went in. Other tests hand the decoder bytes that are no Ogg stream, and check
 * that a file cut short is recognised by its missing end of stream.
 */
#include "platform/OggDecoder.h"

#include "platform/MemoryStream.h"

#include "tests/support/OggFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

std::unique_ptr<platform::Stream> Input(std::vector<unsigned char> bytes) {
    return std::make_unique<platform::MemoryStream>(std::move(bytes));
}

// Reads until Decode returns zero or less. `chunk` counts frames, while the buffer counts samples,
// one per channel in each frame.
std::vector<std::int16_t> DecodeAll(platform::OggDecoder& decoder, long chunk) {
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(chunk) * decoder.Channels());
    long frames;
    while ((frames = decoder.Decode(buffer.data(), chunk)) > 0) {
        // A read may return fewer frames than asked for, so only the part just filled is kept; the
        // rest of the buffer is stale.
        all.insert(all.end(), buffer.begin(), buffer.begin() + frames * decoder.Channels());
    }
    // The loop also stops on a negative result, and this tells such an error from a normal end.
    EXPECT_EQ(frames, 0);
    return all;
}

struct StreamCase {
    int channels;
    long rate;
    long frames;
};

class OggDecoding : public ::testing::TestWithParam<StreamCase> {};

TEST_P(OggDecoding, DecodesToTheLengthAndRateItWasWrittenWith) {
    const StreamCase c = GetParam();
    auto decoder = platform::OggDecoder::Open(Input(testsupport::EncodeOgg(
        testsupport::Tone(c.frames, c.channels, c.rate, 440, 0.5f), c.channels, c.rate)));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->Channels(), c.channels);
    EXPECT_EQ(decoder->Rate(), c.rate);
    EXPECT_EQ(decoder->TotalFrames(), c.frames);

    // An odd chunk size makes the decoder stitch reads together.
    const std::vector<std::int16_t> samples = DecodeAll(*decoder, 1000);
    // Frames count once for all channels: 30000 stereo frames give 60000 samples.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(c.frames) * c.channels);
    // A tone at half scale peaks near 16384 after the lossy round trip.
    const auto peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                 [](int a, int b) { return std::abs(a) < std::abs(b); }));
    // The bounds leave room for coding loss but catch a wrong scale: full scale would peak near
    // 32767, a quarter near 8192.
    EXPECT_GT(peak, 14000);
    EXPECT_LT(peak, 19000);
}

INSTANTIATE_TEST_SUITE_P(Streams, OggDecoding,
                         ::testing::Values(StreamCase{1, 22050, 11025}, StreamCase{2, 44100, 30000},
                                           StreamCase{1, 48000, 4800}),
                         [](const auto& info) {
                             const StreamCase& c = info.param;
                             // Gives names such as "1ch_22050Hz". GoogleTest needs them unique, so
                             // two cases may not share both channels and rate.
                             return std::to_string(c.channels) + "ch_" + std::to_string(c.rate) + "Hz";
                         });

TEST(OggDecoder, GarbageIsNoStream) {
    std::vector<unsigned char> garbage(5000);
    // Neighbouring bytes differ by 239 modulo 256 and so are never equal, which means the page
    // marker "OggS" can't turn up by chance.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<unsigned char>(i * 7919 + 13);
    std::string failure;
    EXPECT_EQ(platform::OggDecoder::Open(Input(garbage), &failure), nullptr);
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(platform::OggDecoder::Open(Input({})), nullptr);
}

TEST(OggDecoder, AFileCutShortLacksItsEndOfStream) {
    const auto whole = testsupport::EncodeOgg(testsupport::Tone(22050, 1, 22050, 440, 0.5f), 1, 22050);
    platform::MemoryStream complete(whole);
    // Moves off the start so that the position check below can show that the search puts the
    // stream back where it was.
    complete.Seek(9);
    EXPECT_TRUE(platform::HasEndOfStream(complete));
    EXPECT_EQ(complete.Position(), 9);
    // The last length drops a single byte, so a final page that is incomplete must not count as an
    // end of stream.
    for (std::size_t keep : {std::size_t{0}, std::size_t{30}, whole.size() / 2, whole.size() - 1}) {
        platform::MemoryStream cut(std::vector<unsigned char>(whole.begin(), whole.begin() + keep));
        EXPECT_FALSE(platform::HasEndOfStream(cut)) << "kept " << keep << " of " << whole.size();
    }
}

}  // namespace
