#include "gui/vv_TTickbox.h"

#include <gtest/gtest.h>

#include "gui/vv_TLabel.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

using platform::DrawOp;

class ToggleBoxes : public guitest::ThemedGuiTest {
  protected:
    static int DrawnFrame(const vv_TToggleBox& box) {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.op == DrawOp::Image && r.x == box.x && r.y == box.y) return r.frame;
        }
        return -1;
    }
};

TEST_F(ToggleBoxes, ATickBoxFlipsOnEachReleaseOverIt) {
    auto box = vv_CreateTickbox("Sound", 100, 100, nullptr);
    EXPECT_EQ(box->w, 12 + 2 + platform::TextWidth("Sound"));
    for (int i = 0; i < 3; ++i) ClickAt(105, 105);
    EXPECT_EQ(box->GetToggleState(), 1);
    // A tap between two polls is never a release of a held button.
    Press();
    Release();
    Frames(2);
    EXPECT_EQ(box->GetToggleState(), 1);
    // Pressed elsewhere, released over it: flips.
    MoveMouse(400, 400);
    Frame();
    Press();
    Frames(2);
    MoveMouse(105, 105);
    Frame();
    Release();
    Frame();
    EXPECT_EQ(box->GetToggleState(), 0);
}

TEST_F(ToggleBoxes, ThePressedLookShowsFromTheSecondFrameAfterThePress) {
    auto box = vv_CreateTickbox("x", 100, 100, nullptr);
    MoveMouse(105, 105);
    Frames(2);
    EXPECT_EQ(DrawnFrame(*box), 1);  // off, hovered
    // The look is worked out in each Update and drawn by the next frame's Render.
    Press();
    Frame();  // N
    EXPECT_EQ(box->imageState, 1);
    Frame();  // N + 1
    EXPECT_EQ(box->imageState, 1);
    Frame();  // N + 2
    EXPECT_EQ(box->imageState, 2);
    EXPECT_EQ(DrawnFrame(*box), 2);
    Release();
    Frame();  // flipped on, still pressed in the frame of the release
    EXPECT_EQ(box->imageState, 5);
    EXPECT_EQ(DrawnFrame(*box), 5);
    EXPECT_EQ(DrawnFrame(*box), 4);  // on, hovered
    box->Disable();
    Frame();
    EXPECT_EQ(DrawnFrame(*box), 7);  // on and disabled
    ClickAt(105, 105);
    EXPECT_EQ(box->GetToggleState(), 1);
}

TEST_F(ToggleBoxes, RadioBoxesOfOneGroupTurnEachOtherOff) {
    auto a = vv_CreateRadiobox("a", 0, 0, nullptr, 5);
    auto b = vv_CreateRadiobox("b", 0, 50, nullptr, 5);
    auto c = vv_CreateRadiobox("c", 0, 100, nullptr, 0);
    EXPECT_EQ(a->vv_TGadget::group, 0);  // the gadget's own group stays 0
    ClickAt(5, 5);
    ClickAt(5, 105);
    EXPECT_EQ(a->GetToggleState(), 1);
    EXPECT_EQ(c->GetToggleState(), 1);
    ClickAt(5, 55);
    EXPECT_EQ(a->GetToggleState(), 0);
    EXPECT_EQ(b->GetToggleState(), 1);
    EXPECT_EQ(c->GetToggleState(), 1);
    a->SetToggleState(1);  // leaves b alone
    EXPECT_EQ(b->GetToggleState(), 1);
    ClickAt(5, 55);
    EXPECT_EQ(a->GetToggleState(), 0);
    EXPECT_EQ(b->GetToggleState(), 1);
}

TEST_F(ToggleBoxes, TextColourPriorityDisabledOverFocusedOverHovered) {
    auto box = vv_CreateTickbox("Text", 100, 100, nullptr);
    auto other = vv_CreateLabel("o", 500, 500, 10, 10, 1, nullptr);
    auto textRed = [&]() {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.op == DrawOp::Text && r.text == "Text") return r.state.color.red;
        }
        return -1;
    };
    MoveMouse(300, 300);
    EXPECT_EQ(textRed(), 1);
    MoveMouse(105, 105);
    EXPECT_EQ(textRed(), 4);
    box->Activate();
    EXPECT_EQ(textRed(), 7);
    box->Disable();
    EXPECT_EQ(textRed(), 10);
}

}  // namespace
