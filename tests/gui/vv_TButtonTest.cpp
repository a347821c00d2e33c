/*
 * Tests the toolkit's button through what it draws: a recorder collects the draw calls of one
 * frame, and the tests read from them the skin cells, the icon and the text settings used. Each
 * test creates gadgets on the fixture theme, injects input and runs frames until the button has
 * reacted. Reading a look or a text colour runs a frame of its own, so those calls count in the
 * timing.
 */
#include "gui/vv_TButton.h"

#include <gtest/gtest.h>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TLabel.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

using platform::DrawOp;

class Buttons : public guitest::ThemedGuiTest {
  protected:
    // The frame set of the skin and the icon the button drew in one frame.
    struct Look {
        // Stays -1 when the button's frame was not drawn, just as icon stays null when no icon
        // was.
        int frameSet = -1;
        std::shared_ptr<platform::Image> icon;
    };
    // Advances the toolkit by one frame, so two calls in a row can give different answers. The
    // recorder has to exist before the frame to catch its draws.
    static Look DrawnLook(const vv_TButton& button) {
        platform::Draw2DRecorder recorder;
        Frame();
        Look look;
        for (const auto& r : recorder.Records()) {
            // The top-left corner of this button's frame.
            if (r.image == vv_TButton::image && r.x == button.x && r.y == button.y && look.frameSet < 0) {
                // A look is nine consecutive cells, so a corner drawn with frame 27 means set 3.
                // Only the first match counts.
                look.frameSet = r.frame / 9;
            }
            // Icons are recognised by identity, not by content; if several were drawn, the last
            // one is reported.
            for (const auto& icon : button.imageIcon) {
                if (icon && r.image == icon) look.icon = icon;
            }
        }
        return look;
    }
    // Walks a copy, so the loop stays valid if Free changes the list.
    static void FreeAll() {
        const auto gadgets = vv_TGadget::list;
        for (const auto& g : gadgets) g->Free();
    }
};

// Every row is one button brought into a state by input and calls, with the set of skin cells
// expected from it.
TEST_F(Buttons, TheLookFollowsStyleHoverPressFocusDisablingAndToggle) {
    struct Row {
        const char* what;
        int style;
        bool over, held, focus, disable;
        int toggle;  // -1: left as the input made it
        int frameSet;
    };
    // For style 0 the sets are 0 normal, 1 over, 2 held, 3 focused and 4 disabled, where focus
    // beats hover and disabling beats both. Style 1 shows set 2 when the pointer is away, and
    // style 5 shows set 0 despite hover, press and focus.
    const Row rows[] = {
        {"normal", 0, false, false, false, false, -1, 0},
        {"normal over", 0, true, false, false, false, -1, 1},
        {"normal held", 0, true, true, false, false, -1, 2},
        {"normal focused", 0, false, false, true, false, -1, 3},
        {"normal focused over", 0, true, false, true, false, -1, 3},
        {"normal disabled", 0, true, false, true, true, -1, 4},
        {"popup away", 1, false, false, false, false, -1, 2},
        {"popup over", 1, true, false, false, false, -1, 1},
        {"popup held", 1, true, true, false, false, -1, 2},
        {"toggle off over", 2, true, false, false, false, -1, 1},
        {"toggle held turns on", 2, true, true, false, false, -1, 2},
        {"toggle held but off: never down", 2, true, true, false, false, 0, 1},
        {"toggle on and disabled", 2, false, false, false, true, 1, 2},
        {"style 5", 5, true, true, true, false, -1, 0},
    };
    // All rows share one fixture, so each first removes the gadgets of the row before and lets go
    // of the mouse button. The two frames keep an earlier press from reaching the new button.
    for (const Row& row : rows) {
        FreeAll();
        Release();
        Frames(2);
        auto button = vv_CreateButton("OK", 100, 100, 80, 30, row.style, nullptr, 0);
        // A new gadget takes the focus, so without this label every row would test a focused
        // button.
        auto other = vv_CreateLabel("x", 500, 500, 10, 10, 1, nullptr);  // holds the focus
        if (row.focus) button->Activate();
        if (row.disable) button->Disable();
        // The button covers x 100 to 180 and y 100 to 130, so (140, 115) is inside it and (400,
        // 400) is clear of both gadgets.
        MoveMouse(row.over ? 140 : 400, row.over ? 115 : 400);
        Frame();
        if (row.held) {
            Press();
            Frames(2);
        }
        // Comes after the press on purpose: in the row "toggle held but off" the press has turned
        // the button on, and 0 here turns it off again while the mouse button is still down. The
        // frame that follows lets the button work out its look.
        if (row.toggle >= 0) button->SetToggleState(row.toggle);
        Frame();
        EXPECT_EQ(DrawnLook(*button).frameSet, row.frameSet) << row.what;
    }
}

