/*
 * Builds PNG files of many colour types and bit depths, decodes them and demands the exact pixels,
 * since PNG is lossless. Tables of PngCase values pair a description of the file with the format
 * and bytes it must decode to. The grey and colour table is written out by hand, while the palette
 * table is computed from a colour formula. Both run through ExpectDecodes, which encodes, loads
 * and compares one case at a time.
 */
#include <png.h>

#include "tests/platform/PixmapFileTest.h"

namespace {

using platform::PixelFormat;
using Bytes = std::vector<std::uint8_t>;

// Ties the file to encode to the pixmap it must become. The name appears in failure messages, as
// many cases share one test.
struct PngCase {
    const char* name;
    testsupport::PngSpec spec;
    PixelFormat format;
    Bytes expected;  // row by row, top row first
};

// Fills in what every case needs; transparency, interlacing and palette keep the defaults of
// PngSpec until a caller sets them. The rows are packed as PNG stores them: samples under 8 bits
// share a byte, first pixel in the high bits, and each row starts on a new byte.
testsupport::PngSpec Spec(int width, int height, int colorType, int bitDepth, Bytes rows) {
    testsupport::PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.colorType = colorType;
    spec.bitDepth = bitDepth;
    spec.rows = std::move(rows);
    return spec;
}

// Grey samples expand to 8 bits as v * 255 / (2^depth - 1); 16-bit samples keep their high byte.
std::vector<PngCase> GreyAndColourCases() {
    // The transparent colour has three samples whatever the colour type. A grey picture is keyed
    // by the first, so {64, 0, 0} clears the pixels of value 64 and leaves 65 and 0 opaque.
    auto withTransparent = [](testsupport::PngSpec spec, std::array<std::uint16_t, 3> colour) {
        spec.transparent = colour;
        return spec;
    };
    auto interlaced = [](testsupport::PngSpec spec) {
        spec.interlaced = true;
        return spec;
    };
    // Serves as both input and expected output. The interlaced case expects the same bytes as the
    // plain one, so the decoder has to put the passes back into row order.
    const Bytes rgb8 = {1, 2, 3, 4, 5, 6, 250, 251, 252, 0, 128, 255};
    // Some cases traced: in grey 1, 0xB0 is 1011 0000, whose four high bits give 255, 0, 255, 255
    // while the low four only pad the row. In grey 2, 0x1B is 00 01 10 11, so 0, 85, 170, 255. In
    // grey 4, 0x5A holds 5 and 10, scaled by 17 to 85 and 170. In grey 16, 0x7FFF must give 0x7F;
    // rounding to the nearest value would give 0x80 instead.
    return {
        {"grey 1",
         Spec(4, 2, PNG_COLOR_TYPE_GRAY, 1, {0xB0, 0x40}),
         PixelFormat::I8,
         {255, 0, 255, 255, 0, 255, 0, 0}},
        {"grey 2",
         Spec(4, 2, PNG_COLOR_TYPE_GRAY, 2, {0x1B, 0xE4}),
         PixelFormat::I8,
         {0, 85, 170, 255, 255, 170, 85, 0}},
        {"grey 4",
         Spec(4, 2, PNG_COLOR_TYPE_GRAY, 4, {0x0F, 0x5A, 0x31, 0xC8}),
         PixelFormat::I8,
         {0, 255, 85, 170, 51, 17, 204, 136}},
        {"grey 8",
         Spec(4, 2, PNG_COLOR_TYPE_GRAY, 8, {0, 64, 128, 255, 1, 2, 3, 4}),
         PixelFormat::I8,
         {0, 64, 128, 255, 1, 2, 3, 4}},
        {"grey 16",
         Spec(4, 2, PNG_COLOR_TYPE_GRAY, 16,
              {0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF, 0x00, 0x01, 0x80, 0x00, 0x7F, 0xFF, 0x01, 0x00, 0xFE,
               0xFF}),
         PixelFormat::I8,
         {0x12, 0xAB, 0xFF, 0x00, 0x80, 0x7F, 0x01, 0xFE}},
        {"grey+alpha 8",
         Spec(2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 255, 20, 128, 30, 0, 40, 1}),
         PixelFormat::RGBA8888,
         {10, 10, 10, 255, 20, 20, 20, 128, 30, 30, 30, 0, 40, 40, 40, 1}},
        {"grey+alpha 16",
         Spec(2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 16,
              {0x12, 0x34, 0xFF, 0x00, 0xAB, 0xCD, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF, 0x7F, 0x7F, 0x01,
               0x01}),
         PixelFormat::RGBA8888,
         {0x12, 0x12, 0x12, 0xFF, 0xAB, 0xAB, 0xAB, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x7F, 0x7F, 0x7F, 0x01}},
        {"grey 8 with tRNS",
         withTransparent(Spec(2, 2, PNG_COLOR_TYPE_GRAY, 8, {64, 65, 0, 64}), {64, 0, 0}),
         PixelFormat::RGBA8888,
         {64, 64, 64, 0, 65, 65, 65, 255, 0, 0, 0, 255, 64, 64, 64, 0}},
        {"rgb 8", Spec(2, 2, PNG_COLOR_TYPE_RGB, 8, rgb8), PixelFormat::RGB888, rgb8},
        {"rgb 8 interlaced", interlaced(Spec(2, 2, PNG_COLOR_TYPE_RGB, 8, rgb8)), PixelFormat::RGB888, rgb8},
        {"rgb 16",
         Spec(2, 2, PNG_COLOR_TYPE_RGB, 16,
              {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80,
               0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0}),
         PixelFormat::RGB888,
         {0x10, 0x30, 0x50, 0xFF, 0x00, 0x80, 0x01, 0x03, 0x05, 0xA0, 0xC0, 0xE0}},
        {"rgb 8 with tRNS",
         withTransparent(Spec(2, 2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 1, 2, 4, 0, 0, 0, 1, 2, 3}), {1, 2, 3}),
         PixelFormat::RGBA8888,
         {1, 2, 3, 0, 1, 2, 4, 255, 0, 0, 0, 255, 1, 2, 3, 0}},
        {"rgba 8",
         Spec(2, 2, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 255, 254, 253, 0}),
         PixelFormat::RGBA8888,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 255, 254, 253, 0}},
        {"rgba 16",
         Spec(2, 2, PNG_COLOR_TYPE_RGBA, 16,
              {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB,
               0xCC, 0xDD, 0xEE, 0xFF, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
               0x07, 0x08, 0xF0, 0x0F, 0xE0, 0x0E, 0xD0, 0x0D, 0xC0, 0x0C}),
         PixelFormat::RGBA8888,
         {0x11, 0x33, 0x55, 0x77, 0x99, 0xBB, 0xDD, 0xFF, 0x01, 0x03, 0x05, 0x07, 0xF0, 0xE0, 0xD0, 0xC0}},
    };
}

