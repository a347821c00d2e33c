// The widgets drawn for real with the generated theme, under Xvfb; a screenshot is left in the build
// folder.
#include <GL/glew.h>
#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "gui/vv_TButton.h"
#include "gui/vv_TCombobox.h"
#include "gui/vv_TGroupBox.h"
#include "gui/vv_TProgressbar.h"
#include "gui/vv_TSpinner.h"
#include "gui/vv_TTabgroup.h"
#include "gui/vv_TTextbox.h"
#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TPictureBox.h"
#include "gui/vv_TTickbox.h"
#include "gui/vv_TWindow.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempAppFolder.h"

namespace {

using testsupport::Rgba;

class GeneratedTheme : public guitest::GeneratedThemeRenderTest {
  protected:
    void SetUp() override {
        GeneratedThemeRenderTest::SetUp();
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

int FloatToIntForTest(float v) { return int(v); }

// What a screen pixel shows of frame `frame` of a theme image (columns x rows) stretched over the
// rectangle (x0, y0, w, h): the texel its centre maps to, when that texel and its eight neighbours in the
// cell are one opaque colour (so that filtering cannot change it); else none. With flatOnly false, the
// texel itself, for a shaded part where filtering may move each channel by a few levels.
std::optional<Rgba> Predict(const std::string& file, int columns, int rows, int frame, double x0, double y0, double w,
                            double h, int sx, int sy, bool flatOnly = true) {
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
    for (int dy = -1; dy <= 1 && flatOnly; ++dy)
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

TEST_F(GeneratedTheme, TheSecondHalfOfTheWidgetsShowsTheThemesFramesWhereTheyBelong) {
    ASSERT_TRUE(vv_TGroupBox::image && vv_TTextbox::imageFrame && vv_TSpinner::imageButtons &&
                vv_TCombobox::imageButtons && vv_TTabgroup::imageTabs && vv_TProgressbar::imageBar);
    testsupport::ManualClock clock;
    auto group = vv_CreateGroupbox("Settings", 20, 20, 360, 260, nullptr);
    auto text = vv_CreateTextbox("Name", 10, 10, 200, -1, 0, group.get());
    auto spinner = vv_CreateSpinner(10, 60, 120, 1, 10, 0, group.get());
    auto combo = vv_CreateCombobox(10, 110, 200, 120, group.get());
    for (const char* item : {"Low", "Medium", "High"}) combo->addItem(item);
    combo->SelectItem(1);
    auto tabs = vv_CreateTabgroup(420, 20, 300, 200, nullptr);
    auto first = tabs->AddTab("First", -1);
    tabs->AddTab("Second", -1);
    tabs->activeTab = first;
    auto bar = vv_CreateProgressbar(420, 260, 300, 30, nullptr);
    bar->SetValue(2, 3);

    platform::SetClsColor(0, 0, 0);
    platform::SetViewport(0, 0, width, height);
    auto frame = [] {
        platform::Cls();
        vv_TVelvarn::Render();
        vv_TVelvarn::Update();
    };
    // Open the combo box with a click on its button, then click into its own text box: the list stays
    // open and the text box shows its caret.
    const int comboX = FloatToIntForTest(combo->x), comboY = FloatToIntForTest(combo->y);
    auto click = [&](int x, int y) {
        platform::InjectMouseMove(x, y);
        frame();
        platform::InjectMouseButton(1, true);
        frame();
        frame();
        platform::InjectMouseButton(1, false);
        frame();
    };
    click(comboX + 200 - vv_TCombobox::imageButtons->Width() / 2, comboY + 5);
    ASSERT_EQ(combo->listview, 1);
    click(comboX + 150, comboY + 5);
    ASSERT_EQ(vv_TVelvarn::ActiveGadget, combo->textbox);
    ASSERT_EQ(combo->listview, 1);
    clock.Advance(1000 - clock.Now() % 1000 + 1);
    platform::InjectMouseMove(5, 590);
    frame();
    frame();
    SaveScreenshot("toolkit_widgets_second_half.png");

    // The progress bar's fill at 2/3 of its inner width, and its frame beyond.
    {
        const int fw = vv_TProgressbar::imageFrame->Width(), fh = vv_TProgressbar::imageFrame->Height();
        const int inner = 300 - 2 * fw;
        const int fill = int(float(2.0 / 3.0 * 100) / 100 * inner);
        const int sx = 420 + fw + fill - 3, sy = 260 + 15;
        // The fill is shaded top to bottom: filtering may move a channel by a few levels.
        const auto expected =
            Predict("progressbar_front.png", 2, 1, 0, 420 + fw, 260 + fh, fill, 30 - 2 * fh, sx, sy, false);
        ASSERT_TRUE(expected);
        const Rgba seen = ReadPixel(sx, sy);
        EXPECT_NEAR(seen.r, expected->r, 3);
        EXPECT_NEAR(seen.g, expected->g, 3);
        EXPECT_NEAR(seen.b, expected->b, 3);
        const int ex = 420 + fw + fill + 3;
        const auto empty = Predict("progressbar_back.png", 3, 6, 4, 420 + fw, 260 + fh, inner, 30 - 2 * fh, ex, sy);
        ASSERT_TRUE(empty) << "the back texel is not flat";
        EXPECT_EQ(ReadPixel(ex, sy), *empty);
    }
    // The active tab's middle piece (frames 6-8), right of its caption.
    {
        const int tw = vv_TTabgroup::imageTabs->Width(), th = vv_TTabgroup::imageTabs->Height();
        platform::SetImageFont(tabs->font);
        const int tabW = tw + platform::TextWidth("First") + tw;
        platform::SetImageFont(nullptr);
        const int sx = 420 + tabW - tw - 1, sy = 20 + th / 2;
        const auto expected = Predict("tabgroup_tab.png", 9, 1, 7, 420 + tw, 20, tabW - 2 * tw, th, sx, sy);
        ASSERT_TRUE(expected) << "the tab texel is not flat";
        EXPECT_EQ(ReadPixel(sx, sy), *expected);
    }
    // The caret: a 2-pixel bar in the caret colour (black) after the combo box's text.
    {
        const auto& box = *combo->textbox;
        const int tx = FloatToIntForTest(box.x), ty = FloatToIntForTest(box.y);
        platform::SetImageFont(box.font);
        const int caretX = tx + vv_TTextbox::frame_W + platform::TextWidth(" ") + platform::TextWidth("Medium");
        const int lineH = platform::TextHeight("");
        platform::SetImageFont(nullptr);
        ASSERT_EQ(box.carX, 6);
        EXPECT_EQ(ReadPixel(caretX, ty + vv_TTextbox::frame_H + lineH / 2), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(ReadPixel(caretX + 1, ty + vv_TTextbox::frame_H + lineH / 2), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(text->h, lineH + vv_TTextbox::frame_H);  // the other box's automatic height, once drawn
    }
    // The open combo box shows its list below the text box: the selected row's highlight.
    {
        const auto& list = *combo->listbox;
        const int lx = FloatToIntForTest(list.x), ly = FloatToIntForTest(list.y);
        const int fW = vv_TListbox::frame_W, fH = vv_TListbox::frame_H;
        const int rh = vv_TVelvarn::gadgetDefaultFont_Normal->Height();
        const int rw = list.w - 2 * fW - (list.vScrollbar->w - 2);
        const int rowTop = ly + fH + rh;
        const int sx = lx + fW + rw - 6, sy = rowTop + rh / 2;
        const auto expected = Predict("listbox_bar.png", 1, 4, 2, lx + fW, rowTop, rw, rh, sx, sy);
        ASSERT_TRUE(expected) << "the highlight texel is not flat";
        EXPECT_EQ(ReadPixel(sx, sy), *expected);
    }
    EXPECT_EQ(spinner->textbox->GetLineText(0), "0");
}

}  // namespace