TEST_F(Buttons, PartialIconsFallBackToTheNormalOne) {
    guitest::WriteGridPng("icons/a.png", 1, 1, 20, 10);
    guitest::WriteGridPng("icons/b.png", 1, 1, 20, 10, 200);
    auto normal = vv_TGraphicsLoader::LoadAnimImage("icons/a.png", 1, 1);
    auto over = vv_TGraphicsLoader::LoadAnimImage("icons/b.png", 1, 1);
    auto button = vv_CreateButton("OK", 100, 100, 80, 30, 0, nullptr, 0);
    button->SetImage(normal, {}, std::string(), {}, {}, 1);
    EXPECT_EQ(button->GetImage(0), normal);
    // An index without an icon gives null.
    EXPECT_EQ(button->GetImage(5), nullptr);
    EXPECT_EQ(logs.size(), 1u);
    MoveMouse(140, 115);  // focused (made last) and over: only a normal icon
    Frames(2);
    EXPECT_EQ(DrawnLook(*button).icon, normal);
    // An empty argument leaves the icon set earlier alone: the normal icon survives this call and
    // the next.
    button->SetImage({}, over, {}, {}, {}, 1);
    EXPECT_EQ(DrawnLook(*button).icon, over);  // focused and over: the over icon
    // A file that cannot be loaded does clear its icon, so the button falls back from over to
    // normal.
    button->SetImage({}, std::string("icons/missing.png"), {}, {}, {}, 1);
    EXPECT_EQ(button->GetImage(1), nullptr);
    EXPECT_EQ(DrawnLook(*button).icon, normal);
}

TEST_F(Buttons, WithoutTheFrameTheButtonTakesItsIconsSize) {
    guitest::WriteGridPng("icons/i.png", 1, 1, 32, 24);
    auto button = vv_CreateButton("", 10, 10, 80, 30, 0, nullptr, 0);
    // With 0 as the last argument the button goes without its frame, and the next frame run
    // shrinks it from 80 x 30 to the icon's 32 x 24. A button with neither frame nor icon keeps
    // its size.
    button->SetImage(vv_TGraphicsLoader::LoadAnimImage("icons/i.png", 1, 1), {}, {}, {}, {}, 0);
    Frame();
    EXPECT_EQ(button->w, 32);
    EXPECT_EQ(button->h, 24);
    auto bare = vv_CreateButton("text", 10, 10, 80, 30, 0, nullptr, 0);
    bare->drawFrame = 0;
    Frame();
    EXPECT_EQ(bare->w, 80);
}

// Each dimension is replaced on its own and already at creation, before a frame is run.
TEST_F(Buttons, MinusOneSizesAreTheScreens) {
    auto tall = vv_CreateButton("", 0, 0, 120, -1, 0, nullptr, 0);
    auto wide = vv_CreateButton("", 0, 0, -1, 30, 0, nullptr, 0);
    EXPECT_EQ(tall->w, 120);
    EXPECT_EQ(tall->h, vv_TVelvarn::ScreenHeight());
    EXPECT_EQ(wide->w, vv_TVelvarn::ScreenWidth());
    EXPECT_EQ(wide->h, 30);
}

