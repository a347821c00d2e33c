/*
 * Checks the in-memory pixmap: creation, format conversion, windows, resizing and colour masking.
 * Most tests build a tiny picture with Make or Grid, apply one operation and compare whole rows
 * through Row. Windows share the pixels and pitch of their parent, while Convert gives a picture
 * with its own storage. Several tests therefore chain operations on a window, to show that rows
 * are stepped by the pitch and not by the width.
 */
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::PixelFormat;
using platform::Pixmap;
using Bytes = std::vector<std::uint8_t>;

// Copies all rows at once, which works because a created pixmap has no gaps between rows. The size
// must be one Create accepts, and pixels must hold no more than width * height * bytes per pixel.
std::shared_ptr<Pixmap> Make(int width, int height, PixelFormat format, const Bytes& pixels) {
    auto pixmap = Pixmap::Create(width, height, format);
    std::memcpy(pixmap->Pixels(), pixels.data(), pixels.size());
    return pixmap;
}

// The end pointer is one pixel past the last, so the row has width * bytes per pixel bytes. For a
// window this leaves out the parent's pixels that follow in memory.
Bytes Row(const Pixmap& pixmap, int y) {
    return Bytes(pixmap.PixelPtr(0, y), pixmap.PixelPtr(pixmap.Width(), y));
}

TEST(Pixmap, CreateGivesZeroedPixelsWithAPackedPitch) {
    const std::pair<PixelFormat, int> formats[] = {{PixelFormat::A8, 1},       {PixelFormat::I8, 1},
                                                   {PixelFormat::RGB888, 3},   {PixelFormat::BGR888, 3},
                                                   {PixelFormat::RGBA8888, 4}, {PixelFormat::BGRA8888, 4}};
    for (auto [format, bytes] : formats) {
        auto pixmap = Pixmap::Create(5, 3, format);
        ASSERT_NE(pixmap, nullptr);
        EXPECT_EQ(platform::BytesPerPixel(format), bytes);
        EXPECT_EQ(pixmap->Width(), 5);
        EXPECT_EQ(pixmap->Height(), 3);
        EXPECT_EQ(pixmap->Pitch(), 5 * bytes);
        // The last pixel of the picture: for RGB888 it lies at 2 * 15 + 12 = 42 of 45 bytes.
        EXPECT_EQ(pixmap->PixelPtr(4, 2), pixmap->Pixels() + 2 * 5 * bytes + 4 * bytes);
        EXPECT_EQ(Row(*pixmap, 2), Bytes(5 * bytes, 0));
    }
}

TEST(Pixmap, CreateRefusesNegativeAndImpossibleSizes) {
    EXPECT_EQ(Pixmap::Create(-1, 4, PixelFormat::RGBA8888), nullptr);
    EXPECT_EQ(Pixmap::Create(4, -1, PixelFormat::RGBA8888), nullptr);
    // 65536 * 65536 is 2^32 pixels, which wraps to 0 in 32 bits. Size arithmetic that narrow would
    // take this for an empty picture and accept it.
    EXPECT_EQ(Pixmap::Create(65536, 65536, PixelFormat::RGBA8888), nullptr);
    // An empty pixmap is a valid object, distinct from a refused size, and its pixel pointer is
    // not null either.
    auto empty = Pixmap::Create(0, 0, PixelFormat::RGB888);
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty->Pixels(), nullptr);
}

// One pixel in the byte order of its own format, and the bytes it must turn into.
struct ConvertCase {
    PixelFormat from;
    Bytes pixel;
    PixelFormat to;
    Bytes expected;
};

