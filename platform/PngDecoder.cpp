#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/ImageDecoders.h"

namespace platform {

namespace {

// What libpng's callbacks share with the decoder. Trivially destructible: libpng's errors longjmp over
// the frames that use it.
struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
    char error[160];
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->position) png_error(png, "unexpected end of file");
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct PngLayout {
    std::int64_t width, height, channels, rowBytes, encodedBytes;
};

// Reads the header and sets up the expansion to 8-bit I8, RGB or RGBA.
// NOTE: libpng's errors longjmp back into this function; only trivially destructible locals here.
bool ReadPngHeader(png_structp png, png_infop info, PngLayout& layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    const std::int64_t width = png_get_image_width(png, info);
    const std::int64_t rawRow = (width * png_get_channels(png, info) * png_get_bit_depth(png, info) + 7) / 8;
    layout.encodedBytes = std::int64_t{png_get_image_height(png, info)} * (rawRow + 1);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    if (!(type & PNG_COLOR_MASK_COLOR) && alpha) png_set_gray_to_rgb(png);  // no grey+alpha format
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    layout.width = width;
    layout.height = png_get_image_height(png, info);
    layout.channels = png_get_channels(png, info);
    layout.rowBytes = static_cast<std::int64_t>(png_get_rowbytes(png, info));
    return true;
}

// NOTE: as above, libpng's errors longjmp back into this function.
bool ReadPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

std::shared_ptr<Pixmap> ReadPng(png_structp png, png_infop info, PngSource& source, std::string& error) {
    PngLayout layout{};
    if (!ReadPngHeader(png, info, layout)) return NoPixmap(error, source.error);
    // Deflate packs at most 1032 bytes into one, so a bigger claim cannot be backed by the file.
    if (layout.encodedBytes / 1032 > static_cast<std::int64_t>(source.size - source.position))
        return NoPixmap(error, "image larger than its data");
    const PixelFormat formats[] = {PixelFormat::I8, PixelFormat::I8, PixelFormat::RGB888,
                                   PixelFormat::RGBA8888};
    if (layout.channels < 1 || layout.channels > 4 || layout.channels == 2)
        return NoPixmap(error, "unexpected channel layout");
    auto pixmap = Pixmap::Create(static_cast<int>(layout.width), static_cast<int>(layout.height),
                                 formats[layout.channels - 1]);
    if (!pixmap || layout.rowBytes > pixmap->Pitch()) return NoPixmap(error, "image too large");
    std::vector<png_bytep> rows(static_cast<std::size_t>(layout.height));
    for (int y = 0; y < pixmap->Height(); ++y) rows[static_cast<std::size_t>(y)] = pixmap->PixelPtr(0, y);
    if (!ReadPngRows(png, rows.data())) return NoPixmap(error, source.error);
    return pixmap;
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> data) {
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

std::shared_ptr<Pixmap> DecodePng(std::span<const std::uint8_t> data, std::string& error) {
    PngSource source{data.data(), data.size(), 0, ""};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::shared_ptr<Pixmap> pixmap;
    if (info) {
        png_set_read_fn(png, &source, ReadPngBytes);
        pixmap = ReadPng(png, info, source, error);
    } else {
        error = "out of memory";
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return pixmap;
}

}  // namespace platform
