/*
 * Checks the group box and the progress bar by what they draw: a Draw2DRecorder collects the draw
 * calls of a frame, and the tests pick out records by image or text and compare positions, sizes
 * and colours. The recorder has to exist before Frame() runs, or that frame goes unseen. The
 * expected numbers rest on the fixture theme's cell sizes and colours, so a change there moves
 * them.
 */
#include "gui/vv_TGroupBox.h"

#include <gtest/gtest.h>

#include "gui/vv_TLabel.h"
#include "gui/vv_TProgressbar.h"
#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

using platform::DrawOp;

// Group box cells 8 x 8 (the fixture theme).
class GroupBoxes : public guitest::ThemedGuiTest {};

TEST_F(GroupBoxes, TheFrameLeavesAGapForTheTitle) {
    auto font = guitest::FontOfHeight(14);
    ASSERT_TRUE(font);
    vv_TVelvarn::gadgetDefaultFont_Normal = font;
    auto box = vv_CreateGroupbox("Options", 10, 20, 200, 100, nullptr);
    // The client area lies inside the frame, with the title's height on top: 200 - 2 * 8 = 184
    // wide and 100 - 14 - 8 = 78 high.
    EXPECT_EQ(box->cx, 8);
    EXPECT_EQ(box->cy, 14);
    EXPECT_EQ(box->cw, 184);
    EXPECT_EQ(box->ch, 78);
    auto other = vv_CreateLabel("o", 400, 400, 10, 10, 1, nullptr);
    platform::Draw2DRecorder recorder;
    Frame();
    const int tw = font->TextWidth("Options");
    std::vector<platform::DrawRecord> parts, texts;
    for (const auto& r : recorder.Records()) {
        if (r.op == DrawOp::Text && r.text == "Options") texts.push_back(r);
        if (r.image == vv_TGroupBox::image) parts.push_back(r);
    }
    // The top edge comes in two pieces around the title. It sits half the font height down, 20 +
    // 14 / 2 = 27. A corner at 10 and a piece at 18 come before the title at 26; the second piece
    // runs from 26 + tw to 202, where the right corner starts. The sides lose the same 7 pixels:
    // 100 - 7 = 93, less two corners of 8.
    ASSERT_EQ(parts.size(), 10u);
    EXPECT_EQ(parts[0].y, 27);
    EXPECT_EQ(parts[1].x, 18);
    EXPECT_EQ(parts[2].x, 26 + tw);
    EXPECT_EQ(parts[2].width, 200 - 24 - tw);
    EXPECT_EQ(parts[8].y + 8, 120);  // the bottom stays at y + h
    EXPECT_EQ(parts[4].height, 93 - 16);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, 26);
    EXPECT_EQ(texts[0].y, 20);
    EXPECT_EQ(texts[0].state.color.red, 41);

    auto frameParts = [&] {
        recorder.Clear();
        Frame();
        std::vector<platform::DrawRecord> out;
        for (const auto& r : recorder.Records()) {
            if (r.image == vv_TGroupBox::image) out.push_back(r);
        }
        return out;
    };
    auto odd = guitest::FontOfHeight(15);
    if (odd) {
        box->SetFont(odd, 12, 4);
        EXPECT_EQ(frameParts()[0].y, 27);  // 15 / 2 = 7 lower
    }
    // A title wider than the top edge leaves the edge no width.
    box->SetText(std::string(60, 'W'));
    EXPECT_EQ(frameParts()[2].width, 0);
}

TEST_F(GroupBoxes, TitleColourPriority) {
    auto box = vv_CreateGroupbox("T", 10, 20, 200, 100, nullptr);
    auto other = vv_CreateLabel("o", 400, 400, 10, 10, 1, nullptr);
    auto titleRed = [&] {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.op == DrawOp::Text && r.text == "T") return r.state.color.red;
        }
        return -1;
    };
    // The states pile up: the pointer stays over the box while it is activated and then disabled,
    // so each new colour shows that the later state wins over the earlier ones.
    EXPECT_EQ(titleRed(), 41);
    MoveMouse(100, 70);
    EXPECT_EQ(titleRed(), 44);
    box->Activate();
    EXPECT_EQ(titleRed(), 47);
    box->Disable();
    EXPECT_EQ(titleRed(), 50);
}

// Progress bar frame 4 (the fixture theme).
class ProgressBars : public guitest::ThemedGuiTest {};

TEST_F(ProgressBars, ThePercentageFillsTheInnerWidth) {
    auto bar = vv_CreateProgressbar(10, 10, 100, 20, nullptr);
    bar->SetValue(50, 200);
    EXPECT_EQ(bar->percentValue, 25);
    EXPECT_EQ(bar->GetValue(200), 50);
    EXPECT_EQ(bar->GetValue(100), 25);
    bar->SetValue(1, 3);
    // The value goes through a float percentage and is cut, not rounded: a third of 3 comes back
    // just under 1 and gives 0, two thirds just under 2 and gives 1.
    EXPECT_EQ(bar->GetValue(3), 0);
    bar->SetValue(2, 3);
    EXPECT_EQ(bar->GetValue(3), 1);
    // Gives -1 when the frame draws no fill at all, which the last check relies on.
    auto fill = [&] {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.image == vv_TProgressbar::imageBar) return r.width;
        }
        return -1.f;
    };
    // The inner width is 100 - 2 * 4 = 92; two thirds of it is 61.3, cut to 61. At 150 percent the
    // fill is 138, beyond the bar, as the percentage is not limited to 100.
    EXPECT_EQ(fill(), 61);
    bar->SetValue(150, 100);
    EXPECT_EQ(fill(), 138);
    bar->SetValue(7, 0);  // no finite percentage: kept
    EXPECT_EQ(bar->percentValue, 150);
    bar->percentValue = 1e30f;  // a width beyond 32 bits
    EXPECT_EQ(fill(), -1);
}

}  // namespace
