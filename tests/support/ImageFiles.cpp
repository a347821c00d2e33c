/*
 * Builds PNG and JPEG images in memory from samples the caller supplies, and saves byte vectors to
 * disk. Both encoders hand the library a growing memory destination and return the finished file
 * as a vector, so a test can decode it directly or pass it on to be written. The PNG side takes
 * its format from the spec; the JPEG side takes plain 8-bit pixels.
 */
#include "tests/support/ImageFiles.h"

#include <png.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {

// libpng hands over the file in pieces, so each call appends. The vector arrives through the
// pointer given to png_set_write_fn.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Must run before png_write_info, which writes the tRNS chunk from what is set here.
void SetTransparency(png_structp png, png_infop info, const PngSpec& spec) {
    // One alpha per palette entry, from entry 0 on; entries past the end of a shorter list stay
    // opaque.
    if (!spec.paletteAlpha.empty())
        png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()),
                     nullptr);
    // The first value goes to both gray and red, so the colour type needs no check here: {10, 20,
    // 30} is grey 10 or RGB (10, 20, 30), and libpng uses the fields that fit the image.
    if (spec.transparent) {
        png_color_16 colour{};
        colour.gray = (*spec.transparent)[0];
        colour.red = (*spec.transparent)[0];
        colour.green = (*spec.transparent)[1];
        colour.blue = (*spec.transparent)[2];
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PngSpec& spec) {
    // Everything with a destructor exists before the set jump, which libpng's errors return to.
    std::vector<std::uint8_t> out;
    std::vector<png_color> palette;
    // Three bytes make one entry, and an incomplete last one is dropped: 7 bytes give 2 entries.
    for (std::size_t i = 0; i + 2 < spec.palette.size(); i += 3)
        palette.push_back({spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
    std::vector<png_bytep> rows;
    // The row length comes from the data, not from width and bit depth, so the rows must be
    // equally long and height at least 1. Two rows in 6 bytes give a stride of 3.
    const std::size_t stride = spec.rows.size() / static_cast<std::size_t>(spec.height);
    for (int y = 0; y < spec.height; ++y)
        rows.push_back(const_cast<png_bytep>(spec.rows.data()) + static_cast<std::size_t>(y) * stride);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The first pass gets 0 and goes on; a libpng error comes back here with another value, and
    // both structs are freed before the throw.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode the PNG");
    }
    png_set_write_fn(png, &out, AppendPngBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height),
                 spec.bitDepth, spec.colorType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    SetTransparency(png, info, spec);
    // Writes the header chunks, so size, palette and transparency have to be set by now.
    png_write_info(png, info);
    // Takes the whole image at once, which lets libpng make the several Adam7 passes itself when
    // the image is interlaced.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(int width, int height, int components,
                                     const std::vector<std::uint8_t>& pixels, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error manager goes in before jpeg_create_compress, which already reports through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and enlarges it as needed; buffer and
    // size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space and overwrite earlier settings, so quality and
    // sampling follow them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // The defaults would halve the chroma of a colour image both ways; factors of 1 keep it at
    // full resolution.
    for (int c = 0; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width * components);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and picks the row.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data()) + cinfo.next_scanline * stride;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    // libjpeg allocated this with malloc, and destroying the compressor leaves it to the caller.
    std::free(buffer);
    return out;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this check also reports a path
    // that cannot be opened.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace testsupport
