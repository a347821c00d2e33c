/*
 * Checks loading TrueType fonts and the metrics and glyph atlas they produce. Most tests load a
 * face at a pixel size with style flags, then compare widths, heights, glyph boxes or whole
 * atlases between fonts instead of against fixed numbers. Loading reports failure with a null
 * pointer, so results are asserted before they are used. The faces come from absolute system
 * paths, so DejaVu Sans and its bold face must be installed there.
 */
#include "platform/ImageFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DefaultFont.h"
#include "platform/Log.h"
#include "tests/support/TempAppFolder.h"

namespace {

const std::string dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string dejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST(ImageFont, TheGameSizesOfTheBoldFaceHaveStableMetricsGrowingWithSize) {
    const int sizes[] = {12, 18, 20, 24, 28, 36};
    const std::string text = "1 PLAYER";
    // Starting from 0 means that the first size must already give a positive width and height.
    int lastWidth = 0, lastHeight = 0;
    for (int size : sizes) {
        auto font = platform::LoadImageFont(dejaVuSansBold, size, platform::FontSmooth);
        // A second, separate load must give the same metrics, so layouts do not depend on which
        // load produced the font.
        auto again = platform::LoadImageFont(dejaVuSansBold, size, platform::FontSmooth);
        ASSERT_NE(font, nullptr) << size;
        ASSERT_NE(again, nullptr) << size;
        const int width = font->TextWidth(text), height = font->Height();
        EXPECT_EQ(again->TextWidth(text), width) << size;
        EXPECT_EQ(again->Height(), height) << size;
        // Measuring must not change the font, so a repeated call gives the same width.
        EXPECT_EQ(font->TextWidth(text), width) << "measured twice, " << size;
        EXPECT_GT(width, lastWidth) << size;
        EXPECT_GT(height, lastHeight) << size;
        EXPECT_GE(height, size) << "the line holds the em square, " << size;
        lastWidth = width;
        lastHeight = height;
    }
}

TEST(ImageFont, WidthIsTheSumOfTheAdvancesAndHeightIgnoresTheText) {
    auto font = platform::LoadImageFont(dejaVuSans, 24, 0);
    ASSERT_NE(font, nullptr);
    int sum = 0;
    // The cast keeps the code in 0 to 255, since plain char may be signed and would turn codes
    // from 128 up into negative values.
    for (char c : std::string("Pugnaro v1.01")) sum += font->GlyphFor(static_cast<unsigned char>(c)).advance;
    EXPECT_EQ(font->TextWidth("Pugnaro v1.01"), sum);
    // Holds because no kerning is applied between the letters of a pair.
    EXPECT_EQ(font->TextWidth("AB"), font->TextWidth("A") + font->TextWidth("B"));
    EXPECT_EQ(font->TextWidth(""), 0);
    // A space moves the pen but draws nothing, so it has an advance and a width of 0.
    EXPECT_GT(font->GlyphFor(' ').advance, 0);
    EXPECT_EQ(font->GlyphFor(' ').width, 0) << "a space has no ink";
    EXPECT_EQ(font->TextWidth(std::string("\x01\n\t\x1f", 4)), 0) << "codes below 32 have no glyph";
    // The height has no extra line gap in it.
    EXPECT_EQ(font->Height(), font->Ascent() + font->Descent());
}

// Bold and italic are both requested because they change the glyph shapes, which must still fit
// the line and the atlas.
TEST(ImageFont, EveryGlyphLiesInsideTheLineHeight) {
    auto font = platform::LoadImageFont(dejaVuSans, 20, platform::FontBold | platform::FontItalic);
    ASSERT_NE(font, nullptr);
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int code = 32; code < 256; ++code) {
        const auto& glyph = font->GlyphFor(static_cast<unsigned char>(code));
        // Without ink there is no box to check.
        if (glyph.width == 0) continue;
        EXPECT_GE(glyph.top, 0) << code;
        EXPECT_LE(glyph.top + glyph.height, font->Height()) << code;
        EXPECT_LE(glyph.atlasX + glyph.width, font->AtlasWidth()) << code;
        EXPECT_LE(glyph.atlasY + glyph.height, font->AtlasHeight()) << code;
    }
    // Shows that the upper half of the range has real glyphs, as the loop would also pass if it
    // skipped them all.
    EXPECT_GT(font->GlyphFor(0xC5).width, 0) << "Latin-1 capital A with ring";
}

