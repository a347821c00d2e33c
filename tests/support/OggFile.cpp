#include "tests/support/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace testsupport {

namespace {

struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::vector<unsigned char> bytes;

    Encoder(int channels, long rate) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0)
            throw std::runtime_error("encoder set-up");
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1234);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    void Append(const ogg_page& page) {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    void WriteHeaders() {
        ogg_packet header, commentHeader, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page)) Append(page);
    }

    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append(page);
            }
        }
    }
};

}  // namespace

std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int channels, long rate) {
    Encoder encoder(channels, rate);
    encoder.WriteHeaders();
    const long frames = static_cast<long>(samples.size()) / channels;
    constexpr long chunk = 1024;
    for (long at = 0; at < frames; at += chunk) {
        const long count = std::min(chunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (long f = 0; f < count; ++f) {
            for (int c = 0; c < channels; ++c) buffer[c][f] = samples[(at + f) * channels + c];
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        encoder.Drain();
    }
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.Drain();
    ogg_page page;
    while (ogg_stream_flush(&encoder.stream, &page)) encoder.Append(page);
    return encoder.bytes;
}

std::vector<float> Tone(long frames, int channels, long rate, float hertz, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (long f = 0; f < frames; ++f) {
        const float value =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * f / rate));
        for (int c = 0; c < channels; ++c) samples[f * channels + c] = value;
    }
    return samples;
}

}  // namespace testsupport