TEST(Pixmap, ConvertMapsEveryChannel) {
    // A format without alpha converts as opaque, and A8, having no colour, becomes white with its
    // value as alpha. Dropping alpha leaves the colour unscaled: {10, 20, 30, 40} becomes {10, 20,
    // 30}. Luma ignores alpha too, and as its weights add up to 1, a grey of 100 stays 100.
    const ConvertCase cases[] = {
        {PixelFormat::A8, {77}, PixelFormat::RGBA8888, {255, 255, 255, 77}},
        {PixelFormat::I8, {9}, PixelFormat::RGBA8888, {9, 9, 9, 255}},
        {PixelFormat::RGB888, {1, 2, 3}, PixelFormat::RGBA8888, {1, 2, 3, 255}},
        {PixelFormat::BGR888, {1, 2, 3}, PixelFormat::RGBA8888, {3, 2, 1, 255}},
        {PixelFormat::BGRA8888, {1, 2, 3, 4}, PixelFormat::RGBA8888, {3, 2, 1, 4}},
        {PixelFormat::RGBA8888, {10, 20, 30, 40}, PixelFormat::RGBA8888, {10, 20, 30, 40}},
        {PixelFormat::RGBA8888, {10, 20, 30, 40}, PixelFormat::BGRA8888, {30, 20, 10, 40}},
        {PixelFormat::RGBA8888, {10, 20, 30, 40}, PixelFormat::RGB888, {10, 20, 30}},
        {PixelFormat::RGBA8888, {10, 20, 30, 40}, PixelFormat::BGR888, {30, 20, 10}},
        {PixelFormat::RGBA8888, {10, 20, 30, 40}, PixelFormat::A8, {40}},
        {PixelFormat::RGB888, {1, 2, 3}, PixelFormat::A8, {255}},
        // Luma 0.299 r + 0.587 g + 0.114 b, rounded: 255 * 0.299 = 76.2.
        {PixelFormat::RGBA8888, {255, 0, 0, 9}, PixelFormat::I8, {76}},
        {PixelFormat::BGR888, {100, 100, 100}, PixelFormat::I8, {100}},
    };
    for (const ConvertCase& c : cases) {
        auto converted = Make(1, 1, c.from, c.pixel)->Convert(c.to);
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->Format(), c.to);
        EXPECT_EQ(Row(*converted, 0), c.expected)
            << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
    }
}

TEST(Pixmap, ConvertGivesAnIndependentCopy) {
    auto source = Make(1, 1, PixelFormat::RGBA8888, {1, 2, 3, 4});
    // Converting to the format the source already has must still copy, or the write below would
    // show in the source.
    auto copy = source->Convert(PixelFormat::RGBA8888);
    copy->Pixels()[0] = 99;
    EXPECT_EQ(source->Pixels()[0], 1);
}

// 4x3 RGB: pixel (x, y) is (10x, 10y, 7).
std::shared_ptr<Pixmap> Grid() {
    auto pixmap = Pixmap::Create(4, 3, PixelFormat::RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = pixmap->PixelPtr(x, y);
            p[0] = static_cast<std::uint8_t>(10 * x), p[1] = static_cast<std::uint8_t>(10 * y), p[2] = 7;
        }
    return pixmap;
}

TEST(Pixmap, WindowSharesPixelsAndPitch) {
    auto parent = Grid();
    auto window = parent->Window(1, 1, 2, 2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 2);
    EXPECT_EQ(window->Height(), 2);
    // The window's own rows take 6 bytes, yet its pitch stays the parent's 12, as the next row
    // lies that far on in the shared memory.
    EXPECT_EQ(window->Pitch(), parent->Pitch());
    EXPECT_EQ(window->Format(), PixelFormat::RGB888);
    // Row 1 of the window is row 2 of the parent, from x = 1 to 2.
    EXPECT_EQ(Row(*window, 1), (Bytes{10, 20, 7, 20, 20, 7}));
    window->PixelPtr(0, 0)[2] = 99;
    EXPECT_EQ(parent->PixelPtr(1, 1)[2], 99);
}

TEST(Pixmap, WindowOutlivesItsParentHandle) {
    auto parent = Grid();
    auto window = parent->Window(3, 2, 1, 1);
    // The window has to keep the shared pixels alive by itself once the parent's handle is gone.
    parent.reset();
    EXPECT_EQ(Row(*window, 0), (Bytes{30, 20, 7}));
}

TEST(Pixmap, WindowIsClippedToThePixmap) {
    auto parent = Grid();
    struct Case {
        int x, y, w, h, width, height;
    };
    // Each axis is clipped on its own, and the result is never null. {-2, -1, 3, 3} covers x from
    // -2 to 0 and y from -1 to 1, leaving 1 by 2. {4, 0, 2, 2} starts at the right edge, so its
    // width is 0 while its height stays 2. A negative width counts as none. With INT32_MAX for
    // both x and width, their sum does not fit 32 bits, so the clipping must not overflow.
    const Case cases[] = {{3, 1, 5, 5, 1, 2},      {-2, -1, 3, 3, 1, 2}, {4, 0, 2, 2, 0, 2},
                          {0, 0, -3, 2, 0, 2},     {10, 10, 2, 2, 0, 0}, {INT32_MAX, 0, INT32_MAX, 1, 0, 1},
                          {-5, -5, 100, 100, 4, 3}};
    for (const Case& c : cases) {
        auto window = parent->Window(c.x, c.y, c.w, c.h);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Width(), c.width) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(window->Height(), c.height) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    // Clipping on the left or top moves the window's origin to the parent's first pixel.
    EXPECT_EQ(parent->Window(-2, -1, 3, 3)->Pixels(), parent->PixelPtr(0, 0));
}

