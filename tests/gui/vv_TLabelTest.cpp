/*
 * Checks labels by their size, their recorded draw calls and their mouse callbacks. Drawing tests
 * create the recorder, run one frame and compare the records in drawing order, since outline and
 * bevel copies have to come before the text that covers them. The last test drives a small menu
 * through pointer and button input, one frame at a time, and lets a callback free and rebuild the
 * very labels being processed.
 */
#include "gui/vv_TLabel.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

using platform::DrawOp;

class Labels : public guitest::GuiTest {
  protected:
    std::shared_ptr<platform::ImageFont> font = platform::ImageFont::LoadFromMemory(
        platform::defaultFontData, platform::defaultFontDataSize, 20, platform::FontSmooth, "label font");
};

TEST_F(Labels, AutoSizeFollowsTheTextAndTheOutlineWidth) {
    // A width and height of -1 switch automatic sizing on; the fixed label below gets real sizes
    // and keeps them.
    auto label = vv_CreateLabel("Hello", 10, 10, -1, -1, vv_TVelvarn::TEXT_AL_CENTER, nullptr);
    // Measured at creation in the font current then: here the built-in one.
    EXPECT_EQ(label->w, platform::DefaultImageFont()->TextWidth("Hello"));
    EXPECT_EQ(label->autoSize, 1);
    label->SetFont(font, 12, 4);
    label->outlinewidth = 2;
    Frame();
    // The outline width counts four times in each direction, 4 * 2 = 8, although this test does
    // not switch the outline itself on.
    EXPECT_EQ(label->w, font->TextWidth("Hello") + 8);
    EXPECT_EQ(label->h, font->Height() + 8);
    label->SetText("Hello there");
    Frame();
    EXPECT_EQ(label->w, font->TextWidth("Hello there") + 8);
    // With automatic sizing off, the shorter text leaves the label at the width of "Hello there".
    label->ToggleAutoSize(0);
    label->SetText("Hi");
    Frame();
    EXPECT_EQ(label->w, font->TextWidth("Hello there") + 8);
    EXPECT_EQ(label->GetText(), "Hi");

    auto fixed = vv_CreateLabel("Fixed", 0, 0, 120, 30, 1, nullptr);
    fixed->SetText("A much longer text than before");
    Frame();
    EXPECT_EQ(fixed->w, 120);
    EXPECT_EQ(fixed->h, 30);
    EXPECT_EQ(fixed->alwaysOnBottom, 1);
    EXPECT_EQ(fixed->color, (std::array<float, 4>{255, 255, 255, 1}));
}

TEST_F(Labels, OutlineDrawsEveryOffsetOfTheSquareInBlackThenTheText) {
    auto label = vv_CreateLabel("Go", 50, 40, 100, 30, vv_TVelvarn::TEXT_AL_LEFT, nullptr);
    label->SetFont(font, 12, 4);
    label->SetTextColor(200, 100, 50);
    label->outline = 1;
    label->outlinewidth = 1;
    platform::Draw2DRecorder recorder;
    Frame();
    const auto& records = recorder.Records();
    ASSERT_EQ(records.size(), 22u);
    // The text is centred vertically in the box: half of the height 30 below y = 40, less half the
    // font height.
    const float top = 40 + 15 - font->Height() / 2;
    std::set<std::pair<int, int>> offsets;
    // The last record is the text itself and is left out. The 21 black copies before it cover only
    // 9 distinct places, so some are drawn more than once; the set counts places from -1 to 1
    // around the text at x = 51.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        EXPECT_EQ(records[i].state.color.red + records[i].state.color.green + records[i].state.color.blue, 0);
        offsets.insert({int(records[i].x) - 51, int(records[i].y - top)});
    }
    EXPECT_EQ(offsets.size(), 9u);
    const platform::DrawRecord& text = records.back();
    EXPECT_EQ(text.op, DrawOp::Text);
    EXPECT_EQ(text.x, 51);  // shifted right by the outline width
    EXPECT_EQ(text.y, top);
    EXPECT_EQ(text.state.color.red, 200);
    EXPECT_EQ(text.state.color.green, 100);
    EXPECT_EQ(text.state.font, font);
}

