/*
 * Converts the samples to float and passes them to the Vorbis encoder as one channel, with the
 * quality and stream serial number fixed here.
 */
#include "tools/datagen/OggWriter.h"

#include "tools/ogg/OggVorbisEncoder.h"

namespace datagen {

namespace {

constexpr int streamSerial = 0x5047'4E52;
constexpr float quality = 0.4f;

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const Samples& samples) {
    const std::vector<float> mono(samples.begin(), samples.end());
    return ogg::EncodeOggVorbis(
        mono, {.channels = 1, .rate = soundRate, .quality = quality, .serial = streamSerial});
}

}  // namespace datagen
