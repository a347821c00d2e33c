// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/ImageDecoders.h"

namespace platform {

namespace {

// libjpeg's default error handler ends the process; this one jumps back into the decoder.
struct JpegErrors {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    cinfo->err->format_message(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Level -1 is a warning: damaged data or a premature end, which libjpeg would paper over with grey.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0) OnJpegError(cinfo);
}

// Lives in the caller's frame, outside the function that calls setjmp, so that it stays valid after
// the jump.
struct JpegSession {
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
};

struct JpegImage {
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> pixels;
};

// Pixels grow one scanline at a time, so a header that claims a huge image costs only what the data
// really decodes to before it runs out.
// NOTE: libjpeg's errors longjmp back into this function; only trivially destructible locals here.
bool ReadJpeg(JpegSession& session, std::span<const std::uint8_t> data, JpegImage& image) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    if (setjmp(session.errors.jump)) return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = cinfo.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    cinfo.mem->max_memory_to_use = 256L << 20;  // progressive files buffer the whole image
    jpeg_start_decompress(&cinfo);
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    image.channels = cinfo.output_components;
    const std::size_t rowBytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.channels);
    if (static_cast<std::int64_t>(rowBytes * cinfo.output_height) > maxPixmapBytes) {
        std::snprintf(session.errors.message, sizeof session.errors.message, "image too large");
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        image.pixels.resize(image.pixels.size() + rowBytes);
        JSAMPROW row = image.pixels.data() + image.pixels.size() - rowBytes;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::shared_ptr<Pixmap> DecodeJpeg(std::span<const std::uint8_t> data, std::string& error) {
    JpegSession session;
    std::memset(&session, 0, sizeof session);
    session.cinfo.err = jpeg_std_error(&session.errors.manager);
    session.errors.manager.error_exit = OnJpegError;
    session.errors.manager.emit_message = OnJpegMessage;
    JpegImage image;
    const bool read = ReadJpeg(session, data, image);
    jpeg_destroy_decompress(&session.cinfo);
    if (!read) return NoPixmap(error, session.errors.message[0] ? session.errors.message : "decoding failed");
    if (image.channels != 1 && image.channels != 3) return NoPixmap(error, "unexpected channel count");
    auto pixmap = Pixmap::Create(image.width, image.height,
                                 image.channels == 1 ? PixelFormat::I8 : PixelFormat::RGB888);
    if (!pixmap) return NoPixmap(error, "image too large");
    std::memcpy(pixmap->Pixels(), image.pixels.data(), image.pixels.size());
    return pixmap;
}

}  // namespace platform
