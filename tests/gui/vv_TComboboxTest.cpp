/*
 * Drives one combo box through simulated mouse input and checks its three parts: text box, button
 * and drop-down list. Input takes effect only when a frame runs, so the number of frames between
 * press, release and check is part of what is tested. The list box notices a click first and the
 * combo box reacts to it on the next frame.
 */
#include "gui/vv_TCombobox.h"

#include <gtest/gtest.h>

#include "gui/vv_TLabel.h"
#include "platform/DefaultFont.h"
#include "platform/Draw2DRecorder.h"
#include "platform/ImageFont.h"
#include "tests/gui/GuiTest.h"

namespace {

// Combo box buttons 20 x 20 (the fixture theme).
class Comboboxes : public guitest::ThemedGuiTest {
  protected:
    std::shared_ptr<vv_TCombobox> combo;
    void SetUp() override {
        // The base set-up comes first because the combo box takes its button size from the fixture
        // theme.
        ThemedGuiTest::SetUp();
        combo = vv_CreateCombobox(10, 10, 200, 120, nullptr);
        for (const char* text : {"Red", "Green", "Blue"}) combo->addItem(text);
    }
    static void ClickButton() { ClickAt(200, 20); }
    // Runs a whole frame to record the button, so each call also advances the input state by one
    // poll. Gives -1 if the button was not drawn.
    int ButtonFrame() {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.image == vv_TCombobox::imageButtons) return r.frame;
        }
        return -1;
    }
};

TEST_F(Comboboxes, ThePartsLieWhereTheButtonSizeSays) {
    EXPECT_EQ(combo->textbox->x, 10);
    // The button takes 20 of the 200 pixels, which puts its left edge at 10 + 180 = 190 and the
    // point (200, 20) in its middle.
    EXPECT_EQ(combo->textbox->w, 180);
    EXPECT_EQ(combo->textbox->h, 20);
    EXPECT_EQ(combo->listbox->x, 10);
    EXPECT_EQ(combo->listbox->y, 30);
    EXPECT_EQ(combo->listbox->w, 200);
    // The requested 120 less two button heights of 20.
    EXPECT_EQ(combo->listbox->h, 80);
    EXPECT_EQ(combo->h, 20);
    platform::Draw2DRecorder recorder;
    Frame();
    EXPECT_EQ(combo->ch, 100);
    for (const auto& r : recorder.Records()) {
        if (r.image == vv_TCombobox::imageButtons) {
            EXPECT_EQ(r.x, 190);
            EXPECT_EQ(r.y, 10);
        }
    }
    ClickButton();
    EXPECT_EQ(combo->listview, 1);
    // Open, the height covers the 20-pixel top row and the 80-pixel list; closed, the top row
    // alone.
    EXPECT_EQ(combo->h, 100);
}

TEST_F(Comboboxes, TheListOpensOnAReleaseOverTheButton) {
    MoveMouse(200, 20);
    Frame();
    EXPECT_EQ(ButtonFrame(), 1);
    Press();
    Frames(2);
    EXPECT_EQ(ButtonFrame(), 2);  // held
    EXPECT_EQ(combo->listview, 0);
    Release();
    Frame();
    EXPECT_EQ(combo->listview, 1);
    ClickButton();
    EXPECT_EQ(combo->listview, 0);
    // A tap between two polls toggles nothing.
    Press();
    Release();
    Frames(2);
    EXPECT_EQ(combo->listview, 0);
}

TEST_F(Comboboxes, AnItemClickClosesTheListAFrameLaterAndCopiesItsText) {
    ClickButton();
    ASSERT_EQ(combo->listview, 1);
    // The rows are in the built-in font (the fixture theme has none); the list's frame is 4.
    MoveMouse(50, 30 + 4 + platform::DefaultImageFont()->Height() + 2);  // the second row
    Frame();
    Press();
    Frame();  // the list box registers the click in its Render
    EXPECT_EQ(combo->listview, 1);
    Frame();
    EXPECT_EQ(combo->listview, 0);
    EXPECT_EQ(combo->textbox->GetLineText(0), "Green");
    EXPECT_EQ(combo->itemChanged, 1);
    Release();
    Frame();
    // The change flag lasts a single frame, while the selection stays.
    EXPECT_EQ(combo->itemChanged, 0);
    EXPECT_EQ(combo->SelectedItemText(), "Green");
}

TEST_F(Comboboxes, AClickElsewhereClosesTheListButNotOnItsOwnParts) {
    auto other = vv_CreateLabel("other", 400, 400, 50, 20, 1, nullptr);
    for (int i = 0; i < 10; ++i) combo->addItem("more");  // enough rows for the bar to scroll
    ClickButton();
    ClickAt(50, 20);  // its own text box
    EXPECT_EQ(combo->listview, 1);
    const auto& bar = *combo->listbox->vScrollbar;
    ClickAt(int(bar.x) + 8, int(bar.y) + 40);  // the list's scroll bar
    // Proves that the click really landed on the bar; a miss would make the next check
    // meaningless.
    EXPECT_EQ(vv_TVelvarn::ActiveGadget.get(), &bar);
    EXPECT_EQ(combo->listview, 1);
    ClickAt(420, 410);
    EXPECT_EQ(combo->listview, 0);
}

TEST_F(Comboboxes, SelectItemOnAnEmptyListAndAClosedListTakesNoInput) {
    combo->ClearItems();
    combo->SelectItem(4);
    EXPECT_EQ(combo->textbox->GetLineText(0), "No Item Selected");
    Frame();
    EXPECT_EQ(combo->listbox->disabled, 1);
    // Unclipped, the closed list still shows but does not react.
    vv_TGadget::setClientView = 0;
    combo->addItem("x");
    MoveMouse(50, 40);
    Press();
    Frames(2);
    EXPECT_EQ(combo->listbox->activeItem, nullptr);
    auto tiny = vv_CreateCombobox(0, 300, 100, 10, nullptr);
    // A height of 10 is less than the two button heights taken off it, so the list height stops at
    // 0 instead of going negative.
    EXPECT_EQ(tiny->listbox->h, 0);
}

}  // namespace