// Bold is synthesised by widening a regular face. A face that is already bold must be left as it
// is, so its atlas is identical with and without the flag.
TEST(ImageFont, BoldWidensARegularFaceButNotABoldOne) {
    auto regular = platform::LoadImageFont(dejaVuSans, 24, 0);
    auto emboldened = platform::LoadImageFont(dejaVuSans, 24, platform::FontBold);
    auto bold = platform::LoadImageFont(dejaVuSansBold, 24, 0);
    auto boldAgain = platform::LoadImageFont(dejaVuSansBold, 24, platform::FontBold);
    ASSERT_TRUE(regular && emboldened && bold && boldAgain);
    EXPECT_GT(emboldened->TextWidth("Boxing"), regular->TextWidth("Boxing"));
    EXPECT_EQ(boldAgain->TextWidth("Boxing"), bold->TextWidth("Boxing"));
    EXPECT_EQ(boldAgain->Atlas(), bold->Atlas());
    EXPECT_EQ(emboldened->Style(), platform::FontBold);
}

// Comparing the atlases checks the glyph images as well as the metrics. It needs the installed
// file to hold the same glyphs as the embedded data.
TEST(ImageFont, TheBuiltInFontIsTheEmbeddedDejaVuSans) {
    const auto& builtIn = *platform::DefaultImageFont();
    auto fromFile = platform::LoadImageFont(dejaVuSans, platform::defaultFontPixelSize, platform::FontSmooth);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(builtIn.PixelSize(), platform::defaultFontPixelSize);
    EXPECT_EQ(builtIn.Height(), fromFile->Height());
    EXPECT_EQ(builtIn.TextWidth("The quick brown fox"), fromFile->TextWidth("The quick brown fox"));
    EXPECT_EQ(builtIn.Atlas(), fromFile->Atlas());
}

TEST(ImageFont, APathThatNamesNoFontGivesNoFont) {
    testsupport::TempAppFolder folder;
    // Long enough to be read as a file, but one repeated byte is not a font. The next line creates
    // a file with no bytes at all.
    std::ofstream("garbage.ttf", std::ios::binary) << std::string(4096, '\x5a');
    std::ofstream("empty.ttf", std::ios::binary);
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be removed before the vector
    // goes away.
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(platform::LoadImageFont("0", 12, 4), nullptr);
    EXPECT_EQ(platform::LoadImageFont("", 12, 4), nullptr);
    EXPECT_EQ(platform::LoadImageFont("missing.ttf", 12, 4), nullptr);
    EXPECT_EQ(platform::LoadImageFont("garbage.ttf", 12, 4), nullptr);
    EXPECT_EQ(platform::LoadImageFont("empty.ttf", 12, 4), nullptr);
    EXPECT_EQ(platform::LoadImageFont(folder.Path().string(), 12, 4), nullptr) << "a folder";
    // Removed ahead of the assertion, because a failing ASSERT returns from the test at once and
    // would leave the sink in place.
    platform::SetDebugSink(nullptr);
    // Each of the six failed loads logs exactly one line, so the index matches the order of the
    // calls: 0 is the path "0" and 3 is the garbage file.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find("'0'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[3].find("garbage.ttf"), std::string::npos) << lines[3];
}

// 0 and 257 lie just outside the accepted range, and 1 is its lowest valid size. The font file
// itself is good, so the null results come from the size alone.
TEST(ImageFont, SizesOutsideOneTo256PixelsGiveNoFont) {
    for (int size : {0, -12, 257, 100000})
        EXPECT_EQ(platform::LoadImageFont(dejaVuSans, size, 0), nullptr) << size;
    EXPECT_NE(platform::LoadImageFont(dejaVuSans, 1, 0), nullptr);
}

TEST(ImageFont, BackslashesInThePathReadAsSlashes) {
    std::string path = dejaVuSans;
    // Turns all separators round, including the leading one, so the path can only be found if it
    // is converted back.
    std::replace(path.begin(), path.end(), '/', '\\');
    EXPECT_NE(platform::LoadImageFont(path, 12, 0), nullptr);
}

}  // namespace
