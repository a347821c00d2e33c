// A label drawn for real, under Xvfb.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "gui/vv_TLabel.h"
#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/GLWindowTest.h"

namespace {

using testsupport::Rgba;

using LabelPixels = guitest::GuiRenderTest;

// A point of the glyph whose atlas texel and its eight neighbours are fully inked: drawn at natural size
// it is the text colour exactly.
bool SolidInkPoint(const platform::ImageFont& font, unsigned char code, int& gx, int& gy) {
    const auto& glyph = font.GlyphFor(code);
    const auto& atlas = font.Atlas();
    auto ink = [&](int x, int y) { return atlas[std::size_t((glyph.atlasY + y) * font.AtlasWidth() + glyph.atlasX + x)]; };
    for (int y = 1; y + 1 < glyph.height; ++y) {
        for (int x = 1; x + 1 < glyph.width; ++x) {
            bool solid = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) solid = solid && ink(x + dx, y + dy) == 255;
            if (solid) {
                gx = x;
                gy = y;
                return true;
            }
        }
    }
    return false;
}

TEST_F(LabelPixels, TheTextLightsPixelsOfTheLabelsRectangleInItsColourAndNothingOutside) {
    auto font = platform::ImageFont::LoadFromMemory(platform::defaultFontData, platform::defaultFontDataSize, 48, 0,
                                                    "big");
    platform::SetClsColor(0, 0, 0);
    platform::SetViewport(0, 0, width, height);
    platform::Cls();
    // Wider text than the box: clipped to it.
    auto label = vv_CreateLabel("MMMMMMMM", 100, 100, 120, 60, vv_TVelvarn::TEXT_AL_LEFT, nullptr);
    label->SetFont(font, 12, 4);
    label->SetTextColor(255, 0, 0);
    vv_TVelvarn::Render();
    vv_TVelvarn::Update();

    int gx = 0, gy = 0;
    ASSERT_TRUE(SolidInkPoint(*font, 'M', gx, gy));
    const auto& glyph = font->GlyphFor('M');
    const int top = 100 + 30 - font->Height() / 2;
    EXPECT_EQ(ReadPixel(100 + glyph.left + gx, top + glyph.top + gy), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(100 + glyph.advance + glyph.left + gx, top + glyph.top + gy), (Rgba{255, 0, 0, 255}));
    // The third M crosses the right edge of the box: its ink beyond x = 220 is cut off.
    const Rgba black{0, 0, 0, 255};
    EXPECT_TRUE(RectIs(220, 100, 200, 60, black));
    EXPECT_TRUE(RectIs(90, 90, 10, 80, black));
    EXPECT_TRUE(RectIs(100, 90, 120, 10, black));
    EXPECT_TRUE(RectIs(100, 160, 120, 10, black));
}

}  // namespace
