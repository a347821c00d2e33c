/*
 * Drives a list box through whole GUI frames and checks its layout, scrolling, selection, icons
 * and removal. Tests move the mouse or press a button, run frames so that the box and its bar
 * react, then read public fields or the draws a recorder collected. Input takes effect when a
 * frame runs, so the order of move, frame, press, frame matters.
 */
#include "gui/vv_TListbox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gui/vv_TGraphicsLoader.h"
#include "platform/DefaultFont.h"
#include "platform/Draw2DRecorder.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"

namespace {

using platform::DrawOp;

// Frame 4, scroll bar buttons 16 x 16 with 8-pixel tiles (the fixture theme).
class ListBoxes : public guitest::ThemedGuiTest {
  protected:
    // Null when no size of the built-in font is 12 pixels high, so tests that lay out rows assert
    // it before they count pixels.
    std::shared_ptr<platform::ImageFont> rows12 = guitest::FontOfHeight(12);

    // Each row gets the font itself, since a row is measured in its own font and not in the box's.
    // The rows come to 10 * 12 = 120 pixels, more than the box's 100, so the bar has travel.
    std::shared_ptr<vv_TListbox> TenRows(int x = 50, int y = 60) {
        auto box = vv_CreateListbox(x, y, 150, 100, nullptr);
        box->SetFont(rows12, 12, 4);
        for (int i = 0; i < 10; ++i) box->addItem("row " + std::to_string(i), nullptr)->SetFont(rows12);
        return box;
    }

    // The rows' text draws of one frame, by text.
    static std::vector<platform::DrawRecord> RowTexts() {
        // The recorder has to exist before the frame to catch its draws. Each call advances the
        // GUI by one frame, so it also lets the box catch up with the bar.
        platform::Draw2DRecorder recorder;
        Frame();
        std::vector<platform::DrawRecord> texts;
        for (const auto& r : recorder.Records()) {
            if (r.op == DrawOp::Text) texts.push_back(r);
        }
        return texts;
    }
};

TEST_F(ListBoxes, AnEmptyListDrawsItsBorderOnlyWithTheBarDisabled) {
    auto box = vv_CreateListbox(10, 10, 150, 100, nullptr);
    EXPECT_EQ(box->vScrollbar->x, 10 + 150 - 16);
    EXPECT_EQ(box->vScrollbar->valueStep, 1);
    platform::Draw2DRecorder recorder;
    Frames(3);
    EXPECT_EQ(box->pixh, 0);
    EXPECT_EQ(box->vScrollbar->disabled, 1);
    // The bar, updated after the box, is at zero travel: NaN, which the box's next Render resets.
    EXPECT_TRUE(std::isnan(box->vScrollbar->value));
    for (const auto& r : recorder.Records()) EXPECT_NE(r.op, DrawOp::Text);
}

TEST_F(ListBoxes, TenTwelvePixelRowsScrollByTheBarsValue) {
    ASSERT_TRUE(rows12) << "no size of the built-in font is 12 pixels high";
    auto box = TenRows();
    Frames(2);
    // 120 pixels of rows and 2 * 4 of frame make 128, which is 28 more than the box's height. The
    // bar's track is 100 - 2 * 16 = 68 long; less the maximum of 28, that leaves a thumb of 40.
    EXPECT_EQ(box->pixh, 128);
    EXPECT_EQ(box->vScrollbar->maxValue, 28);
    EXPECT_EQ(box->vScrollbar->disabled, 0);
    EXPECT_EQ(box->vScrollbar->scrollbarW, 40);
    auto texts = RowTexts();
    ASSERT_EQ(texts.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(texts[std::size_t(i)].y, 60 + 4 + 12 * i) << i;
    EXPECT_EQ(texts[0].x, 54);
    EXPECT_EQ(texts[0].state.viewportY, 64);
    EXPECT_EQ(texts[0].state.viewportHeight, 92);

    // The thumb dragged to the end: the last row ends on the inner bottom edge.
    MoveMouse(50 + 150 - 8, 60 + 16 + 20);
    // The bar has to see the mouse over the thumb, which spans y 76 to 116, before the press
    // comes.
    Frame();
    Press();
    Frames(2);
    MoveMouse(50 + 150 - 8, 60 + 300);
    Frames(2);
    Release();
    Frame();
    texts = RowTexts();
    EXPECT_EQ(box->vScrollbar->value, 28);
    EXPECT_EQ(texts[9].y + 12, 60 + 96);
}

TEST_F(ListBoxes, RowsThatDoNotReachTheBoxHeightDoNotScroll) {
    ASSERT_TRUE(rows12);
    auto box = vv_CreateListbox(50, 60, 150, 95 + 4, nullptr);
    box->SetFont(rows12, 12, 4);
    for (int i = 0; i < 8; ++i) box->addItem("r", nullptr)->SetFont(rows12);  // 96 pixels of rows, box 99
    Frames(2);
    // The decision to scroll compares the rows' 96 pixels alone with the box's 99; the 8 pixels of
    // frame, which would make 104, do not enable the bar.
    EXPECT_EQ(box->vScrollbar->maxValue, 0);
    EXPECT_EQ(box->vScrollbar->disabled, 1);
    const auto texts = RowTexts();
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].y, 64);  // unscrolled; the last rows are cut off at the inner bottom edge
    EXPECT_EQ(texts[0].state.viewportHeight, 99 - 8);
}

