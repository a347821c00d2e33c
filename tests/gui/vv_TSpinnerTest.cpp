/*
 * Checks a spinner that steps a number with two buttons and shows it in its text box. Clicks run
 * through whole frames: the value changes on a release over a button, and the text follows when a
 * frame runs.
 */
#include "gui/vv_TSpinner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

// Spinner buttons 16 x 10 (the fixture theme).
class Spinners : public guitest::ThemedGuiTest {
  protected:
    std::shared_ptr<vv_TSpinner> spinner;
    void SetUp() override {
        ThemedGuiTest::SetUp();
        // The step is 1, the maximum 10 and the minimum 5; the value starts at 0, below its own
        // minimum.
        spinner = vv_CreateSpinner(10, 10, 100, 1, 10, 5, nullptr);
    }
    // The up button lies at (94, 10), the down button at (94, 20), each 16 x 10.
    static void ClickUp() { ClickAt(100, 14); }
    static void ClickDown() { ClickAt(100, 24); }
};

TEST_F(Spinners, StepsAreLimitedOnlyOnTheirOwnSide) {
    EXPECT_EQ(spinner->h, 20);
    Frame();
    EXPECT_EQ(spinner->textbox->GetLineText(0), "0");
    // Up checks the maximum only, so 0 becomes 1 and not 5. Down from 0 gives -1, raised to 5; up
    // from 9.5 gives 10.5, cut to 10.
    ClickUp();
    EXPECT_EQ(spinner->GetValue(), 1);
    spinner->value = 0;
    ClickDown();
    EXPECT_EQ(spinner->GetValue(), 5);
    spinner->value = 9.5;
    ClickUp();
    EXPECT_EQ(spinner->GetValue(), 10);
    EXPECT_EQ(spinner->textbox->GetLineText(0), "10");
}

TEST_F(Spinners, TheValueShowsTruncatedOrInFull) {
    spinner->SetValueMin(-5);
    spinner->SetValue(-2.7);
    Frame();
    EXPECT_EQ(spinner->textbox->GetLineText(0), "-2");
    spinner->ToggleValueInt(0);
    Frame();
    EXPECT_EQ(spinner->textbox->GetLineText(0), "-2.7000000000000002");
    spinner->ToggleValueInt(1);
    // The value set next lies beyond the 32-bit range and must still be cut to a whole number
    // without wrapping.
    spinner->SetValueMax(1e12);
    spinner->SetValue(5e11 + 0.9);
    Frame();
    EXPECT_EQ(spinner->textbox->GetLineText(0), "500000000000");
    // NaN is ignored by both setters, which keep their old numbers.
    spinner->SetValue(std::nan(""));
    spinner->SetValueStep(std::nan(""));
    EXPECT_EQ(spinner->GetValue(), 5e11 + 0.9);
    EXPECT_EQ(spinner->GetValueStep(), 1);
}

TEST_F(Spinners, AReleaseOffTheButtonsChangesNothingAndADisabledSpinnerShowsColumnThree) {
    MoveMouse(100, 14);
    Frame();
    Press();
    Frames(2);
    MoveMouse(40, 14);
    Frame();
    Release();
    Frame();
    EXPECT_EQ(spinner->GetValue(), 0);
    spinner->Disable();
    ClickUp();
    EXPECT_EQ(spinner->GetValue(), 0);
    platform::Draw2DRecorder recorder;
    Frame();
    std::vector<int> frames;
    for (const auto& r : recorder.Records()) {
        if (r.image == vv_TSpinner::imageButtons) frames.push_back(r.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{3, 7}));
}

}  // namespace