// Palette entry i is (i, 255 - i, 7i mod 256); with tRNS entry 0 is clear, 1 half clear, the rest opaque.
Bytes PaletteColour(int index, bool withAlpha) {
    // Entry 100 is (100, 155, 188), as 700 mod 256 is 188. The index must lie in 0 to 255 for 255
    // - index to fit a byte.
    Bytes colour = {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index),
                    static_cast<std::uint8_t>(index * 7 % 256)};
    // These values have to agree with the paletteAlpha that PaletteCase writes into the file.
    if (withAlpha) colour.push_back(index == 0 ? 0 : index == 1 ? 128 : 255);
    return colour;
}

// Makes a 4x2 palette picture and its expected pixels. The caller gives the pixels twice, packed
// as in the file and as plain indices, and the two must describe the same picture. The colours on
// both sides come from PaletteColour, so file and expectation cannot drift apart.
PngCase PaletteCase(const char* name, int depth, Bytes packed, const std::vector<int>& indices,
                    bool withAlpha) {
    PngCase c{name,
              Spec(4, 2, PNG_COLOR_TYPE_PALETTE, depth, std::move(packed)),
              withAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888,
              {}};
    // The palette is filled to 2^depth entries, 2 for depth 1 and 256 for depth 8, so that no
    // index a pixel can hold lies outside it.
    for (int i = 0; i < (1 << depth); ++i) {
        const Bytes colour = PaletteColour(i, false);
        c.spec.palette.insert(c.spec.palette.end(), colour.begin(), colour.end());
    }
    // Alpha is given for the first two entries alone. PNG lets the tRNS chunk be shorter than the
    // palette and treats the entries it leaves out as opaque, which is why index 2 and up expect
    // 255.
    if (withAlpha) c.spec.paletteAlpha = {0, 128};
    for (int index : indices) {
        const Bytes colour = PaletteColour(index, withAlpha);
        c.expected.insert(c.expected.end(), colour.begin(), colour.end());
    }
    return c;
}