TEST_F(ListBoxes, APressSelectsTheRowAndHoverStaysBelowTheRows) {
    ASSERT_TRUE(rows12);
    auto box = vv_CreateListbox(50, 60, 150, 100, nullptr);
    box->SetFont(rows12, 12, 4);
    for (int i = 0; i < 3; ++i) box->addItem("item " + std::to_string(i), nullptr)->SetFont(rows12);
    MoveMouse(80, 60 + 4 + 12 + 6);  // row 1
    Frame();
    EXPECT_EQ(box->overItem, box->collection[1]);
    Press();
    Frame();
    EXPECT_EQ(box->activeItem, box->collection[1]);
    EXPECT_EQ(box->itemClicked, 1);
    EXPECT_EQ(box->GetSelectedItemText(), "item 1");
    EXPECT_EQ(box->GetSelectedItemIndex(), 1);
    // itemClicked is 1 for one frame, though the button is still down, so an owner has to read it
    // in the frame of the press.
    Frame();
    EXPECT_EQ(box->itemClicked, 0);
    Release();
    MoveMouse(80, 140);  // below the rows, still over the box
    Frame();
    // The rows end at y 100, so at 140 no row is hit and overItem keeps the last one; it is
    // cleared when the mouse leaves the box.
    EXPECT_EQ(box->overItem, box->collection[1]);
    MoveMouse(400, 400);
    Frame();
    EXPECT_EQ(box->overItem, nullptr);

    // Removing the selected entry keeps it readable; the index reads 0.
    box->RemoveItem(box->collection[1]);
    EXPECT_EQ(box->GetSelectedItemText(), "item 1");
    EXPECT_EQ(box->GetSelectedItemIndex(), 0);
    box->SelectItem(7);
    EXPECT_EQ(box->GetSelectedItemText(), "item 1");
    box->ClearItems();
    EXPECT_TRUE(box->GetItems().empty());
}

TEST_F(ListBoxes, DisabledRowsUseTheDisabledStripAndTheSelectedKeepsItsOwn) {
    ASSERT_TRUE(rows12);
    auto box = vv_CreateListbox(50, 60, 150, 100, nullptr);
    for (int i = 0; i < 2; ++i) box->addItem("x", nullptr)->SetFont(rows12);
    box->SelectItem(0);
    box->Disable();
    platform::Draw2DRecorder recorder;
    Frame();
    std::vector<int> strips, reds;
    for (const auto& r : recorder.Records()) {
        if (r.image == vv_TListbox::imageBar) strips.push_back(r.frame);
        if (r.op == DrawOp::Text) reds.push_back(r.state.color.red);
    }
    // Row 0 is drawn first and is the selected one: strip 2 with red 27. Row 1 gets the disabled
    // strip 3 and red 30.
    EXPECT_EQ(strips, (std::vector<int>{2, 3}));
    EXPECT_EQ(reds, (std::vector<int>{27, 30}));
    // Clicks reach no row of a disabled box.
    MoveMouse(80, 60 + 4 + 12 + 6);
    Press();
    Frame();
    EXPECT_EQ(box->activeItem, box->collection[0]);
}

TEST_F(ListBoxes, RowsThatAreNotSelectableStillTakeSelectItem) {
    ASSERT_TRUE(rows12);
    auto box = vv_CreateListbox(50, 60, 150, 100, nullptr);
    box->addItem("a", nullptr)->SetFont(rows12);
    // Blocks hover and press alike; a choice made in code through SelectItem still counts.
    box->itemsSelectable = 0;
    MoveMouse(80, 70);
    Press();
    Frame();
    EXPECT_EQ(box->activeItem, nullptr);
    EXPECT_EQ(box->overItem, nullptr);
    box->SelectItem(0);
    EXPECT_EQ(box->GetSelectedItemText(), "a");
}

