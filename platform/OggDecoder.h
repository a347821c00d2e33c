#pragma once

#include "platform/Stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Sequential decoding of an Ogg Vorbis stream into interleaved signed 16-bit PCM, read through the
// program's own streams.
class OggDecoder {
  public:
    // Opens the stream; null when the input holds no readable Vorbis stream (`failure` then says why).
    static std::unique_ptr<OggDecoder> Open(std::unique_ptr<Stream> input, std::string* failure = nullptr);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Channels() const { return channels_; }
    long Rate() const { return rate_; }
    // The length of the whole stream in frames (one sample of every channel).
    std::int64_t TotalFrames() const { return totalFrames_; }

    // Decodes the next frames, at most `frames`, into `out` (room for frames * Channels() samples).
    // Returns the frames written: 0 at the end, -1 when the stream is damaged or changes its channel
    // count or rate between chained links.
    long Decode(std::int16_t* out, long frames);

  private:
    OggDecoder() = default;
    struct State;
    std::unique_ptr<Stream> input_;
    std::unique_ptr<State> state_;
    int channels_ = 0;
    long rate_ = 0;
    std::int64_t totalFrames_ = 0;
};

// Whether the input's last complete Ogg page closes its stream: a file cut short anywhere lacks it. The
// input's position is kept.
bool HasEndOfStream(Stream& input);

}  // namespace platform