std::vector<PngCase> PaletteCases() {
    std::vector<PngCase> cases;
    // Each depth runs without and with transparency on the same pixels. At depth 1, 0x90 is 1001
    // and padding, giving indices 1, 0, 0, 1; at depth 2, 0xF1 is 11 11 00 01, giving 3, 3, 0, 1;
    // at depth 4, 0x91 is 9 then 1. At depth 8 a byte is an index, so both lists are equal.
    for (bool alpha : {false, true}) {
        cases.push_back(PaletteCase(alpha ? "palette 1 tRNS" : "palette 1", 1, {0x90, 0x60},
                                    {1, 0, 0, 1, 0, 1, 1, 0}, alpha));
        cases.push_back(PaletteCase(alpha ? "palette 2 tRNS" : "palette 2", 2, {0x1B, 0xF1},
                                    {0, 1, 2, 3, 3, 3, 0, 1}, alpha));
        cases.push_back(PaletteCase(alpha ? "palette 4 tRNS" : "palette 4", 4, {0x0F, 0x78, 0x91, 0xE2},
                                    {0, 15, 7, 8, 9, 1, 14, 2}, alpha));
        cases.push_back(PaletteCase(alpha ? "palette 8 tRNS" : "palette 8", 8,
                                    {0, 100, 200, 255, 17, 34, 1, 68}, {0, 100, 200, 255, 17, 34, 1, 68},
                                    alpha));
    }
    return cases;
}

class PixmapPng : public PixmapFileTest {
  protected:
    // A failed load leaves this function but not the caller's loop, so the remaining cases still
    // run. The trace adds the case name to each failure reported from here.
    void ExpectDecodes(const PngCase& c) {
        SCOPED_TRACE(c.name);
        auto pixmap = LoadBytes(testsupport::EncodePng(c.spec));
        ASSERT_NE(pixmap, nullptr);
        EXPECT_EQ(pixmap->Width(), c.spec.width);
        EXPECT_EQ(pixmap->Height(), c.spec.height);
        EXPECT_EQ(pixmap->Format(), c.format);
        // Rows must follow one another without padding: a 4 pixel wide RGB888 picture has a pitch
        // of 12, not a rounded 16.
        EXPECT_EQ(pixmap->Pitch(), c.spec.width * platform::BytesPerPixel(c.format));
        EXPECT_EQ(PackedPixels(*pixmap), c.expected);
    }
};

TEST_F(PixmapPng, GreyAndColourTypesDecodeToEightBitChannels) {
    for (const PngCase& c : GreyAndColourCases()) ExpectDecodes(c);
}

TEST_F(PixmapPng, PalettesExpandAndTheirTransparencyBecomesAlpha) {
    for (const PngCase& c : PaletteCases()) ExpectDecodes(c);
}

}  // namespace
