/*
 * Feeds a Stream to vorbisfile through C callbacks and hands out 16-bit PCM. Open takes over the
 * stream, lets the library read its headers, and fixes the channel count, rate and length that
 * Decode then holds every chained link to. The library keeps a raw pointer to the stream, so the
 * decoder owns both and clears the library's state first. HasEndOfStream stands apart: it walks
 * the Ogg pages without decoding any audio.
 */
#include "platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace platform {

struct OggDecoder::State {
    // Zeroed at first; `open` tells the destructor whether the library has set it up and must
    // clear it.
    OggVorbis_File file{};
    bool open = false;
};

namespace {

Stream& InputOf(void* source) { return *static_cast<Stream*>(source); }

// Follows fread: the result counts whole items, not bytes, and 0 means the end. The size check
// guards the division.
std::size_t ReadInput(void* into, std::size_t size, std::size_t count, void* source) {
    if (size == 0) return 0;
    return InputOf(source).Read(into, size * count) / size;
}

// A place outside the stream is refused rather than clamped, as the decoder expects of a seek.
int SeekInput(void* source, ogg_int64_t offset, int whence) {
    // Any `whence` but SEEK_CUR and SEEK_END counts from the start. In a stream of 100 bytes, -10
    // from the end goes to 90, while 1 from the end would be 101 and is refused.
    Stream& input = InputOf(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = input.Position();
    if (whence == SEEK_END) base = input.Size();
    const ogg_int64_t place = base + offset;
    if (place < 0 || place > input.Size()) return -1;
    return input.Seek(place) == place ? 0 : -1;
}

long TellInput(void* source) { return static_cast<long>(InputOf(source).Position()); }

// The close callback is null, so the library leaves the stream to its owner, input_.
const ov_callbacks inputCallbacks = {ReadInput, SeekInput, nullptr, TellInput};

}  // namespace

// The stream is consumed even on failure: it is destroyed with the half-built decoder. `failure`
// is left untouched on success.
std::unique_ptr<OggDecoder> OggDecoder::Open(std::unique_ptr<Stream> input, std::string* failure) {
    auto fail = [failure](const char* why) {
        if (failure) *failure = why;
        return nullptr;
    };
    if (!input) return fail("no stream");
    std::unique_ptr<OggDecoder> decoder(new OggDecoder());
    decoder->input_ = std::move(input);
    decoder->state_ = std::make_unique<State>();
    OggVorbis_File& file = decoder->state_->file;
    if (ov_open_callbacks(decoder->input_.get(), &file, nullptr, 0, inputCallbacks) != 0) {
        return fail("not an Ogg Vorbis stream");
    }
    decoder->state_->open = true;
    const vorbis_info* info = ov_info(&file, -1);
    // The length covers all chained links. The library gives a negative value when the stream
    // cannot seek, so such input is refused below.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (!info || info->channels < 1 || info->rate < 1) return fail("no channels or no sample rate");
    if (total < 0) return fail("no length");
    decoder->channels_ = info->channels;
    decoder->rate_ = info->rate;
    decoder->totalFrames_ = total;
    return decoder;
}

// Runs before the members are destroyed, so the stream still exists while the library lets go of
// it.
OggDecoder::~OggDecoder() {
    if (state_ && state_->open) ov_clear(&state_->file);
}

long OggDecoder::Decode(std::int16_t* out, long frames) {
    OggVorbis_File& file = state_->file;
    const long frameBytes = 2L * channels_;
    long done = 0;
    while (done < frames) {
        // ov_read takes its length as an int and often returns less than asked, hence the cap of 1
        // MiB a call and the loop.
        const long wanted = std::min<long>((frames - done) * frameBytes, 1L << 20);
        int link = 0;
        const long bytes = ov_read(&file, reinterpret_cast<char*>(out + done * channels_),
                                   static_cast<int>(wanted), 0, 2, 1, &link);
        if (bytes == 0) break;
        // An error discards the count of frames already written by this call.
        if (bytes < 0) return -1;
        const vorbis_info* info = ov_info(&file, link);
        if (!info || info->channels != channels_ || info->rate != rate_) return -1;
        done += bytes / frameBytes;
    }
    return done;
}

bool HasEndOfStream(Stream& input) {
    const std::int64_t start = input.Position();
    input.Seek(0);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool lastPageEnds = false;
    for (;;) {
        char* buffer = ogg_sync_buffer(&sync, 4096);
        const std::size_t bytes = input.Read(buffer, 4096);
        if (bytes == 0) break;
        ogg_sync_wrote(&sync, static_cast<long>(bytes));
        ogg_page page;
        int result;
        // 0 asks for more data and a negative result means bytes were skipped to find a page, so
        // only 0 ends the loop. A page cut off by the end of the input never comes out, leaving
        // the flag as the page before it set it.
        while ((result = ogg_sync_pageout(&sync, &page)) != 0) {
            if (result > 0) lastPageEnds = ogg_page_eos(&page) != 0;
        }
    }
    ogg_sync_clear(&sync);
    input.Seek(start);
    return lastPageEnds;
}

}  // namespace platform