TEST_F(Buttons, TogglesOfAGroupReleaseEachOtherFromThePressFrame) {
    auto a = vv_CreateButton("a", 0, 0, 50, 20, 2, nullptr, 0);
    auto b = vv_CreateButton("b", 100, 0, 50, 20, 2, nullptr, 0);
    auto c = vv_CreateButton("c", 200, 0, 50, 20, 2, nullptr, 1);
    // Releases first, so every call is a fresh press and not a continued hold. The button is still
    // down on return, which lets the checks see the state of the press itself.
    auto pressOn = [](int x) {
        Release();
        MoveMouse(x, 10);
        Frame();
        Press();
        Frame();
    };
    pressOn(25);
    EXPECT_EQ(a->toggleState, 1);  // in the press frame
    EXPECT_EQ(DrawnLook(*a).frameSet, 2);
    pressOn(225);
    EXPECT_EQ(c->toggleState, 1);
    EXPECT_EQ(a->toggleState, 1);  // another group
    pressOn(125);
    EXPECT_EQ(b->toggleState, 1);
    EXPECT_EQ(a->toggleState, 0);
    EXPECT_EQ(c->toggleState, 1);
    pressOn(125);
    EXPECT_EQ(b->toggleState, 1);  // a click never turns it off
}

TEST_F(Buttons, ThemeColoursOnlyAfterMinusOneAndTheTextIsNotClipped) {
    // The button runs from x 100 to 180, past the parent's right edge at 120, so clipping to the
    // parent would show.
    auto parent = vv_CreateLabel("p", 0, 0, 120, 100, 1, nullptr);
    auto button = vv_CreateButton("Long text for a button", 100, 10, 80, 30, 0, parent.get(), 0);
    auto other = vv_CreateLabel("x", 500, 500, 10, 10, 1, nullptr);
    // Returns all 2D settings of the button's text, found by its wording, after running a frame.
    // If no text was drawn the test is marked failed and goes on with default settings.
    auto textColour = [&]() {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.op == DrawOp::Text && r.text == button->name) return r.state;
        }
        ADD_FAILURE() << "no text";
        return platform::Draw2DState();
    };
    Frame();
    EXPECT_EQ(textColour().color.red, 0);  // black until the theme colours are asked for
    button->SetTextColor(-1, -1, -1);
    auto st = textColour();
    EXPECT_EQ(st.color.red, 10);
    EXPECT_EQ(st.viewportX, 0);
    EXPECT_EQ(st.viewportWidth, vv_TVelvarn::ScreenWidth());
    MoveMouse(110, 20);
    Frame();
    EXPECT_EQ(textColour().color.red, 40);
    // The pointer is still over the button, so red 70 shows that focus beats hover; 100 below
    // shows that disabling beats both.
    button->Activate();
    EXPECT_EQ(textColour().color.red, 70);
    button->Disable();
    EXPECT_EQ(textColour().color.red, 100);
    // The frame is clipped to the parent's client area (0 wide here: the label has none).
    platform::Draw2DRecorder recorder;
    Frame();
    for (const auto& r : recorder.Records()) {
        if (r.image == vv_TButton::image) {
            EXPECT_EQ(r.state.viewportWidth, 0);
        }
    }
}

}  // namespace

namespace {

TEST_F(Buttons, TabFocusesTheNextButtonWhichShowsItsActiveLookTwoFramesLater) {
    auto one = vv_CreateButton("1", 0, 0, 50, 20, 0, nullptr, 0);
    auto two = vv_CreateButton("2", 100, 0, 50, 20, 0, nullptr, 0);
    auto three = vv_CreateButton("3", 200, 0, 50, 20, 0, nullptr, 0);
    one->SetTabIndex(1);
    two->SetTabIndex(2);
    three->SetTabIndex(3);
    one->Activate();
    // Keeps the pointer off the buttons, so that hover cannot change a look.
    MoveMouse(400, 400);
    Frames(2);
    // Key down and key up both arrive before the next frame, and the press must still count.
    KeyDown(vv_TVelvarn::tabKey);
    KeyUp(vv_TVelvarn::tabKey);
    EXPECT_EQ(DrawnLook(*two).frameSet, 0);  // the Tab's frame: focus moves after the walk
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, two);
    EXPECT_EQ(DrawnLook(*two).frameSet, 0);  // the next frame works the look out
    EXPECT_EQ(DrawnLook(*two).frameSet, 3);
    EXPECT_EQ(DrawnLook(*one).frameSet, 0);
}

}  // namespace
