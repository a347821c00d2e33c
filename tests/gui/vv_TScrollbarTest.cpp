/*
 * Checks how a scroll bar turns the thumb's pixel position into a value, under dragging, button
 * clicks and unusual maxima. Creation derives the thumb from the track and the maximum; after
 * that, mouse input moves the thumb and a frame computes the value from its place in the remaining
 * travel. SetUp writes small theme images, whose cell sizes fix the pixel numbers used in the
 * tests.
 */
#include "gui/vv_TScrollbar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Convert.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

// Buttons 16 x 16; tiles 8 long along the bar.
class ScrollBars : public guitest::GuiTest {
  protected:
    testsupport::TempAppFolder folder;

    void SetUp() override {
        GuiTest::SetUp();
        guitest::WriteGridPng("theme/hscrollbar_buttons.png", 4, 2, 16, 16);
        guitest::WriteGridPng("theme/hscrollbar_bar.png", 14, 1, 8, 16);
        guitest::WriteGridPng("theme/vscrollbar_buttons.png", 4, 2, 16, 16);
        guitest::WriteGridPng("theme/vscrollbar_bar.png", 1, 14, 16, 8);
        // Init reads the images, so they have to be in the folder first.
        vv_TVelvarn::Init("theme");
    }

    // Presses the left button at the point, holds it for a frame, drags to the other point, lets go.
    static void Drag(int fromX, int fromY, int toX, int toY) {
        MoveMouse(fromX, fromY);
        Frame();
        Press();
        Frame();  // hit
        Frame();  // held: the grab
        MoveMouse(toX, toY);
        Frame();
        Release();
        Frame();
    }

};

TEST_F(ScrollBars, CreationSizesTheBarFromTheButtonsAndTheThumbFromTheMaximum) {
    auto h = vv_CreateHScrollbar(10, 20, 200, 100, nullptr);
    EXPECT_EQ(h->w, 200);
    EXPECT_EQ(h->h, 16);
    // The track is 200 - 2 * 16 = 168 and the thumb gives up one pixel per unit of maximum: 168 -
    // 100 = 68. The vertical bar follows as 150 - 32 - 10 = 108.
    EXPECT_EQ(h->scrollbarW, 68);
    EXPECT_EQ(h->valueStep, 68);
    EXPECT_EQ(h->maxValue, 100);
    EXPECT_EQ(h->name, ".");
    auto v = vv_CreateVScrollbar(0, 0, 150, 10, nullptr);
    EXPECT_EQ(v->w, 16);
    EXPECT_EQ(v->h, 150);
    EXPECT_EQ(v->scrollbarW, 108);
}

TEST_F(ScrollBars, DraggingTheThumbMovesTheValueOnePerPixelWhileTravelEqualsTheMaximum) {
    auto bar = vv_CreateHScrollbar(0, 0, 200, 100, nullptr);
    Drag(30, 8, 67, 8);
    EXPECT_EQ(bar->scrollbarX, 37);
    EXPECT_EQ(bar->value, 37);
    EXPECT_EQ(bar->drag, 0);
    // A drag that leaves the bar keeps following, clamped to the track.
    Drag(60, 8, 500, 300);
    EXPECT_EQ(bar->value, 100);
    // The thumb now spans x 116 to 184, so the grab at 120 lands on it.
    Drag(120, 8, -50, 8);
    EXPECT_EQ(bar->value, 0);
}

TEST_F(ScrollBars, AThumbAtItsMinimumScalesTheValueFromTheShorterTravel) {
    auto bar = vv_CreateHScrollbar(0, 0, 200, 300, nullptr);
    Frame();
    // 168 - 300 is negative, so the thumb stops at 24 and the travel is 168 - 24 = 144. Dragged by
    // 72, half of that, it gives half of 300.
    EXPECT_EQ(bar->scrollbarW, 24);
    Drag(20, 8, 92, 8);
    EXPECT_EQ(bar->scrollbarX, 72);
    EXPECT_EQ(bar->value, 150);
}

TEST_F(ScrollBars, StepButtonsMoveTheThumbOnReleaseOnly) {
    auto bar = vv_CreateVScrollbar(0, 0, 200, 100, nullptr);
    bar->valueStep = 1;
    ClickAt(8, 192);  // the lower button
    // Travel equals the maximum here, so a step of one pixel is one unit.
    EXPECT_EQ(bar->value, 1);
    MoveMouse(8, 192);
    Press();
    Frames(5);
    EXPECT_EQ(bar->value, 1);  // holding does not repeat
    EXPECT_EQ(bar->ButtonState[1], 2);
    Release();
    Frame();
    EXPECT_EQ(bar->value, 2);
    // A tap between two polls is never seen as a release of a held button.
    Press();
    Release();
    Frames(2);
    EXPECT_EQ(bar->value, 2);
    ClickAt(8, 8);  // the upper button
    ClickAt(8, 8);
    ClickAt(8, 8);
    EXPECT_EQ(bar->value, 0);  // clamped at the start
}

TEST_F(ScrollBars, ZeroTravelGivesNaNWhichNeverReachesAnIntegerConversionUnchecked) {
    auto bar = vv_CreateHScrollbar(0, 0, 200, 0, nullptr);
    platform::Draw2DRecorder recorder;
    Frames(3);
    // The thumb fills the whole track of 168, so the value is 0 / 0.
    EXPECT_TRUE(std::isnan(bar->value));
    EXPECT_EQ(bar->scrollbarX, 0);
    EXPECT_EQ(bar->scrollbarW, 168);
    // What an owner does with it: test first, then reset.
    if (std::isnan(bar->GetValue())) {
        bar->SetMaxValue(0);
        bar->SetValue(0);
    }
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(platform::FloatToInt(std::nanf("")), INT32_MIN);
    EXPECT_FALSE(recorder.Records().empty());
}

TEST_F(ScrollBars, RenderDrawsTheButtonsTrackAndThumbInTheirStates) {
    auto bar = vv_CreateHScrollbar(0, 0, 200, 100, nullptr);
    platform::Draw2DRecorder recorder;
    Frame();
    std::vector<int> frames;
    for (const auto& r : recorder.Records()) frames.push_back(r.frame);
    // Frames 0 and 4 are the two buttons, the next 0 is the track, and 1 to 3 are the thumb's
    // start, middle and end. The middle begins after the 8-pixel start tile, at 16 + 8 = 24, and
    // is 68 - 2 * 8 = 52 wide.
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 0, 1, 2, 3}));
    const platform::DrawRecord& thumbMiddle = recorder.Records()[4];
    EXPECT_EQ(thumbMiddle.x, 24);
    EXPECT_EQ(thumbMiddle.width, 52);

    bar->Disable();
    recorder.Clear();
    Frame();
    frames.clear();
    for (const auto& r : recorder.Records()) frames.push_back(r.frame);
    EXPECT_EQ(frames, (std::vector<int>{3, 7, 10, 11, 12, 13}));

    bar->Enable();
    bar->barBar = 0;
    recorder.Clear();
    Frame();
    EXPECT_EQ(recorder.Records().size(), 2u);
}

TEST_F(ScrollBars, MissingImagesGiveABarOfSizeZeroThatDrawsNothing) {
    // Drops the theme that SetUp loaded, so the bar is created without images to take its size
    // from.
    vv_ResetModule();
    auto bar = vv_CreateVScrollbar(0, 0, 100, 10, nullptr);
    EXPECT_EQ(bar->w, 0);
    platform::Draw2DRecorder recorder;
    Frames(2);
    EXPECT_TRUE(recorder.Records().empty());
}

}  // namespace
