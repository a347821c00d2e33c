/*
 * Writes a pixel buffer to a PNG file through libpng, with one exit path that frees the libpng
 * structures and closes the file.
 */
#include "tools/datagen/PngWriter.h"

#include <png.h>

#include <cstdio>

namespace datagen {

bool WritePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& rows) {
    // Checked before the open, so a wrong buffer size doesn't truncate an existing file.
    if (rows.size() != static_cast<size_t>(width) * height * channels) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // On an error libpng jumps back here with a nonzero value, which skips to the cleanup with ok
    // still false.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_compression_level(png, 9);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
        png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, rows.data() + static_cast<size_t>(y) * width * channels);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // fclose comes first so that it runs even after a failure, and its result catches data that
    // couldn't be flushed.
    return std::fclose(file) == 0 && ok;
}

}  // namespace datagen
