/*
 * Draws rectangles, images and text into a real OpenGL window and compares pixels read back with
 * colours and edges worked out by hand. A table pairs each drawing function with the pixels it
 * must produce, and RunScenes resets the layer, draws and checks entry after entry. Scenes and
 * texts are run both on a clean state and after a 3D pass has left its settings behind, with the
 * same expectations. Colour, blend, origin, scale and rotation stay in force until changed, so a
 * Reset has to come before each scene.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Draw2D.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"
#include "tests/platform/Messy3DState.h"
#include "tests/platform/TestPictures.h"
#include "tests/support/GLWindowTest.h"

namespace {

using testsupport::Rgba;

// One window pixel, counted from the top left, and the colour it must have, which ExpectPixel
// compares with a tolerance of 1 per channel.
struct PixelExpectation {
    int x, y;
    int red, green, blue;
};

// The drawing function is a plain pointer, so the lambdas in the table cannot capture anything.
// That is why the grid image is reached through a file-level variable.
struct Scene {
    const char* name;
    void (*draw)();
    std::vector<PixelExpectation> pixels;
};

// Colour, alpha and blend remain set afterwards. Origin, handle, scale and rotation are taken as
// the scene has left them.
void Rect(int red, int green, int blue, float alpha, int blend, float x, float y, float w, float h) {
    platform::SetColor(red, green, blue);
    platform::SetAlpha(alpha);
    platform::SetBlend(blend);
    platform::DrawRect(x, y, w, h);
}

// The 3 x 2 grid of 16 x 12 frames (TestPictures.h): frame n in colour C[n], white marker 4 x 4 top left.
std::shared_ptr<platform::Image> grid;

// Expects the body colour of a frame, so the point must lie outside its white marker. The frame
// number must be 0 to 5.
PixelExpectation Frame(int x, int y, int frame) {
    return {x, y, testpictures::gridColours[frame].red, testpictures::gridColours[frame].green,
            testpictures::gridColours[frame].blue};
}
PixelExpectation White(int x, int y) { return {x, y, 255, 255, 255}; }
PixelExpectation Black(int x, int y) { return {x, y, 0, 0, 0}; }

// Reset leaves alpha blending on, so the image scenes choose solid drawing for themselves.
void Solid() { platform::SetBlend(platform::BlendSolid); }

// Colours over black worked by hand: alpha a gives c * a + d * (1 - a); light gives d + c * a,
// saturating at 255; shade gives d * c / 255.
const Scene scenes[] = {
    {"alpha over another",
     [] {
         // Where the two overlap, from 50 to 109, red is 200 * 0.75 = 150 and blue is 255 * 0.25 =
         // 63.75, rounded to 64.
         Rect(200, 0, 0, 1, platform::BlendSolid, 10, 10, 100, 100);
         Rect(0, 0, 255, 0.25f, platform::BlendAlpha, 50, 50, 100, 100);
     },
     {{20, 20, 200, 0, 0},
      {60, 60, 150, 0, 64},
      {140, 140, 0, 0, 64},
      {160, 160, 0, 0, 0},
      {109, 109, 150, 0, 64}}},
    {"light adds and saturates",
     [] {
         // Overlap of the first pair: 100 + 50 = 150, 50 + 50 = 100 and 0 + 50 = 50. In the second
         // pair each channel reaches 255 or more and stays at 255.
         Rect(100, 50, 0, 1, platform::BlendSolid, 10, 10, 100, 100);
         Rect(100, 100, 100, 0.5f, platform::BlendLight, 50, 10, 100, 100);
         Rect(200, 200, 200, 1, platform::BlendSolid, 300, 10, 50, 50);
         Rect(255, 100, 55, 1, platform::BlendLight, 300, 10, 50, 50);
     },
     {{20, 20, 100, 50, 0}, {60, 20, 150, 100, 50}, {140, 20, 50, 50, 50}, {320, 20, 255, 255, 255}}},
    {"shade multiplies",
     [] {
         // Overlap: 200 * 128 / 255 is about 100, 100 * 255 / 255 stays 100, and 50 * 0 is 0. Over
         // black the product is black.
         Rect(200, 100, 50, 1, platform::BlendSolid, 10, 10, 100, 100);
         Rect(128, 255, 0, 1, platform::BlendShade, 50, 10, 100, 100);
     },
     {{20, 20, 200, 100, 50}, {60, 20, 100, 100, 0}, {140, 20, 0, 0, 0}}},
    {"mask drops what is less than half opaque",
     [] {
         // Alpha decides only whether a pixel is drawn: 0.4 falls below one half and vanishes,
         // while 0.6 appears in full blue 255, not in a weakened 153.
         Rect(0, 255, 0, 0.4f, platform::BlendMask, 10, 10, 50, 50);
         Rect(0, 0, 255, 0.6f, platform::BlendMask, 100, 10, 50, 50);
     },
     {{20, 20, 0, 0, 0}, {110, 20, 0, 0, 255}}},
    {"viewport clips and the origin does not move it",
     [] {
         // The origin cancels the rectangle's -300, so it would cover the whole window. Only the
         // viewport, 100-149 x 100-139, limits it.
         platform::SetViewport(100, 100, 50, 40);
         platform::SetOrigin(300, 300);
         Rect(255, 255, 0, 1, platform::BlendSolid, -300, -300, 800, 600);
     },
     {{100, 100, 255, 255, 0},
      {149, 139, 255, 255, 0},
      {99, 100, 0, 0, 0},
      {100, 99, 0, 0, 0},
      {150, 120, 0, 0, 0},
      {120, 140, 0, 0, 0},
      {400, 400, 0, 0, 0}}},
    {"an empty viewport shows nothing",
     [] {
         // A negative width is not mirrored as it is for a rectangle: the pixel at x = 98, to the
         // left of the edge, must stay black too.
         platform::SetViewport(100, 100, -5, 40);
         Rect(255, 255, 0, 1, platform::BlendSolid, 0, 0, 800, 600);
     },
     {{100, 100, 0, 0, 0}, {98, 120, 0, 0, 0}}},
    {"origin, handle, scale and rotation place a rectangle",
     [] {
         platform::SetOrigin(100, 50);
         Rect(255, 0, 0, 1, platform::BlendSolid, 10, 10, 20, 20);  // 110-129 x 60-79
         platform::SetOrigin(0, 0);
         // The handle is the point of the shape that lands on the given position, so 200 - 5 = 195
         // is the left edge.
         platform::SetHandle(5, 5);
         Rect(0, 255, 0, 1, platform::BlendSolid, 200, 100, 10, 10);  // 195-204 x 95-104
         platform::SetHandle(0, 0);
         platform::SetScale(2, 3);
         Rect(0, 0, 255, 1, platform::BlendSolid, 300, 100, 10, 5);  // 300-319 x 100-114
         platform::SetScale(1, 1);
         // A quarter turn takes (x, y) to (-y, x) around the drawing position: the width of 40
         // runs down to 139 and the height of 10 runs left to 490.
         platform::SetRotation(90);
         Rect(255, 255, 255, 1, platform::BlendSolid, 500, 100, 40, 10);  // 490-499 x 100-139
     },
     {{110, 60, 255, 0, 0},
      {129, 79, 255, 0, 0},
      {130, 60, 0, 0, 0},
      {109, 79, 0, 0, 0},
      {195, 95, 0, 255, 0},
      {204, 104, 0, 255, 0},
      {205, 100, 0, 0, 0},
      {200, 94, 0, 0, 0},
      {300, 100, 0, 0, 255},
      {319, 114, 0, 0, 255},
      {320, 110, 0, 0, 0},
      {310, 115, 0, 0, 0},
      {490, 100, 255, 255, 255},
      {499, 139, 255, 255, 255},
      {500, 120, 0, 0, 0},
      {495, 140, 0, 0, 0},
      {489, 120, 0, 0, 0}}},
    {"zero sizes draw nothing and negative ones mirror",
     [] {
         Rect(255, 0, 0, 1, platform::BlendSolid, 10, 10, 0, 50);
         Rect(255, 0, 0, 1, platform::BlendSolid, 10, 10, 50, 0);
         // Negative sizes extend left and up from the position, 200 - 50 = 150 and 100 - 20 = 80,
         // and the position itself stays outside.
         Rect(0, 255, 0, 1, platform::BlendSolid, 200, 100, -50, -20);  // 150-199 x 80-99
     },
     {{10, 10, 0, 0, 0},
      {150, 80, 0, 255, 0},
      {199, 99, 0, 255, 0},
      {200, 99, 0, 0, 0},
      {199, 100, 0, 0, 0}}},
    {"grid frames at natural size and stretched",
     [] {
         Solid();
         platform::DrawImage(grid, 100, 100, 4);              // 100-115 x 100-111
         // Stretching 16 to 64 and 12 to 48 enlarges the marker fourfold, so the point 5 pixels in
         // is white here but frame colour at natural size.
         platform::DrawImageRect(grid, 200, 100, 64, 48, 2);  // 200-263 x 100-147, marker 16 x 16
     },
     {White(101, 101), White(103, 103), Frame(104, 104, 4), Frame(115, 111, 4), Frame(105, 101, 4),
      Black(116, 104), Black(104, 112), Black(99, 104), White(205, 105), Frame(230, 130, 2),
      Frame(263, 147, 2), Frame(225, 101, 2), Black(264, 130), Black(230, 148)}},
    {"origin, handle, scale and rotation move and turn an image",
     [] {
         Solid();
         platform::SetOrigin(10, 20);
         platform::DrawImage(grid, 400, 100, 0);  // 410-425 x 120-131
         platform::SetOrigin(0, 0);
         // An image carries a handle of its own, apart from the layer's. It is set back because
         // later draws in this scene use the same image.
         grid->SetHandle(8, 6);
         platform::DrawImage(grid, 300, 100, 5);  // 292-307 x 94-105
         grid->SetHandle(0, 0);
         platform::SetScale(2, 3);
         // The marker grows to 4 * 2 = 8 by 4 * 3 = 12, so (503, 105) is white and (501, 125) is
         // already below it.
         platform::DrawImage(grid, 500, 100, 1);  // 500-531 x 100-135, marker 8 x 12
         platform::SetScale(-1, 1);
         platform::DrawImage(grid, 500, 200, 3);  // 485-500 x 200-211, marker on the right
         platform::SetScale(1, 1);
         // The turn takes (x, y) to (-y, x), so the height of 12 reaches left to 588 and the
         // marker moves to 596-599 x 300-303.
         platform::SetRotation(90);
         platform::DrawImage(grid, 600, 300, 3);  // 588-599 x 300-315, marker top right
         platform::SetRotation(180);
         platform::DrawImage(grid, 700, 300, 4);  // 684-699 x 288-299, marker bottom right
     },
     {White(411, 121),    Frame(420, 125, 0), Black(409, 125),    Black(426, 125),    Black(420, 119),
      White(293, 95),     Frame(300, 100, 5), Frame(307, 105, 5), Black(308, 100),    Black(300, 106),
      Black(291, 100),    White(503, 105),    Frame(520, 101, 1), Frame(501, 125, 1), Frame(531, 135, 1),
      Black(532, 120),    Black(520, 136),    White(498, 201),    Frame(486, 201, 3), Frame(492, 210, 3),
      Black(483, 205),    Black(501, 205),    White(598, 301),    White(596, 303),    Frame(590, 310, 3),
      Frame(598, 305, 3), Frame(588, 315, 3), Black(587, 305),    Black(600, 305),    Black(590, 316),
      White(698, 298),    Frame(686, 290, 4), Frame(698, 294, 4), Black(700, 295),    Black(690, 287)}},
    {"images tinted, stretched negative, zero-sized and out of range",
     [] {
         Solid();
         platform::SetColor(0, 255, 0);
         platform::DrawImage(grid, 100, 300, 0);  // marker green, frame colour red * green = black
         platform::SetColor(255, 255, 255);
         // The width of -32 runs left from 300 and mirrors the frame at twice its size, which puts
         // the marker at 292-299.
         platform::DrawImageRect(grid, 300, 300, -32, 24, 1);  // 268-299 x 300-323, marker on the right
         platform::DrawImageRect(grid, 400, 300, 0, 24, 1);
         platform::DrawImageRect(grid, 400, 300, 24, 0, 1);
         // The grid has frames 0 to 5, so 6 and -1 are just past either end. These draws and the
         // null image must leave the place black.
         platform::DrawImage(grid, 500, 300, 6);
         platform::DrawImage(grid, 500, 300, -1);
         platform::DrawImage(nullptr, 500, 300, 0);
     },
     {{101, 301, 0, 255, 0},
      Black(110, 308),
      White(296, 303),
      Frame(280, 315, 1),
      Frame(268, 300, 1),
      Black(267, 310),
      Black(300, 310),
      Black(400, 300),
      Black(410, 310),
      Black(500, 300),
      Black(505, 305)}},
};

class Draw2DRender : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        grid = platform::Image::Create(*testpictures::MakeGrid(), testpictures::frameWidth,
                                       testpictures::frameHeight, 0, 6, "grid");
        ASSERT_NE(grid, nullptr);
    }

    // The file-level pointer would otherwise keep the image alive beyond the test, in the end
    // until static destruction.
    void TearDown() override { grid.reset(); }

    // Back to the layer's defaults over a black window.
    static void Reset() {
        // Comes before Cls, which clears only the viewport: a small one left by the last scene
        // would keep old pixels around it.
        platform::SetViewport(0, 0, width, height);
        platform::SetOrigin(0, 0);
        platform::SetHandle(0, 0);
        platform::SetScale(1, 1);
        platform::SetRotation(0);
        platform::SetImageFont(nullptr);
        platform::SetColor(255, 255, 255);
        platform::SetAlpha(1);
        platform::SetBlend(platform::BlendAlpha);
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
    }

    static void ExpectPixel(const PixelExpectation& p, const std::string& what) {
        const Rgba pixel = ReadPixel(p.x, p.y);
        // One step either way is accepted because blending may round differently: 63.75 can be
        // stored as 63 or 64.
        EXPECT_LE(std::abs(pixel.r - p.red), 1) << what << " at " << p.x << "," << p.y << ": " << pixel;
        EXPECT_LE(std::abs(pixel.g - p.green), 1) << what << " at " << p.x << "," << p.y << ": " << pixel;
        EXPECT_LE(std::abs(pixel.b - p.blue), 1) << what << " at " << p.x << "," << p.y << ": " << pixel;
    }

    // The mess is made after Reset, so that drawing and not clearing has to cope with it, and is
    // cleaned up before the next scene's Reset.
    static void RunScenes(bool messFirst) {
        for (const Scene& scene : scenes) {
            Reset();
            if (messFirst) LeaveMessy3DState();
            scene.draw();
            for (const auto& p : scene.pixels) ExpectPixel(p, scene.name);
            if (messFirst) CleanUpMessy3DState();
        }
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // White text over black: every lit pixel lies inside [x, x + w) x [y, y + h), and the ink
    // reaches from near the left edge to near the right one and below the baseline.
    static void ExpectTextInItsBox(const std::string& text, int x, int y, int w, int h, int baseline) {
        // The area read reaches 16 pixels past the box on each side, so that ink spilling over the
        // edge is noticed.
        const int margin = 16;
        const auto pixels = ReadRect(x - margin, y - margin, w + 2 * margin, h + 2 * margin);
        // The limits start inside out, so the first lit pixel replaces all four, and a right of -1
        // afterwards means that nothing was lit.
        int left = width, right = -1, top = height, bottom = -1;
        for (int row = 0; row < h + 2 * margin; ++row) {
            for (int column = 0; column < w + 2 * margin; ++column) {
                const Rgba& p = pixels[std::size_t(row) * (w + 2 * margin) + column];
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                EXPECT_TRUE(p.r == p.g && p.g == p.b) << "white ink only: " << p;
                left = std::min(left, x - margin + column);
                right = std::max(right, x - margin + column);
                top = std::min(top, y - margin + row);
                bottom = std::max(bottom, y - margin + row);
            }
        }
        // ASSERT leaves only this helper, not the calling test, and spares the comparisons below
        // from the starting values.
        ASSERT_GE(right, 0) << text << ": nothing drawn";
        EXPECT_GE(left, x) << text;
        EXPECT_LT(right, x + w) << text;
        EXPECT_GE(top, y) << text;
        EXPECT_LT(bottom, y + h) << text;
        // Side bearings may leave a gap of up to a tenth of the width. For w = 200 the ink must
        // begin by x + 20 and reach x + 180.
        EXPECT_LE(left, x + w / 10) << text;
        EXPECT_GE(right, x + w - w / 10) << text;
        EXPECT_GT(bottom, baseline) << text << ": the descender of g";
        EXPECT_LT(top, y + h / 2) << text;
    }

    static void DrawAndCheckTexts() {
        // The machine needs this font file: if loading returns null, the assertion below ends the
        // helper before any text is drawn.
        auto bold = platform::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 36,
                                            platform::FontSmooth);
        ASSERT_NE(bold, nullptr);
        // The g is the only letter here that goes below the baseline, which the check for the
        // lowest ink relies on.
        const std::string text = "Pugnaro 101";
        platform::DrawText(text, 100, 200);
        // Reset has selected the null font. The baseline is taken as 4 pixels above the bottom of
        // the box, so the g must reach the last three rows.
        ExpectTextInItsBox(text, 100, 200, platform::TextWidth(text), platform::TextHeight(text),
                           200 + platform::TextHeight(text) - 4);
        platform::SetImageFont(bold);
        platform::DrawText(text, 300, 300);
        ExpectTextInItsBox(text, 300, 300, bold->TextWidth(text), bold->Height(), 300 + bold->Ascent());
        // TextWidth and TextHeight do not include the scale, so the expected box is doubled by
        // hand. The last argument is then the middle of that box.
        platform::SetScale(2, 2);
        platform::SetImageFont(nullptr);
        platform::DrawText(text, 100, 400);
        ExpectTextInItsBox(text, 100, 400, 2 * platform::TextWidth(text), 2 * platform::TextHeight(text),
                           400 + platform::TextHeight(text));
    }
};

TEST_F(Draw2DRender, RectanglesAndImagesDrawAsSet) { RunScenes(false); }

TEST_F(Draw2DRender, RectanglesAndImagesStayRightAfterAMessy3DPass) { RunScenes(true); }

TEST_F(Draw2DRender, TextLightsOnlyItsBox) {
    // Needed because DrawAndCheckTexts expects scale 1 and the null font at its start, yet ends
    // with a scale of 2.
    Reset();
    DrawAndCheckTexts();
}

TEST_F(Draw2DRender, TextStaysRightAfterAMessy3DPass) {
    Reset();
    LeaveMessy3DState();
    DrawAndCheckTexts();
    CleanUpMessy3DState();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Draw2DRender, ClsHonoursTheViewport) {
    Reset();
    platform::SetViewport(10, 20, 30, 40);
    platform::SetClsColor(0, 255, 0);
    platform::Cls();
    // First and last pixel inside, with 10 + 30 - 1 = 39 and 20 + 40 - 1 = 59, then neighbours
    // beyond the left, right and bottom edges.
    const PixelExpectation pixels[] = {
        {10, 20, 0, 255, 0}, {39, 59, 0, 255, 0}, {9, 20, 0, 0, 0}, {40, 30, 0, 0, 0}, {20, 60, 0, 0, 0}};
    for (const auto& p : pixels) ExpectPixel(p, "cleared viewport");
}

}  // namespace
