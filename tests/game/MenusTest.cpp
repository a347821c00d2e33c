// The title menu and its paths in the running game: hovering, clicking, entering again, quitting, and
// the screens it leads to coming back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/TGame.h"
#include "game/TNetworkInit.h"
#include "game/TTitleScreen.h"
#include "platform/Input.h"
#include "tests/game/MenuScreens.h"

namespace {

// Runs the title menu and the screens behind it, judging them by the labels on the gadget list,
// the current state key and the sounds started. The fixture's StartToTitle, Open and OpenNetwork
// bring the game to the wanted screen; after that the tests click labels or inject mouse events
// into chosen frames. Leaving a screen frees its labels, so the label count tells which screen's
// entries are standing: five for the title menu, three for the network screen, none once the game
// has quit.
constexpr const char* hoverFile = "sounds/menu_hover.ogg";

const std::vector<std::string> titleEntries{"1 PLAYER", "2 PLAYERS", "OPTIONS", "CREDITS", "QUIT GAME"};

int LabelsOnScreen() {
    return static_cast<int>(std::count_if(
        vv_TGadget::list.begin(), vv_TGadget::list.end(),
        [](const auto& gadget) { return std::dynamic_pointer_cast<vv_TLabel>(gadget) != nullptr; }));
}

// Looks the state up by its key, not as the current one, so it also works after the loop has ended
// and no state is current.
std::shared_ptr<TTitleScreen> Title() {
    return std::dynamic_pointer_cast<TTitleScreen>(TGame::GetGameState(titleScreenKey));
}

using Menus = gametest::MenuScreens;

TEST_F(Menus, TheTitleMenuShowsItsFiveEntriesInGoldAndNoNetworkEntry) {
    StartToTitle();
    EXPECT_EQ(LabelsOnScreen(), 5);
    for (const std::string& text : titleEntries) {
        std::shared_ptr<vv_TLabel> label = FindLabel(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(TextColour(*label), Colour(menuGold)) << text;
    }
    EXPECT_EQ(Title()->multi_player_button, nullptr);
}

// A new entry counts a resting pointer as entering it.
TEST_F(Menus, AnEntryUnderAPointerAtRestTurnsGreenWithTheHoverSoundInTheFirstFrame) {
    StartGame();
    ASSERT_TRUE(RunUntilState(splashStateKey));
    // The y is 125 + 27 = 152, as the integer division drops the half. The pointer is placed
    // during the splash, before the label exists, so no later movement can be what triggers the
    // hover.
    MoveMouse(400, 125 + 55 / 2);  // where "1 PLAYER" will be at 800x600
    ASSERT_TRUE(RunUntilState(titleScreenKey, splashFrameMs));
    // Entering the state makes the entries but does not yet test the pointer; the hover comes with
    // the frame run next.
    EXPECT_TRUE(SoundsStarted().empty());
    RunFrames(1);
    EXPECT_EQ(TextColour(*FindLabel("1 PLAYER")), Colour(menuDarkGreen));
    EXPECT_EQ(TextColour(*FindLabel("2 PLAYERS")), Colour(menuGold));
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{hoverFile});
}

TEST_F(Menus, PressingOnAnEntryAndReleasingElsewhereDoesNothing) {
    StartToTitle();
    ASSERT_TRUE(PointAt("OPTIONS"));
    // Press, move and release each get a frame of their own, so the menu meets them one after
    // another. Six frames leave three after the release in which a late reaction would show.
    AtFrame(0, [] { platform::InjectMouseButton(1, true); });
    AtFrame(1, [] { platform::InjectMouseMove(20, 20); });
    AtFrame(2, [] { platform::InjectMouseButton(1, false); });
    RunFrames(6);
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
    EXPECT_EQ(TextColour(*FindLabel("OPTIONS")), Colour(menuGold));
}

TEST_F(Menus, EnteringTheTitleAgainLeavesFiveEntriesMadeAnew) {
    StartToTitle();
    std::weak_ptr<vv_TLabel> first = Title()->options_button;
    // Entering without leaving first means the old five labels are still there, so a menu that
    // only added would show ten.
    Title()->OnSetGameState(nullptr);
    EXPECT_EQ(LabelsOnScreen(), 5);
    EXPECT_TRUE(first.expired());
    Open("CREDITS", creditsStateKey);
    ASSERT_TRUE(ClickLabel("BACK"));
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
    EXPECT_EQ(LabelsOnScreen(), 5);
}

// Each screen the title leads to goes back to it with BACK, which frees that screen's entries.
class MenuPaths : public Menus, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MenuPaths, BackReturnsToTheTitleMenu) {
    const auto [entry, key] = GetParam();
    StartToTitle();
    Open(entry, key);
    // QUIT GAME belongs to the title menu alone, so its absence shows that the title's entries
    // were freed on the way out.
    EXPECT_EQ(FindLabel("QUIT GAME"), nullptr);
    ASSERT_TRUE(ClickLabel("BACK"));
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
    EXPECT_EQ(FindLabel("BACK"), nullptr);
    EXPECT_EQ(LabelsOnScreen(), 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPaths,
                         ::testing::Values(std::pair{"OPTIONS", optionsStateKey},
                                           std::pair{"CREDITS", creditsStateKey}));

// The two match entries lead to their set-up states.
TEST_F(Menus, TheMatchEntriesLeadToTheirSetUps) {
    StartToTitle();
    Open("1 PLAYER", singlePlayerInitKey);
    // Goes back by a direct state change, so that the second entry can be tried in the same game.
    TGame::GetCurrentGameState()->SetNextState(titleScreenKey);
    ASSERT_TRUE(RunUntilState(titleScreenKey));
    Open("2 PLAYERS", twoPlayerInitKey);
}

TEST_F(Menus, QuitGameFreesTheEntriesAndEndsTheLoopInTheFrameOfTheClick) {
    StartToTitle();
    ASSERT_TRUE(PointAt("QUIT GAME"));
    AtFrame(0, [] { platform::InjectMouseButton(1, true); });
    AtFrame(1, [] { platform::InjectMouseButton(1, false); });
    const int before = framesRun;
    RunFrames(10);
    // The press falls in frame 0 and the release in frame 1. Ten frames were asked for, but the
    // loop stops with the second, so the counter grows by 2.
    EXPECT_EQ(framesRun - before, 2);
    EXPECT_EQ(TGame::GetCurrentGameState(), nullptr);
    EXPECT_EQ(game->bGraphicsInit, 0);
    const std::shared_ptr<TTitleScreen> title = Title();
    // Pointers to members let one loop check the five label fields of the same screen.
    for (auto field :
         {&TTitleScreen::quit_button, &TTitleScreen::options_button, &TTitleScreen::single_player_button,
          &TTitleScreen::two_player_button, &TTitleScreen::credits_button})
        EXPECT_EQ((*title).*field, nullptr);
    EXPECT_EQ(LabelsOnScreen(), 0);
}

TEST_F(Menus, HostAndJoinChangeNothing) {
    StartToTitle();
    OpenNetwork();
    RunFrames(1);
    // A copy, taken after the first frame because that is when the network screen fills the ring
    // state. Taken earlier, it would differ from the later contents even if HOST and JOIN did
    // nothing.
    const auto objects = TGame::GetGameState(boxingRingKey)->GameObjects;
    for (const char* entry : {"HOST", "JOIN"}) {
        ASSERT_TRUE(ClickLabel(entry));
        EXPECT_EQ(CurrentStateKey(), networkInitKey);
        EXPECT_NE(FindLabel(entry), nullptr);
    }
    RunFrames(40);  // past the screen's delay, which leads nowhere either
    EXPECT_EQ(CurrentStateKey(), networkInitKey);
    EXPECT_EQ(TGame::GetGameState(boxingRingKey)->GameObjects, objects);
    // HOST, JOIN and BACK.
    EXPECT_EQ(LabelsOnScreen(), 3);
}

TEST_F(Menus, AfterAnApplyBackStillLeadsToTheTitleMenu) {
    StartToTitle();
    Open("OPTIONS", optionsStateKey);
    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_TRUE(RunUntilState(optionsStateKey));
    // After APPLY the options screen is entered from the init state, not from the title, so BACK
    // must not simply return to the state before it.
    ASSERT_TRUE(ClickLabel("BACK"));
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
}

}  // namespace
