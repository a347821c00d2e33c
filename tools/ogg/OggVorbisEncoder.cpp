/*
 * Turns interleaved samples into an Ogg Vorbis file in memory with libvorbis and libogg.
 * EncodeOggVorbis writes the headers, feeds the samples in blocks and drains the encoder after
 * each; an Encoder object owns the library state and gathers the finished pages in bytes. The
 * order is fixed: headers, audio, end mark, last drain, flush.
 */
#include "tools/ogg/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace ogg {

namespace {

// Frames handed to the analysis at a time.
constexpr long block = 1024;

// The encoder's state from set-up to clean-up; `ready` is false when the settings were refused.
struct Encoder {
    // Each state builds on earlier ones, dsp on info and vb on dsp, so the destructor clears them
    // in reverse.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block vb;
    ogg_stream_state stream;
    bool ready = false;
    std::vector<unsigned char> bytes;

    explicit Encoder(const EncoderSettings& settings) {
        vorbis_info_init(&info);
        // On refusal only info has been initialised; ready stays false and the destructor leaves
        // the rest alone.
        if (vorbis_encode_init_vbr(&info, settings.channels, settings.rate, settings.quality) != 0) return;
        ready = true;
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &vb);
        ogg_stream_init(&stream, settings.serial);
    }
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&vb);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }
    // A copy would make two destructors free the same library memory.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The page points into the stream's own buffers, which later calls reuse, so its bytes are
    // copied at once.
    void Append(const ogg_page& page) {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    // The three header packets, each on a page of its own before any audio.
    void WriteHeaders() {
        ogg_packet header, commentHeader, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codebooks);
        // Forces the headers out even if their page is not full, so that audio starts on a fresh
        // page.
        Flush();
    }

    // Encodes what the analysis holds and appends every page that is full.
    void Drain() {
        // Packets pass through the bitrate stage before they reach the stream. A part-filled page
        // stays in the stream for the next call.
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append(page);
            }
        }
    }

    void Flush() {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page)) Append(page);
    }
};

}  // namespace

std::vector<unsigned char> EncodeOggVorbis(const std::vector<float>& interleaved,
                                           const EncoderSettings& settings) {
    // Tested first because the frame count below divides by the channels.
    if (settings.channels < 1) return {};
    Encoder encoder(settings);
    if (!encoder.ready) return {};
    encoder.WriteHeaders();
    const int channels = settings.channels;
    // An incomplete last frame is dropped: 7 values in 2 channels make 3 frames.
    const long frames = static_cast<long>(interleaved.size()) / channels;
    for (long at = 0; at < frames; at += block) {
        // 2500 frames go in as 1024, 1024 and 452.
        const long count = std::min(block, frames - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (long f = 0; f < count; ++f) {
            for (int c = 0; c < channels; ++c) buffer[c][f] = interleaved[(at + f) * channels + c];
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        encoder.Drain();
    }
    // A count of 0 marks the end of the input; the drain after it gets out the samples still held
    // back.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.Drain();
    encoder.Flush();
    return encoder.bytes;
}

}  // namespace ogg
