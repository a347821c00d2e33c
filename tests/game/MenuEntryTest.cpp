// Menu entries on a screen of the running game: the hover colours and sound, going back and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "game/GameColours.h"
#include "game/MenuEntry.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "game/TPugnaroGameState.h"
#include "gui/vv_TLabel.h"
#include "tests/game/harness/GameHarness.h"

namespace {

// Drives a small two-entry screen through running frames and checks how it answers the pointer.
// EnterScreen registers the screen, starts the game and switches to it from the splash, so the
// splash is the state that BACK has to return to. The tests then move or click the mouse and read
// the outcome from the labels' colours, the sounds started, the current state and the shared
// gadget list. The fixture holds its own pointer to the screen, so the label fields can still be
// read after the screen is left.
constexpr const char* menuKey = "Menu";
constexpr const char* hoverFile = "sounds/menu_hover.ogg";

// A screen with two entries, made when it is entered and freed when it is left.
class TwoEntryScreen : public TPugnaroGameState {
  public:
    std::shared_ptr<vv_TLabel> back, quit;

    int OnSetGameState(std::shared_ptr<TGameState>) override {
        TFontResource* font = GameFont("fnt_28").get();
        CreateCenteredMenuEntry(back, *this, font, "BACK", 200, 40, BackMenuOptionClicked);
        CreateMenuEntry(quit, *this, font, "QUIT", 100, 400, 40, ExitMenuOptionClicked);
        return 0;
    }
    int OnLeaveGameState(std::shared_ptr<TGameState>) override {
        FreeMenuEntry(back);
        FreeMenuEntry(quit);
        return 0;
    }
};

std::array<float, 3> TextColour(const vv_TLabel& label) { return {label.fColor[0], label.fColor[1], label.fColor[2]}; }

std::array<float, 3> Colour(const GameColour& colour) {
    return {static_cast<float>(colour.red), static_cast<float>(colour.green), static_cast<float>(colour.blue)};
}

// Searches the shared gadget list rather than the screen's fields, so a label that was dropped
// from its field but left on the screen is still counted. Gadgets of other kinds fail the cast and
// are skipped.
int LabelsShowing(const std::string& text) {
    return static_cast<int>(std::count_if(vv_TGadget::list.begin(), vv_TGadget::list.end(), [&](const auto& gadget) {
        auto label = std::dynamic_pointer_cast<vv_TLabel>(gadget);
        return label && label->GetText() == text;
    }));
}

class MenuEntries : public gametest::GameHarness {
  protected:
    // The game started and past its set-up, the two-entry screen entered from the splash.
    void EnterScreen() {
        TGame::AddGameState(menuKey, screen);
        StartGame();
        ASSERT_TRUE(RunUntilState(splashStateKey));
        // The request goes to the current state, so the splash must be reached first; it then
        // becomes the state the screen was entered from.
        TGame::GetCurrentGameState()->SetNextState(menuKey);
        ASSERT_TRUE(RunUntilState(menuKey));
    }

    std::shared_ptr<TwoEntryScreen> screen = std::make_shared<TwoEntryScreen>();
};

TEST_F(MenuEntries, EntriesAreGoldAtRestAndEachEnteringTurnsItGreenAndRestartsTheHoverSound) {
    EnterScreen();
    // An ASSERT that fails inside EnterScreen only returns from that helper, so the labels are
    // checked here before they are dereferenced.
    ASSERT_TRUE(screen->back && screen->quit);
    EXPECT_EQ(TextColour(*screen->back), Colour(menuGold));
    EXPECT_EQ(TextColour(*screen->quit), Colour(menuGold));
    EXPECT_TRUE(SoundsStarted().empty());

    ASSERT_TRUE(PointAt("BACK"));
    EXPECT_EQ(TextColour(*screen->back), Colour(menuDarkGreen));
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{hoverFile});
    const auto hover = GameSound(menuHoverSound);
    ASSERT_NE(hover->channel, nullptr);
    const auto channel = hover->channel;

    // Straight from one entry onto the other.
    ASSERT_TRUE(PointAt("QUIT"));
    EXPECT_EQ(TextColour(*screen->back), Colour(menuGold));
    EXPECT_EQ(TextColour(*screen->quit), Colour(menuDarkGreen));
    EXPECT_EQ(SoundsStarted(), (std::vector<std::string>{hoverFile, hoverFile}));
    EXPECT_EQ(hover->channel, channel);  // the second start cut the first off

    // The corner lies outside both entries. Leaving an entry restores the gold but starts no
    // sound, so the count stays at the two from entering.
    MoveMouse(0, 0);
    RunFrames(1);
    EXPECT_EQ(TextColour(*screen->quit), Colour(menuGold));
    EXPECT_EQ(SoundsStarted().size(), 2u);
}

class MenuClicks : public MenuEntries, public ::testing::WithParamInterface<int> {};

TEST_P(MenuClicks, BackReturnsToTheStateTheScreenWasEnteredFromAndFreesTheEntries) {
    EnterScreen();
    ASSERT_TRUE(ClickLabel("BACK", GetParam()));
    EXPECT_EQ(CurrentStateKey(), splashStateKey);
    // The null field shows that the leave handler ran; the two counts show that the labels are off
    // the gadget list as well.
    EXPECT_EQ(screen->back, nullptr);
    EXPECT_EQ(LabelsShowing("BACK"), 0);
    EXPECT_EQ(LabelsShowing("QUIT"), 0);
}

TEST_P(MenuClicks, QuitEndsTheMainLoopAtTheEndOfTheFrame) {
    EnterScreen();
    ASSERT_TRUE(ClickLabel("QUIT", GetParam()));
    EXPECT_EQ(TGame::GetCurrentGameState(), nullptr);
    EXPECT_EQ(game->bGraphicsInit, 0);
    EXPECT_EQ(screen->quit, nullptr);
}

// The parameter is the mouse button number given to ClickLabel, so both tests run once for each of
// the buttons 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Buttons, MenuClicks, ::testing::Values(1, 2, 3));

TEST_F(MenuEntries, EnteringAgainReplacesTheEntriesInsteadOfAddingMore) {
    EnterScreen();
    // A weak pointer, because a shared one would itself keep the old label alive and expired()
    // could not become true.
    std::weak_ptr<vv_TLabel> first = screen->back;
    // Called directly, with no leaving in between, so the old entries still exist when the new
    // ones are made. Adding instead of replacing would give a count of 2.
    screen->OnSetGameState(nullptr);
    EXPECT_EQ(LabelsShowing("BACK"), 1);
    EXPECT_EQ(LabelsShowing("QUIT"), 1);
    EXPECT_TRUE(first.expired());
}

}  // namespace
