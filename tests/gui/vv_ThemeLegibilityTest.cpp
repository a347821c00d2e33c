// Every widget's own text in the generated theme, drawn for real under Xvfb: readable against the frame
// centre it sits on (a relative-luminance contrast of at least 4.5:1) and whole (no glyph row cut off).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "gui/vv_TButton.h"
#include "gui/vv_TCombobox.h"
#include "gui/vv_TGroupBox.h"
#include "gui/vv_TLabel.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TSpinner.h"
#include "gui/vv_TTabgroup.h"
#include "gui/vv_TTextbox.h"
#include "gui/vv_TTickbox.h"
#include "gui/vv_TWindow.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DState.h"
#include "tests/gui/GuiTest.h"

namespace {

using testsupport::Rgba;

// A text with ascenders and descenders, so that it spans the font's whole height.
const std::string sample = "Hgjpq|";

// Undoes the sRGB curve of each channel and weighs the linear values. The weights add up to 1, so
// black gives 0 and white gives 1; alpha plays no part.
double Luminance(const Rgba& p) {
    auto channel = [](std::uint8_t c) {
        const double v = c / 255.0;
        // The curve is a straight line near black and a power above it: a channel of 10 (0.039)
        // takes the first branch, 11 (0.043) the second.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}

// Dividing the lighter by the darker makes the order of the arguments irrelevant and the result at
// least 1. The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21,
// equal colours give 1.
double Contrast(const Rgba& a, const Rgba& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a widget shows its text: the rectangle it may show in, a point of the frame centre behind it
// that the text leaves clear, the font, the text, and how to take the text away again.
struct Shown {
    int x = 0, y = 0, w = 0, h = 0;
    // In screen coordinates like x and y, and inside the rectangle, because the test turns the
    // point into a pixel index.
    int centreX = 0, centreY = 0;
    std::shared_ptr<platform::ImageFont> font;
    std::string text = sample;
    std::function<void()> blank;
};

// Leaves text at the sample and blank empty. Each case must set blank itself, as Draw calls it
// without a check, and text too when the widget shows something else.
Shown Area(int x, int y, int w, int h, int centreX, int centreY, std::shared_ptr<platform::ImageFont> font) {
    Shown shown;
    shown.x = x;
    shown.y = y;
    shown.w = w;
    shown.h = h;
    shown.centreX = centreX;
    shown.centreY = centreY;
    shown.font = std::move(font);
    return shown;
}

// Takes the focus from the widgets under test, far from them.
void FocusElsewhere() { vv_TGadget::CreateBasic("", 790, 590, 4, 4, nullptr); }

// Draw calls make once, so it runs twice per case and must build a fresh widget each time: the
// module is reset in between.
struct Case {
    const char* what;
    std::function<Shown()> make;
};

// Builds no widget yet. Each helper picks a variant and returns a closure that builds it later,
// once the theme is loaded; the flags are captured by value since the helpers' parameters are gone
// by then.
std::vector<Case> Cases() {
    auto textbox = [](bool disabled) {
        return [disabled] {
            auto box = vv_CreateTextbox(sample, 40, 40, 200, 24, 0, nullptr);
            if (disabled) box->Disable();
            FocusElsewhere();
            Shown shown = Area(40, 40, 200, 24, 220, 52, box->font);
            shown.blank = [box] { box->SetLineText(0, ""); };
            return shown;
        };
    };
    auto button = [](bool themeColours) {
        return [themeColours] {
            auto b = vv_CreateButton(sample, 40, 40, 160, 40, 0, nullptr, 0);
            if (themeColours) {
                b->SetTextColor(-1, -1, -1);
                FocusElsewhere();
            }
            Shown shown = Area(40, 40, 160, 40, 60, 60, b->font);
            shown.blank = [b] { b->SetName(""); };
            return shown;
        };
    };
    auto caption = [](bool focused) {
        return [focused] {
            auto window = vv_CreateWindow(sample, 40, 40, 300, 150, nullptr, 0);
            if (!focused) FocusElsewhere();
            // Read inside the closure because the frame image comes with the theme that Init
            // loads. The caption is taken as one frame cell high, so its middle is 40 + cellH / 2.
            const int cellH = vv_TWindow::image_Frame->Height();
            Shown shown = Area(40, 40, 300, cellH, 240, 40 + cellH / 2, vv_TWindow::captionText_Font);
            shown.blank = [window] { window->SetName(""); };
            return shown;
        };
    };
    // A tick or radio box sits on the window body.
    auto toggle = [](bool radio) {
        return [radio] {
            auto window = vv_CreateWindow("", 40, 40, 300, 150, nullptr, 0);
            std::shared_ptr<vv_TGadget> box;
            if (radio) {
                box = vv_CreateRadiobox(sample, 20, 20, window.get(), 1);
            } else {
                box = vv_CreateTickbox(sample, 20, 20, window.get());
            }
            // The 20, 20 above is relative to the window, while pixels are read back in screen
            // coordinates, so the position is taken from the widget.
            const int bx = int(box->x), by = int(box->y);
            Shown shown = Area(bx, by, 200, 30, bx + 190, by + 25, box->font);
            shown.blank = [box] { box->SetName(""); };
            return shown;
        };
    };
    auto listItem = [](bool selected) {
        return [selected] {
            auto list = vv_CreateListbox(40, 40, 200, 100, nullptr);
            auto item = list->addItem(sample, nullptr);
            if (selected) list->SelectItem(0);
            FocusElsewhere();
            // Middle of the first row: with a frame 2 high and a font 16 high it would be 40 + 2 +
            // 8 = 50.
            const int rowMiddle = 40 + vv_TListbox::frame_H + list->font->Height() / 2;
            // A selected item's text sits on the highlight, so the sample must come from that row;
            // otherwise a point lower down in the list serves.
            Shown shown = Area(40, 40, 200, 100, 190, selected ? rowMiddle : 120, list->font);
            shown.blank = [item] { item->text.clear(); };
            return shown;
        };
    };
    return {
        {"text box", textbox(false)},
        {"disabled text box", textbox(true)},
        {"spinner",
         [] {
             auto spinner = vv_CreateSpinner(40, 40, 120, 1, 100, 0, nullptr);
             FocusElsewhere();
             spinner->Update();  // writes its value into its text box
             auto box = spinner->textbox;
             Shown shown = Area(40, 40, box->w, box->h, 40 + box->w - 20, 40 + box->h / 2, box->font);
             // The value shown, not the sample: GlyphRows draws this text for comparison, and
             // other glyphs could span a different number of rows.
             shown.text = box->GetLineText(0);
             shown.blank = [box] { box->SetTextAlpha(0); };
             return shown;
         }},
        {"combo box",
         [] {
             auto combo = vv_CreateCombobox(40, 40, 200, 120, nullptr);
             auto box = combo->textbox;
             box->SetLineText(0, sample);
             FocusElsewhere();
             Shown shown = Area(40, 40, box->w, box->h, 40 + box->w - 20, 40 + box->h / 2, box->font);
             shown.blank = [box] { box->SetLineText(0, ""); };
             return shown;
         }},
        {"framed label",
         [] {
             auto label = vv_CreateLabel(sample, 40, 40, 200, 30, vv_TVelvarn::TEXT_AL_LEFT, nullptr);
             label->drawFrame = 1;
             Shown shown = Area(40, 40, 200, 30, 220, 55, label->font);
             shown.blank = [label] { label->SetText(""); };
             return shown;
         }},
        {"focused button", button(false)},
        {"button in the theme's colours", button(true)},
        {"focused window caption", caption(true)},
        {"window caption without focus", caption(false)},
        {"tick box", toggle(false)},
        {"radio box", toggle(true)},
        {"list box item", listItem(false)},
        {"selected list box item", listItem(true)},
        {"group box title",
         [] {
             auto window = vv_CreateWindow("", 40, 40, 300, 200, nullptr, 0);
             auto group = vv_CreateGroupbox(sample, 20, 20, 250, 120, window.get());
             FocusElsewhere();
             const int gx = int(group->x), gy = int(group->y);
             Shown shown = Area(gx, gy, 250, 100, gx + 200, gy + 80, group->font);
             shown.blank = [group] { group->SetName(""); };
             return shown;
         }},
        {"tab",
         [] {
             auto tabs = vv_CreateTabgroup(40, 40, 300, 200, nullptr);
             auto tab = tabs->AddTab(sample, -1);
             FocusElsewhere();
             const int th = vv_TTabgroup::imageTabs->Height(), tw = vv_TTabgroup::imageTabs->Width();
             Shown shown = Area(40, 40, 300, th, 40 + tw + 1, 40 + th - 2, tabs->font);
             // Hides the caption but keeps its text. A tab's width follows its caption, so
             // emptying it would move the frame pieces, and those pixels would count as ink.
             shown.blank = [tabs] { tabs->SetTextAlpha(0); };
             return shown;
         }},
    };
}

class GeneratedThemeText : public guitest::GeneratedThemeRenderTest {
  protected:
    // The case's widget after two frames of the main loop, drawn once more (with its text taken away
    // first when blank is set); the shown rectangle read back.
    static std::vector<Rgba> Draw(const Case& c, bool blank, Shown& shown) {
        // The order matters: the reset clears the previous case's widgets, Init loads the images
        // and fonts, and make then reads sizes and fonts from them.
        vv_ResetModule();
        vv_TVelvarn::Init("theme");
        shown = c.make();
        platform::SetClsColor(0, 0, 0);
        // Both runs go through the same two rendered and updated frames, and the blank run removes
        // the text just before the third render. No update follows, so the two pictures should
        // differ in the text alone.
        for (int frame = 0; frame < 3; ++frame) {
            platform::SetViewport(0, 0, width, height);
            platform::Cls();
            if (frame == 2 && blank) shown.blank();
            vv_TVelvarn::Render();
            if (frame < 2) vv_TVelvarn::Update();
        }
        auto pixels = ReadRect(shown.x, shown.y, shown.w, shown.h);
        vv_ResetModule();
        return pixels;
    }

    // The rows of the text drawn alone, unclipped, in white on black.
    static std::size_t GlyphRows(const Shown& shown) {
        platform::SetViewport(0, 0, width, height);
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
        platform::SetBlend(platform::BlendAlpha);
        platform::SetAlpha(1);
        platform::SetColor(255, 255, 255);
        platform::SetImageFont(shown.font);
        platform::DrawText(shown.text, 400, 400);
        // Starts 20 pixels above and left of the drawing position to leave room around the glyphs.
        // A row counts as soon as one pixel is not black, faint edges included.
        const auto pixels = ReadRect(380, 380, 300, 80);
        std::size_t rows = 0;
        for (int row = 0; row < 80; ++row)
            rows += std::any_of(pixels.begin() + row * 300, pixels.begin() + (row + 1) * 300,
                                [](const Rgba& p) { return p.r || p.g || p.b; });
        return rows;
    }
};

TEST_F(GeneratedThemeText, EveryWidgetsTextIsReadableAndWhole) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Shown shown, blankShown;
        const auto withText = Draw(c, false, shown);
        const auto without = Draw(c, true, blankShown);
        // A failed ASSERT ends the test with the cases still to come, whereas a case without ink
        // is recorded as a failure and the loop goes on.
        ASSERT_TRUE(shown.font) << "no font";
        const int cx = shown.centreX - shown.x, cy = shown.centreY - shown.y;
        ASSERT_TRUE(cx >= 0 && cx < shown.w && cy >= 0 && cy < shown.h);
        // Pixels are stored row by row: the text box's point 220, 52 is 180, 12 within its
        // rectangle, so the index is 12 * 200 + 180 = 2580.
        const Rgba centre = without[std::size_t(cy * shown.w + cx)];
        EXPECT_EQ(withText[std::size_t(cy * shown.w + cx)], centre) << "the text covers the centre sample";

        // The text's colour: of the pixels the text changed, the one that stands out most.
        std::set<int> inkRows;
        // Starting from the centre colour means a contrast of 1, which stronger ink replaces.
        // Smoothed glyph edges blend with the frame, so the strongest pixel comes closest to the
        // real text colour.
        Rgba text = centre;
        for (int row = 0; row < shown.h; ++row)
            for (int col = 0; col < shown.w; ++col) {
                const std::size_t i = std::size_t(row * shown.w + col);
                if (withText[i] == without[i]) continue;
                inkRows.insert(row);
                if (Contrast(withText[i], centre) > Contrast(text, centre)) text = withText[i];
            }
        if (inkRows.empty()) {
            ADD_FAILURE() << "no text shows";
            continue;
        }
        EXPECT_GE(Contrast(text, centre), 4.5) << "text " << text << " on " << centre;
        // The set holds a row once, however many of its pixels changed. A clipped ascender or
        // descender leaves fewer rows than the unclipped drawing has.
        EXPECT_EQ(inkRows.size(), GlyphRows(shown)) << "glyph rows shown against drawn alone";
    }
}

}  // namespace