TEST(Pixmap, ConvertOfAWindowReadsOnlyTheWindow) {
    // The result has a packed pitch of its own, 2 * 4 = 8, though the window it was read from has
    // the parent's 12.
    auto window = Grid()->Window(2, 1, 2, 2)->Convert(PixelFormat::RGBA8888);
    EXPECT_EQ(window->Pitch(), 8);
    EXPECT_EQ(Row(*window, 0), (Bytes{20, 10, 7, 255, 30, 10, 7, 255}));
    EXPECT_EQ(Row(*window, 1), (Bytes{20, 20, 7, 255, 30, 20, 7, 255}));
}

TEST(Pixmap, ResizeHalvingAveragesEachBlock) {
    // Each channel is averaged separately: 100 / 4 = 25, 200 / 4 = 50, 40 / 4 = 10. Colour is not
    // weighted by alpha, so the three clear pixels count as much as the opaque one.
    auto source = Make(2, 2, PixelFormat::RGBA8888, {0, 0, 0, 0, 100, 0, 0, 0, 0, 200, 0, 0, 0, 0, 40, 255});
    auto half = source->Resize(1, 1);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Format(), PixelFormat::RGBA8888);
    EXPECT_EQ(Row(*half, 0), (Bytes{25, 50, 10, 64}));  // 255 / 4 = 63.75
}

TEST(Pixmap, ResizeStretchingInterpolatesBetweenPixelCentres) {
    // Target centres 0.5, 1.5, 2.5, 3.5 land on source positions -0.25, 0.25, 0.75, 1.25 (clamped at the
    // ends).
    auto wide = Make(2, 1, PixelFormat::I8, {0, 100})->Resize(4, 1);
    // Position -0.25 clamps to the first pixel and 1.25 to the last; 0.25 gives 0.75 * 0 + 0.25 *
    // 100 = 25.
    EXPECT_EQ(Row(*wide, 0), (Bytes{0, 25, 75, 100}));
    auto flat = Make(1, 1, PixelFormat::BGR888, {5, 6, 7})->Resize(3, 2);
    EXPECT_EQ(Row(*flat, 0), (Bytes{5, 6, 7, 5, 6, 7, 5, 6, 7}));
    EXPECT_EQ(Row(*flat, 1), Row(*flat, 0));
}

TEST(Pixmap, ResizeOfAWindowAndOfNothing) {
    // Keeping the size leaves the values alone, so row 2 shows that the source rows are found by
    // the parent's pitch.
    auto window = Grid()->Window(3, 0, 1, 3)->Resize(1, 3);
    EXPECT_EQ(Row(*window, 2), (Bytes{30, 20, 7}));
    // With no source pixel to sample, the target still gets its full size and stays zero.
    auto fromEmpty = Pixmap::Create(0, 0, PixelFormat::RGBA8888)->Resize(2, 2);
    ASSERT_NE(fromEmpty, nullptr);
    EXPECT_EQ(Row(*fromEmpty, 1), Bytes(8, 0));
    EXPECT_EQ(Grid()->Resize(-1, 2), nullptr);
}

TEST(Pixmap, MaskColorClearsExactMatchesAndMakesTheRestOpaque) {
    // The second pixel differs from the mask by 1 in blue and must survive, as matching has no
    // tolerance.
    auto rgb = Make(4, 1, PixelFormat::RGB888, {0, 0, 0, 0, 0, 1, 255, 0, 0, 0, 0, 0});
    auto masked = rgb->MaskColor(0x000000);
    EXPECT_EQ(masked->Format(), PixelFormat::RGBA8888);
    EXPECT_EQ(Row(*masked, 0), (Bytes{0, 0, 0, 0, 0, 0, 1, 255, 255, 0, 0, 255, 0, 0, 0, 0}));
    // The alpha of 7 plays no part in matching and is replaced in both outcomes, by 0 or 255. The
    // mask is read as 0xRRGGBB, so 0x010203 matches red 1, green 2, blue 3.
    auto rgba = Make(2, 1, PixelFormat::RGBA8888, {255, 0, 0, 7, 1, 2, 3, 7});
    EXPECT_EQ(Row(*rgba->MaskColor(0xFF0000), 0), (Bytes{255, 0, 0, 0, 1, 2, 3, 255}));
    EXPECT_EQ(Row(*rgba->MaskColor(0x010203), 0), (Bytes{255, 0, 0, 255, 1, 2, 3, 0}));
}

}  // namespace
