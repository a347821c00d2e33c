/*
 * Decodes the PNG files of the application folder with libpng and checks their sizes, their alpha
 * and the colours of chosen pixels. The tests share Decode, which turns a file into RGBA whatever
 * its stored format, and read single pixels through Decoded::At. The splash and shade tests check
 * absolute sizes and colours. The theme tests first check that an image divides into its grid,
 * then look inside the cells, so their pixel positions follow from the cell sizes.
 */
#include "tests/tools/DataFiles.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace toolstest {
namespace {

// One decoded image, four bytes a pixel, rows from the top without gaps. Width and height stay 0
// unless ok is set.
struct Decoded {
    bool ok = false;
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;

    // No range check: x and y must lie inside a decoded image. In one 256 wide, pixel (1, 2)
    // starts at byte (2 * 256 + 1) * 4 = 2052.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Reads in two steps: the first call fills in the size and stored format, the second converts the
// pixels into the buffer sized between them. A failure in either returns with ok still false.
Decoded Decode(const std::string& file) {
    Decoded d;
    png_image image;
    // libpng expects the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, AppFile(file).c_str())) return d;
    // Must come before the next assignment, which replaces the stored format with the wanted one;
    // after that the alpha flag would be set for any file.
    d.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    d.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows, which the offsets in At rely on.
    if (!png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr)) return d;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    d.ok = true;
    return d;
}

TEST(SplashImages, EachHasItsScreenSizeAndShowsTheGoldTitle) {
    const int sizes[4][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    for (const auto& s : sizes) {
        const std::string file = "splash" + std::to_string(s[0]) + "x" + std::to_string(s[1]) + ".png";
        const Decoded d = Decode(file);
        ASSERT_TRUE(d.ok) << file;
        EXPECT_EQ(d.width, s[0]);
        EXPECT_EQ(d.height, s[1]);
        EXPECT_FALSE(d.hasAlpha) << file;
        // Somewhere on the title's row band there is the game's gold (197, 146, 58).
        bool gold = false;
        // The band scales with the height in whole numbers: for 480 rows it runs from row 86 to
        // row 147. Both loops stop at the first match.
        for (int y = s[1] * 18 / 100; y < s[1] * 31 / 100 && !gold; ++y)
            for (int x = 0; x < s[0] && !gold; ++x) {
                const uint8_t* p = d.At(x, y);
                gold = p[0] == 197 && p[1] == 146 && p[2] == 58;
            }
        EXPECT_TRUE(gold) << file;
        // The top starts dark green, the bottom ends black.
        EXPECT_EQ(d.At(0, 0)[1], 61) << file;
        EXPECT_EQ(d.At(s[0] / 2, s[1] - 1)[1], 0) << file;
    }
}

// The probes keep clear of the band edges: 70 / 128 = 0.55 and 90 / 128 = 0.70 lie on either side
// of 0.62, 100 / 128 = 0.78 and 120 / 128 = 0.94 on either side of 0.88. The corner (0, 0) is at
// about 1.41.
TEST(ShadeRamps, AreGreyBandsByDistanceFromTheCentre) {
    const Decoded multiply = Decode("images/shade1.png");
    ASSERT_TRUE(multiply.ok);
    EXPECT_EQ(multiply.width, 256);
    EXPECT_EQ(multiply.height, 256);
    EXPECT_FALSE(multiply.hasAlpha);
    struct Probe {
        int x, y, value;
    };
    // s = distance / 128: 255 below 0.62, 190 below 0.88, 128 beyond and in the corners.
    for (const Probe& p : {Probe{128, 128, 255}, Probe{128 + 70, 128, 255}, Probe{128 + 90, 128, 190},
                           Probe{128, 128 - 100, 190}, Probe{128 + 120, 128, 128}, Probe{0, 0, 128}, Probe{255, 255, 128}}) {
        const uint8_t* px = multiply.At(p.x, p.y);
        EXPECT_EQ(px[0], p.value) << p.x << "," << p.y;
        EXPECT_EQ(px[1], p.value);
        EXPECT_EQ(px[2], p.value);
    }
    const Decoded add = Decode("images/shade2.png");
    ASSERT_TRUE(add.ok);
    EXPECT_EQ(add.width, 256);
    EXPECT_EQ(add.height, 256);
    // The second ramp is a small spot: still 56 at 18 pixels from the centre, already 0 at 30.
    // Only red is compared.
    EXPECT_EQ(add.At(128, 128)[0], 56);
    EXPECT_EQ(add.At(128 + 18, 128)[0], 56);
    EXPECT_EQ(add.At(128 + 30, 128)[0], 0);
    EXPECT_EQ(add.At(0, 0)[0], 0);
}

struct ThemeImageCase {
    const char* file;
    int columns, rows;
};

// The grid each image is cut into, in cells. A 24 by 120 button in 3 columns and 15 rows has 8 by
// 8 cells, and three rows of them make one 24 pixel frame set, so it holds five sets.
const ThemeImageCase themeImages[] = {
    {"window_frame.png", 3, 9},       {"window_captionbuttons.png", 4, 3}, {"button.png", 3, 15},
    {"textbox.png", 3, 6},            {"picturebox.png", 3, 6},            {"tickbox.png", 1, 8},
    {"radiobox.png", 1, 8},           {"hscrollbar_buttons.png", 4, 2},    {"hscrollbar_bar.png", 14, 1},
    {"vscrollbar_buttons.png", 4, 2}, {"vscrollbar_bar.png", 1, 14},       {"listbox.png", 3, 6},
    {"listbox_bar.png", 1, 4},        {"combobox.png", 4, 1},              {"groupbox.png", 3, 6},
    {"spinner.png", 4, 2},            {"tabgroup_tab.png", 9, 1},          {"tabgroup_frame.png", 3, 6},
    {"tabgroup_buttons.png", 4, 2},   {"progressbar_back.png", 3, 6},      {"progressbar_front.png", 2, 1},
};

TEST(ThemeImages, EachDecodesAsRgbaAndItsSizeDividesByItsGrid) {
    for (const ThemeImageCase& c : themeImages) {
        const Decoded d = Decode(std::string("theme/") + c.file);
        ASSERT_TRUE(d.ok) << c.file;
        EXPECT_TRUE(d.hasAlpha) << c.file;
        // A width of 0 would pass the remainder check below.
        EXPECT_GT(d.width, 0);
        EXPECT_EQ(d.width % c.columns, 0) << c.file;
        EXPECT_EQ(d.height % c.rows, 0) << c.file;
    }
}

// Whole image sizes stand for cell sizes through the grid: the text box, 12 by 24 in 3 by 6, has 4
// pixel cells, and the window frame, 60 by 180 in 3 by 9, has 20 pixel ones.
TEST(ThemeImages, CellSizesAreTheInsetsTheWidgetsUse) {
    struct Size {
        const char* file;
        int width, height;
    };
    // The text box and list box take their text inset from the cell size; the window's caption bar
    // is one cell high.
    for (const Size& s : {Size{"window_frame.png", 60, 180}, Size{"window_captionbuttons.png", 64, 48}, Size{"button.png", 24, 120},
                          Size{"textbox.png", 12, 24}, Size{"picturebox.png", 12, 24}, Size{"tickbox.png", 16, 128},
                          Size{"radiobox.png", 16, 128}, Size{"hscrollbar_buttons.png", 64, 32}, Size{"listbox.png", 12, 24}}) {
        // A failed decode leaves both sizes 0, so it fails the comparisons without a check of ok.
        const Decoded d = Decode(std::string("theme/") + s.file);
        EXPECT_EQ(d.width, s.width) << s.file;
        EXPECT_EQ(d.height, s.height) << s.file;
    }
}

TEST(ThemeImages, FramesHaveTransparentRoundedCornersAndGoldRims) {
    const Decoded button = Decode("theme/button.png");
    ASSERT_TRUE(button.ok);
    for (int set = 0; set < 5; ++set) {
        // Frame sets are stacked 24 rows apart, so set 4 starts at row 96.
        const int top = set * 24;
        EXPECT_EQ(button.At(0, top)[3], 0) << "set " << set;        // rounded corner
        EXPECT_EQ(button.At(23, top + 23)[3], 0) << "set " << set;
        EXPECT_EQ(button.At(12, top + 12)[3], 255) << "set " << set;  // opaque face
    }
    const uint8_t* rim = button.At(12, 0);  // the normal button's top rim
    EXPECT_EQ(rim[0], 197);
    EXPECT_EQ(rim[1], 146);
    EXPECT_EQ(rim[2], 58);
    const uint8_t* face = button.At(12, 12);  // light, under the toolkit's black default text
    EXPECT_EQ(face[0], 238);
    EXPECT_EQ(face[1], 228);
    EXPECT_EQ(face[2], 196);
}

TEST(ThemeImages, ArrowButtonsShowTheirArrowsInGold) {
    for (const char* file : {"theme/hscrollbar_buttons.png", "theme/vscrollbar_buttons.png", "theme/spinner.png"}) {
        const Decoded d = Decode(file);
        ASSERT_TRUE(d.ok) << file;
        // The normal column of both rows: the arrow covers the cell's centre, the face lies beside it.
        for (int row = 0; row < 2; ++row) {
            // Cells are 16 pixels square here, so row 1 is probed at (8, 24) for the arrow and at
            // (3, 27) for the face.
            const uint8_t* mark = d.At(8, row * 16 + 8);
            EXPECT_EQ(mark[0], 197) << file << " row " << row;
            EXPECT_EQ(mark[1], 146) << file << " row " << row;
            const uint8_t* face = d.At(3, row * 16 + 11);
            EXPECT_EQ(face[1], 61) << file << " row " << row;
        }
    }
}

TEST(ThemeImages, StretchedEdgesAreUniformAlongTheirStretch) {
    // The middle column of a frame set is stretched sideways, the middle row up and down: any
    // variation along them would show as smears.
    const Decoded button = Decode("theme/button.png");
    ASSERT_TRUE(button.ok);
    // Columns 8 to 15 are the middle cells. Comparing each with column 8 is enough to make them
    // all equal, alpha included.
    for (int y = 0; y < 120; ++y)
        for (int x = 9; x < 16; ++x) ASSERT_EQ(std::memcmp(button.At(8, y), button.At(x, y), 4), 0) << x << "," << y;
    // The same for the middle row of each set: in set 2, rows 57 to 63 must match row 56 across
    // the full width.
    for (int set = 0; set < 5; ++set)
        for (int y = set * 24 + 9; y < set * 24 + 16; ++y)
            for (int x = 0; x < 24; ++x) ASSERT_EQ(std::memcmp(button.At(x, set * 24 + 8), button.At(x, y), 4), 0) << x << "," << y;
}

}  // namespace
}  // namespace toolstest