TEST_F(Labels, BevelDrawsALightCopyLeftAndADarkCopyRight) {
    auto label = vv_CreateLabel("Go", 50, 40, 100, 30, vv_TVelvarn::TEXT_AL_LEFT, nullptr);
    label->SetTextColor(255, 255, 255);
    label->bevel = 1;
    platform::Draw2DRecorder recorder;
    Frame();
    const auto& records = recorder.Records();
    ASSERT_EQ(records.size(), 3u);
    // Both copies lie one pixel beside the text at x = 50. The dark one has each colour part
    // lowered by 150, 255 - 150 = 105, and the text comes last, on top of both.
    EXPECT_EQ(records[0].x, 49);
    EXPECT_EQ(records[0].state.blend, platform::BlendLight);
    EXPECT_EQ(records[0].state.color.red, 255);
    EXPECT_EQ(records[1].x, 51);
    EXPECT_EQ(records[1].state.blend, platform::BlendAlpha);
    EXPECT_EQ(records[1].state.color.red, 105);
    EXPECT_EQ(records[1].state.color.blue, 105);
    EXPECT_EQ(records[2].x, 50);
    EXPECT_EQ(records[2].state.color.red, 255);
    EXPECT_EQ(records[2].state.blend, platform::BlendAlpha);
}

TEST_F(Labels, AFrameFromTheThemeBehindTheTextAndNoTextForAlignmentThree) {
    // The folder has to come first, as the relative theme path is resolved inside it, and the
    // image has to be written before Init loads it.
    testsupport::TempAppFolder folder;
    guitest::WriteGridPng("theme/textbox.png", 3, 6, 4, 4);
    vv_TVelvarn::Init("theme");
    ASSERT_TRUE(vv_TLabel::imageFrame);
    auto label = vv_CreateLabel("Go", 10, 10, 60, 20, 3, nullptr);
    label->drawFrame = 1;
    label->Disable();
    platform::Draw2DRecorder recorder;
    Frame();
    // The 3 x 6 grid holds two sets of nine frames, 0 to 8 and 9 to 17. Nine records mean the
    // frame alone was drawn, without text.
    ASSERT_EQ(recorder.Records().size(), 9u);
    EXPECT_EQ(recorder.Records()[0].frame, 9);  // the disabled set
    EXPECT_EQ(recorder.Records()[8].frame, 17);
}

TEST_F(Labels, AMenuOfThreeLabelsClickedRunsItsCallbackAtTheReleaseAndMayRebuildItself) {
    std::vector<std::shared_ptr<vv_TLabel>> menu;
    std::vector<std::string> clicked;
    int frame = 0;
    int clickFrame = -1;
    // A std::function, so that the click callback inside it can call it again by reference.
    std::function<void(const std::string&)> build = [&](const std::string& prefix) {
        menu.clear();
        for (int i = 0; i < 3; ++i) {
            auto label = vv_CreateLabel(prefix + std::to_string(i), 300, 100 + 40 * i, 200, 30, 1, nullptr);
            label->SetTextColor(255, 255, 255);
            label->OnMouseEnter = [](vv_TGadget* g, int, int) { return g->SetTextColor(255, 0, 0); };
            label->OnMouseLeave = [](vv_TGadget* g, int, int) { return g->SetTextColor(255, 255, 255); };
            label->OnMouseClicked = [&](vv_TGadget* g, int) {
                // The text is read before the labels are freed. The loop over menu has to finish
                // before build clears that vector, and clearing it drops this test's own hold on
                // the label whose callback is still running.
                clicked.push_back(static_cast<vv_TLabel*>(g)->GetText());
                clickFrame = frame;
                for (const auto& old : menu) old->Free();
                build("next ");
                return 0;
            };
            menu.push_back(label);
        }
    };
    build("entry ");
    vv_TGadget::setClientView = 0;
    // A weak pointer does not keep the label alive, so it can show later that nothing holds the
    // old entry any more.
    std::weak_ptr<vv_TGadget> first = menu[0];
    // The entries start at y = 100, 140 and 180 and are 30 high, so y = 145 lies in the second
    // one.
    MoveMouse(400, 145);
    // The counter goes up before the frame runs, so the callback stores the number of the frame it
    // runs in.
    ++frame, Frame();
    EXPECT_EQ(menu[1]->fColor[1], 0);  // entered: red
    Press();
    // Two frames with the button held must not click; the callback waits for the release.
    ++frame, Frame();
    ++frame, Frame();
    EXPECT_TRUE(clicked.empty());
    Release();
    ++frame, Frame();
    EXPECT_EQ(clicked, std::vector<std::string>{"entry 1"});
    EXPECT_EQ(clickFrame, frame);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1]->GetText(), "next 1");
    EXPECT_TRUE(first.expired());
    // Only the new entries remain: the freed ones have left the list by the end of the same frame.
    EXPECT_EQ(vv_TGadget::list.size(), 3u);
    Frames(3);
    EXPECT_EQ(menu[1]->fColor[1], 0);  // the new entry under the pointer was entered
    // The new entry appears under the pointer where the button was released, yet the click is not
    // passed on to it.
    EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