TEST_F(ListBoxes, IconsSetTheRowHeightAndTheTextIndent) {
    ASSERT_TRUE(rows12);
    guitest::WriteGridPng("icons/i.png", 1, 1, 10, 20);
    auto icon = vv_TGraphicsLoader::LoadAnimImage("icons/i.png", 1, 1);
    auto box = vv_CreateListbox(50, 60, 150, 100, nullptr);
    box->ItemVerticalSpacing = 5;
    box->addItem("tall icon", nullptr)->SetFont(rows12);
    box->addItem("after", nullptr)->SetFont(rows12);
    box->SetIndexIcon(0, icon, 0);
    box->CenterIcon = 1;
    platform::Draw2DRecorder recorder;
    Frame();
    // The pointers collected here refer to the recorder's own records, so no further frame may run
    // until the checks are done.
    const platform::DrawRecord* iconDraw = nullptr;
    std::vector<const platform::DrawRecord*> texts;
    for (const auto& r : recorder.Records()) {
        if (r.image == icon) iconDraw = &r;
        if (r.op == DrawOp::Text) texts.push_back(&r);
    }
    ASSERT_TRUE(iconDraw);
    ASSERT_EQ(texts.size(), 2u);
    // The frame takes 4 on both sides and the bar's 16 pixels count as 14, leaving 128. The
    // centred icon lies at x 54 + 64 - 5 = 113 and y 64 + 12 - 10 = 66.
    const int rowWidth = 150 - 8 - (16 - 2);
    EXPECT_EQ(iconDraw->x, 54 + rowWidth / 2 - 5);
    EXPECT_EQ(iconDraw->y, 64 + 25 / 2 - 10);
    EXPECT_EQ(texts[0]->x, 54 + 12);
    EXPECT_EQ(texts[1]->y, 64 + 25);  // the icon's height and the spacing
    box->HideScrollbar();
    EXPECT_EQ(box->vScrollbar->visible, 0);
}

TEST_F(ListBoxes, EachRowIsMeasuredInItsOwnFont) {
    ASSERT_TRUE(rows12);
    auto big = guitest::FontOfHeight(30);
    ASSERT_TRUE(big);
    auto box = vv_CreateListbox(50, 60, 150, 200, nullptr);
    box->SetFont(rows12, 12, 4);
    box->addItem("big", nullptr)->SetFont(big);
    box->addItem("small", nullptr)->SetFont(rows12);
    box->addItem("last", nullptr)->SetFont(rows12);
    const auto texts = RowTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].y, 64 + 30);
    EXPECT_EQ(texts[2].y, 64 + 30 + 12);
}

// The box scrolls only by its bar: no wheel (the platform reports none), no other button.
TEST_F(ListBoxes, OnlyTheBarScrolls) {
    ASSERT_TRUE(rows12);
    // Ten rows give the bar a travel of 28; without travel the value of 0 below would prove
    // nothing.
    auto box = TenRows();
    MoveMouse(80, 100);
    Frame();
    for (int button : {2, 3}) {
        Press(button);
        Frames(2);
        Release(button);
        Frame();
    }
    EXPECT_EQ(box->vScrollbar->value, 0);
    EXPECT_EQ(box->activeItem, nullptr);
}

TEST_F(ListBoxes, FreeingTheBoxFreesItsBar) {
    auto box = vv_CreateListbox(50, 60, 150, 100, nullptr);
    box->addItem("a", nullptr);
    box->SelectItem(0);
    auto bar = box->vScrollbar;
    box->Free();
    EXPECT_TRUE(bar->IsFreed());
    EXPECT_TRUE(vv_TGadget::list.empty());
    EXPECT_EQ(box->getSelectedItem(), nullptr);
    EXPECT_EQ(box->GetSelectedItemText(), "No Item Selected");
}

using ListBoxDeath = ListBoxes;

TEST_F(ListBoxDeath, AnIndexOutsideTheListIsFatal) {
    auto box = vv_CreateListbox(50, 60, 150, 100, nullptr);
    box->addItem("a", nullptr);
    // EXPECT_EXIT runs the call in a child process, so the fatal exit leaves this box with its one
    // entry. Index 1 equals the count and is the first one past the end.
    EXPECT_EXIT(box->RemoveItemIndex(1), testing::ExitedWithCode(255), "List index out of range");
    EXPECT_EXIT(box->SetIndexText(-1, "x"), testing::ExitedWithCode(255), "List index out of range");
    box->SetIndexTextColor(0, 1, 2, 3, 9);  // a state outside 0-3: ignored, said once
    EXPECT_EQ(box->collection[0]->GetTextRed(9), 0);
    EXPECT_EQ(logs.size(), 1u);
}

}  // namespace
