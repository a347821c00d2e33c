// The widgets drawn for real with the generated theme, under Xvfb; a screenshot is left in the build
// folder.
#include <GL/glew.h>
#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "gui/vv_TButton.h"
#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TPictureBox.h"
#include "gui/vv_TTickbox.h"
#include "gui/vv_TWindow.h"
#include "platform/Draw2D.h"
#include "platform/Pixmap.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempAppFolder.h"

namespace {

using testsupport::Rgba;

class GeneratedTheme : public guitest::GuiRenderTest {
  protected:
    testsupport::TempAppFolder folder;

    void SetUp() override {
        GuiRenderTest::SetUp();
        folder.LinkFolder(std::filesystem::path(PUGNARO_APP_DIR) / "theme");
        folder.LinkFolder(std::filesystem::path(PUGNARO_APP_DIR) / "fonts");
        vv_TVelvarn::Init("theme");
    }

    static void SaveScreenshot(const std::string& name) {
        testsupport::PngSpec spec;
        spec.width = width;
        spec.height = height;
        spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
        for (const Rgba& p : ReadRect(0, 0, width, height)) spec.rows.insert(spec.rows.end(), {p.r, p.g, p.b, 255});
        std::filesystem::create_directories(PUGNARO_SCREENSHOT_DIR);
        testsupport::WriteBytes(std::filesystem::path(PUGNARO_SCREENSHOT_DIR) / name, testsupport::EncodePng(spec));
    }
};

// What a screen pixel shows of frame `frame` of a theme image (columns x rows) stretched over the
// rectangle (x0, y0, w, h): the texel its centre maps to, when that texel and its eight neighbours in the
// cell are one opaque colour (so that filtering cannot change it); else none.
std::optional<Rgba> Predict(const std::string& file, int columns, int rows, int frame, double x0, double y0, double w,
                            double h, int sx, int sy) {
    auto picture = platform::Pixmap::Load("theme/" + file);
    if (!picture) return std::nullopt;
    picture = picture->Convert(platform::PixelFormat::RGBA8888);
    const int cw = picture->Width() / columns, ch = picture->Height() / rows;
    const int left = (frame % columns) * cw, top = (frame / columns) * ch;
    const int u = int((sx + 0.5 - x0) / w * cw), v = int((sy + 0.5 - y0) / h * ch);
    auto texel = [&](int x, int y) {
        const std::uint8_t* p = picture->PixelPtr(left + std::clamp(x, 0, cw - 1), top + std::clamp(y, 0, ch - 1));
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    const Rgba centre = texel(u, v);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!(texel(u + dx, v + dy) == centre)) return std::nullopt;
    if (centre.a != 255) return std::nullopt;
    return centre;
}

TEST_F(GeneratedTheme, AWindowWithItsWidgetsShowsTheThemesFramesWhereTheyBelong) {
    ASSERT_TRUE(vv_TWindow::image_Frame && vv_TButton::image && vv_TListbox::imageBar && vv_TTickbox::image);
    guitest::WriteGridPng("pictures/p.png", 1, 1, 64, 48, 90);
    auto picture = vv_TGraphicsLoader::LoadAnimImage("pictures/p.png", 1, 1);

    auto window = vv_CreateWindow("Widgets", 50, 50, 500, 400, nullptr, vv_TWindow::FLAGS_MINIMIZEBOX);
    auto button = vv_CreateButton("OK", 20, 20, 120, 40, 0, window.get(), 0);
    auto tick = vv_CreateTickbox("Tick", 20, 80, window.get());
    auto radio = vv_CreateRadiobox("Radio", 20, 110, window.get(), 1);
    auto box = vv_CreatePictureBox(picture, 200, 20, window.get());
    auto list = vv_CreateListbox(200, 150, 200, 150, window.get());
    for (const char* text : {"First", "Second", "Third"}) list->addItem(text, nullptr);
    list->SelectItem(1);
    window->Activate();

    platform::SetClsColor(0, 0, 0);
    platform::SetViewport(0, 0, width, height);
    for (int frame = 0; frame < 3; ++frame) {
        platform::Cls();
        vv_TVelvarn::Render();
        vv_TVelvarn::Update();
    }
    SaveScreenshot("toolkit_widgets.png");

    const int cellW = vv_TWindow::image_Frame->Width(), cellH = vv_TWindow::image_Frame->Height();
    // The focused window's body centre (frame set 1, part 4).
    {
        const int sx = 550 - cellW - 6, sy = 450 - cellH - 6;
        const auto expected = Predict("window_frame.png", 3, 9, 13, 50 + cellW, 50 + cellH, 500 - 2 * cellW,
                                      400 - 2 * cellH, sx, sy);
        ASSERT_TRUE(expected) << "the body texel is not flat";
        EXPECT_EQ(ReadPixel(sx, sy), *expected);
    }
    // The button's centre part, set 0, left of its text.
    {
        const int bx = 50 + vv_TWindow::frame_W + 20, by = 50 + cellH + 20;
        const int bw = vv_TButton::image->Width(), bh = vv_TButton::image->Height();
        const int sx = bx + bw + 3, sy = by + 20;
        const auto expected = Predict("button.png", 3, 15, 4, bx + bw, by + bh, 120 - 2 * bw, 40 - 2 * bh, sx, sy);
        ASSERT_TRUE(expected) << "the button texel is not flat";
        EXPECT_EQ(ReadPixel(sx, sy), *expected);
    }
    // The picture inside its border, at its natural size.
    {
        const int px = 50 + vv_TWindow::frame_W + 200 + vv_TPictureBox::frame_W;
        const int py = 50 + cellH + 20 + vv_TPictureBox::frame_H;
        const auto c = guitest::GridCellColour(0, 90);
        const Rgba expected{std::uint8_t(c.red), std::uint8_t(c.green), std::uint8_t(c.blue), 255};
        EXPECT_EQ(ReadPixel(px + 1, py + 1), expected);
        EXPECT_EQ(ReadPixel(px + 62, py + 46), expected);
    }
    // The selected row's highlight (strip frame 2), right of its text.
    {
        const int lx = 50 + vv_TWindow::frame_W + 200, ly = 50 + cellH + 150;
        const int fW = vv_TListbox::frame_W, fH = vv_TListbox::frame_H;
        ASSERT_TRUE(vv_TVelvarn::gadgetDefaultFont_Normal);
        const int rh = vv_TVelvarn::gadgetDefaultFont_Normal->Height();
        const int rw = 200 - 2 * fW - (list->vScrollbar->w - 2);
        const int rowTop = ly + fH + rh;
        const int sx = lx + fW + rw - 6, sy = rowTop + rh / 2;
        const auto expected = Predict("listbox_bar.png", 1, 4, 2, lx + fW, rowTop, rw, rh, sx, sy);
        ASSERT_TRUE(expected) << "the highlight texel is not flat";
        EXPECT_EQ(ReadPixel(sx, sy), *expected);
    }
    // The tick box's off frame at its natural size.
    {
        const int tx = 50 + vv_TWindow::frame_W + 20, ty = 50 + cellH + 80;
        const int tw = vv_TTickbox::image->Width(), th = vv_TTickbox::image->Height();
        const auto expected = Predict("tickbox.png", 1, 8, 0, tx, ty, tw, th, tx + tw / 2, ty + th / 2);
        ASSERT_TRUE(expected) << "the tick box texel is not flat";
        EXPECT_EQ(ReadPixel(tx + tw / 2, ty + th / 2), *expected);
    }
    EXPECT_EQ(radio->Parent(), window.get());
    EXPECT_EQ(box->w, 64 + 2 * vv_TPictureBox::frame_W);
}

}  // namespace
