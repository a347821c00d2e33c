/*
 * Encodes small pictures of flat 8x8 blocks as JPEG, loads them through the fixture's LoadBytes
 * and compares each decoded pixel with the colour its block was given. Blocks paints the source
 * and ExpectBlocks checks the result with the same block arithmetic, so one colour table serves
 * both ends. Comparison allows a small tolerance because JPEG does not keep exact values.
 */
#include <cstdlib>

#include "tests/platform/PixmapFileTest.h"

namespace {

using platform::PixelFormat;

// Flat 8x8 blocks code to their DC terms alone, so only colour conversion and rounding move a value.
constexpr int tolerance = 4;

// A picture of 8x8 blocks, `colours` giving each block's channels left to right, top to bottom.
std::vector<std::uint8_t> Blocks(int blocksWide, int blocksHigh, int channels,
                                 const std::vector<std::vector<int>>& colours) {
    std::vector<std::uint8_t> pixels;
    // In a picture two blocks wide, pixel (9, 3) falls in block 0 * 2 + 1 = 1 and pixel (3, 9) in
    // block 1 * 2 + 0 = 2.
    for (int y = 0; y < 8 * blocksHigh; ++y)
        for (int x = 0; x < 8 * blocksWide; ++x)
            for (int c = 0; c < channels; ++c)
                pixels.push_back(static_cast<std::uint8_t>(colours[(y / 8) * blocksWide + x / 8][c]));
    return pixels;
}

class PixmapJpeg : public PixmapFileTest {
  protected:
    // Needs an entry in colours for each block the pixmap covers, with at least as many channels
    // as its format has bytes per pixel. The assertion leaves at the first bad channel, so a wrong
    // block gives one message and not hundreds.
    void ExpectBlocks(const platform::Pixmap& pixmap, int blocksWide,
                      const std::vector<std::vector<int>>& colours) {
        const int channels = platform::BytesPerPixel(pixmap.Format());
        for (int y = 0; y < pixmap.Height(); ++y)
            for (int x = 0; x < pixmap.Width(); ++x)
                for (int c = 0; c < channels; ++c) {
                    const int want = colours[(y / 8) * blocksWide + x / 8][c];
                    ASSERT_LE(std::abs(pixmap.PixelPtr(x, y)[c] - want), tolerance)
                        << "pixel " << x << "," << y << " channel " << c;
                }
    }
};

TEST_F(PixmapJpeg, ColourFileDecodesToRgb) {
    const std::vector<std::vector<int>> colours = {
        {200, 30, 40}, {20, 180, 60}, {30, 40, 220}, {128, 128, 128}};
    auto pixmap = LoadBytes(testsupport::EncodeJpeg(16, 16, 3, Blocks(2, 2, 3, colours), 95));
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(pixmap->Width(), 16);
    EXPECT_EQ(pixmap->Height(), 16);
    EXPECT_EQ(pixmap->Format(), PixelFormat::RGB888);
    EXPECT_EQ(pixmap->Pitch(), 48);
    ExpectBlocks(*pixmap, 2, colours);
}

TEST_F(PixmapJpeg, GreyFileDecodesToIntensity) {
    const std::vector<std::vector<int>> colours = {{40}, {220}, {128}};
    auto pixmap = LoadBytes(testsupport::EncodeJpeg(24, 8, 1, Blocks(3, 1, 1, colours), 95));
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(pixmap->Width(), 24);
    EXPECT_EQ(pixmap->Height(), 8);
    EXPECT_EQ(pixmap->Format(), PixelFormat::I8);
    ExpectBlocks(*pixmap, 3, colours);
}

}  // namespace
