// The program's entry and its start-up: what stands when the main loop begins, and the run-once guard.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TTarnIni.h"
#include "game/ProgramEntry.h"
#include "game/StateKeys.h"
#include "game/TPugnaro.h"
#include "game/TPugnaroGameInit.h"
#include "platform/App.h"
#include "platform/Convert.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "tests/game/harness/GameHarness.h"

namespace {

// Checks what start-up leaves behind when the main loop is about to begin: the registered states,
// the settings, the class registry and the still closed graphics. Two tests let the harness start
// the game; the last calls PugnaroMain itself, with a terminate request raised beforehand so that
// the loop ends at once. Start-up reads settings.ini, so a test that needs its values writes the
// file first. The second call of PugnaroMain is judged against copies of the global objects taken
// between the two calls.
constexpr const char* settings = "[video]\nresolution=1024x768\n\n";

// The framework's classes, the game root's and the game's, in their start-up order.
const char* const classNames[] = {
    "TIniSection",
    "TSectionList",
    "TTarnIni",
    "TGameState",
    "TGameStateAnimator",
    "TGameStateTimeoutAnimator",
    "TFramerate",
    "TGameView",
    "TFreeCameraGameView",
    "TSplitView",
    "TOrthogonalGameView",
    "TGameResource",
    "TColorResource",
    "TSoundResource",
    "TFontResource",
    "TGameObjectBase",
    "TGameObject",
    "TGUIGameObject",
    "TGameObjectAnimator",
    "TPlayerGameObject",
    "TNodeGameObject",
    "TMovableGameObject",
    "TMeshSequenceAnimator",
    "TMovableGameObjectController",
    "TCollisionManager",
    "T_MouseLook",
    "TGameBase",
    "TGame",
    "Recti",
    "SColor",
    "Vector3df",
    "TSplashScreenState",
    "TNextScreenTimeoutAnimator",
    "TPugnaroGameInit",
    "TBoxingRing",
    "TRing",
    "TRingCollisions",
    "TBoxingRingOrthogonalGameView",
    "TBoxerController",
    "TBoxer",
    "TBoxerFaceBoxerAnimator",
    "TBoxerBumperAnimator",
    "TBoxerMaintainYAnimator",
    "TBoxerArmHitAnimator",
    "TBoxerFaceHitAnimator",
    "TBoxerPunchAnimator",
    "TBoxerReelAnimator",
    "TBoxerView",
    "TPlayer",
    "TKeyboardBoxerController",
    "TJoystickBoxerController",
    "TAIBoxerController",
    "TPugnaro",
    "TPugnaroGameState",
};

std::string ToUpper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, and a plain char may be negative.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Gives the keys in the order in which the state map yields them, so the expected list below
// depends on that order as well as on the names.
std::vector<std::string> StateKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, state] : *TGame::GameStates) keys.push_back(key);
    return keys;
}

using ProgramEntry = gametest::GameHarness;

TEST_F(ProgramEntry, TheLoopStartsInInitWithTheNineStatesTheSettingsReadAndNoGraphics) {
    app.Write("settings.ini", settings);
    StartGame();
    EXPECT_EQ(StateKeys(), (std::vector<std::string>{boxingRingKey, creditsStateKey, networkInitKey,
                                                     optionsStateKey, singlePlayerInitKey, titleScreenKey,
                                                     twoPlayerInitKey, initStateKey, splashStateKey}));
    auto init = std::dynamic_pointer_cast<TPugnaroGameInit>(TGame::GetCurrentGameState());
    ASSERT_NE(init, nullptr);
    // The current state must be the very object registered under the key, not a second one of the
    // same class.
    EXPECT_EQ(init, TGame::GetGameState(initStateKey));
    EXPECT_EQ(init->prev_state_key, "");
    // The init state takes its start time from the harness's clock, which has not moved on yet.
    EXPECT_EQ(init->start, static_cast<std::int32_t>(startTime));
    EXPECT_EQ(game->bGraphicsInit, 0);
    EXPECT_FALSE(platform::GraphicsOpen());
    // The screen rectangle and the clear colour are still null at this point, so code that runs
    // before the graphics open cannot use them.
    EXPECT_EQ(game->screenRect, nullptr);
    EXPECT_EQ(game->clsColor, nullptr);
    ASSERT_NE(game->settings, nullptr);
    EXPECT_EQ(game->settings->GetSectionValue("video", "resolution", ""), "1024x768");
    // The init state already holds the size from the settings, 1024 by 768, before any mode has
    // been opened.
    EXPECT_EQ(init->width, 1024);
    EXPECT_EQ(init->height, 768);
    EXPECT_EQ(game->GetVersion(), "1.01");
    EXPECT_EQ(platform::AppTitle(), "Pugnaro v1.01");
}

TEST_F(ProgramEntry, EveryClassIsFoundByItsNameInOtherLetterCase) {
    StartGame();
    for (const char* name : classNames) {
        // TGame, for example, is asked for as tgame and as TGAME; both must give the class whose
        // own name is still spelled TGame.
        for (const std::string& asked : {platform::ToLower(name), ToUpper(name)}) {
            const platform::ClassInfo* found = platform::FindClass(asked);
            ASSERT_NE(found, nullptr) << asked;
            EXPECT_EQ(found->Name(), name);
        }
    }
}

// The entry itself, with the loop ending at once: the terminate request is raised before it starts.
TEST_F(ProgramEntry, RunsOnceASecondCallReturnsZeroCreatingNothing) {
    app.Write("settings.ini", settings);
    // Must come before the call: PugnaroMain runs the main loop itself and would not return to the
    // test otherwise.
    platform::RequestTerminate();
    ASSERT_EQ(PugnaroMain(), 0);
    ASSERT_NE(TGame::game, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TPugnaro>(TGame::game), nullptr);
    EXPECT_EQ(TGame::GameStates->size(), 9u);
    EXPECT_EQ(TGame::GetCurrentGameState(), TGame::GetGameState(initStateKey));

    // Holding these pointers keeps the first objects alive, so a newly created object could not
    // have the same address and pass for the old one.
    const std::shared_ptr<TGame> gameBefore = TGame::game;
    const std::shared_ptr<TTarnIni> settingsBefore = gameBefore->settings;
    const std::shared_ptr<TFramerate> timerBefore = TGame::timer;
    // A copy of the map itself, not a reference, so that a state added or replaced in place would
    // show as a difference.
    const TGame::StateMap statesBefore = *TGame::GameStates;
    const std::int32_t startBefore =
        std::dynamic_pointer_cast<TPugnaroGameInit>(TGame::GetCurrentGameState())->start;
    // Sets three traps for a second start-up: it would put the version title back, take a start
    // time 1000 ms later and read 640x480 from the file. The checks below find the title, the
    // start time and the 1024x768 of the first run unchanged.
    platform::SetAppTitle("untouched");
    clock.Advance(1000);
    app.Write("settings.ini", "[video]\nresolution=640x480\n\n");

    EXPECT_EQ(PugnaroMain(), 0);
    EXPECT_EQ(TGame::game, gameBefore);
    EXPECT_EQ(TGame::game->settings, settingsBefore);
    EXPECT_EQ(TGame::timer, timerBefore);
    EXPECT_EQ(*TGame::GameStates, statesBefore);
    EXPECT_EQ(std::dynamic_pointer_cast<TPugnaroGameInit>(TGame::GetCurrentGameState())->start, startBefore);
    EXPECT_EQ(platform::AppTitle(), "untouched");
    EXPECT_EQ(TGame::game->settings->GetSectionValue("video", "resolution", ""), "1024x768");
}

}  // namespace
