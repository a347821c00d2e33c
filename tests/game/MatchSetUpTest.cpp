// The one- and two-player set-up states: what they put into the ring state, when they enter the ring,
// and what they leave of the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TTarnIni.h"
#include "game/GameClasses.h"
#include "game/RingKeys.h"
#include "game/StateKeys.h"
#include "game/TAIBoxerController.h"
#include "game/TJoystickBoxerController.h"
#include "game/TKeyboardBoxerController.h"
#include "game/TPlayer.h"
#include "game/TPugnaro.h"
#include "game/TTwoPlayerInit.h"
#include "platform/TypeRegistry.h"
#include "tests/game/RingHarness.h"
#include "tests/support/DebugLines.h"

namespace {

using gametest::RingPlayer;
using gametest::RingState;

// An object of the ring state as a line: its class, then what it steers or plays.
std::string Describe(TGameObject& object) {
    // An object whose class the registry does not know shows as "?", so it fails a comparison with
    // the expected line without a null pointer being followed.
    const platform::ClassInfo* info = platform::ClassOf(object);
    std::string text = info ? info->Name() : "?";
    if (auto* player = dynamic_cast<TPlayer*>(&object))
        return text + " " + player->avatar + " " + player->controller + " score " +
               std::to_string(player->score);
    // The common base gives the two boxer keys, then the concrete class adds its own input. A
    // controller that is neither keyboard nor joystick ends after the boxers, as in
    // "TAIBoxerController boxer2 against boxer1".
    if (auto* controller = dynamic_cast<TBoxerController*>(&object)) {
        text += " " + controller->target_key + " against " + controller->other_boxer_key;
        if (auto* keyboard = dynamic_cast<TKeyboardBoxerController*>(&object))
            for (int code : keyboard->keys) text += " " + std::to_string(code);
        if (auto* joystick = dynamic_cast<TJoystickBoxerController*>(&object))
            text += " port " + std::to_string(joystick->joystick_num);
    }
    return text;
}

// The result is sorted by object key, so comparing it says nothing of the order in which the
// objects were added or run. It needs a ring state to exist.
std::map<std::string, std::string> RingObjects() {
    std::map<std::string, std::string> objects;
    for (const auto& [key, object] : RingState()->GameObjects) objects[key] = Describe(*object);
    return objects;
}

// Stops inside the set-up state, between the title menu and the ring, where the tests can look at
// the ring state before and after the set-up's first frame.
class MatchSetUp : public gametest::RingHarness<gametest::GameHarness> {
  protected:
    // From the title menu into the set-up state, which has not yet run a frame.
    void EnterSetUp(const std::string& key) {
        // Only the first call in a test starts the game. Later calls leave from whatever state is
        // current, which is why the loops below call LeaveRing before the next round.
        if (!game) StartToTitle();
        TGame::GetCurrentGameState()->SetNextState(key);
        ASSERT_TRUE(RunUntilState(key));
    }
};

// The five numbers of a keyboard controller are its up, down, left, right and punch keys, here the
// defaults of the settings. The second player's controller has none, as the computer steers that
// boxer.
const std::map<std::string, std::string> onePlayer{
    {"player1", "TPlayer boxer1 player1_key_controller score 0"},
    {"player1_key_controller", "TKeyboardBoxerController boxer1 against boxer2 38 40 37 39 13"},
    {"player2", "TPlayer boxer2 player2_key_controller score 0"},
    {"player2_key_controller", "TAIBoxerController boxer2 against boxer1"},
};
// Each player names its keyboard controller even though a joystick controller steers the same
// boxer beside it.
const std::map<std::string, std::string> twoPlayers{
    {"player1", "TPlayer boxer1 player1_key_controller score 0"},
    {"player1_joy_controller", "TJoystickBoxerController boxer1 against boxer2 port 0"},
    {"player1_key_controller", "TKeyboardBoxerController boxer1 against boxer2 38 40 37 39 13"},
    {"player2", "TPlayer boxer2 player2_key_controller score 0"},
    {"player2_joy_controller", "TJoystickBoxerController boxer2 against boxer1 port 1"},
    {"player2_key_controller", "TKeyboardBoxerController boxer2 against boxer1 87 83 65 68 9"},
};

TEST_F(MatchSetUp, TheFirstFramePutsThePlayersAndControllersIntoTheRingState) {
    const std::pair<const char*, const std::map<std::string, std::string>*> rows[] = {
        {singlePlayerInitKey, &onePlayer}, {twoPlayerInitKey, &twoPlayers}};
    for (const auto& [key, expected] : rows) {
        SCOPED_TRACE(key);
        EnterSetUp(key);
        // Entering the set-up state puts nothing into the ring yet; its first frame does. In the
        // second round this also shows that leaving the ring took the first match's objects away.
        EXPECT_TRUE(RingState()->GameObjects.empty());
        RunFrames(1);
        // Filling the ring state and entering it are separate steps: after the first frame the
        // set-up is still the current state.
        EXPECT_EQ(CurrentStateKey(), key);
        EXPECT_EQ(RingObjects(), *expected);
        ASSERT_TRUE(RunUntilState(boxingRingKey));
        LeaveRing();
    }
}

TEST_F(MatchSetUp, TheTitleMenuLeadsThroughEachSetUpIntoTheRingWithItsPlayers) {
    StartToTitle();
    const struct {
        const char* entry;
        const char* setUp;
        const std::map<std::string, std::string>* objects;
    } rows[] = {{"1 PLAYER", singlePlayerInitKey, &onePlayer}, {"2 PLAYERS", twoPlayerInitKey, &twoPlayers}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        ASSERT_TRUE(ClickLabel(row.entry));
        EXPECT_EQ(CurrentStateKey(), row.setUp);
        ASSERT_TRUE(RunUntilState(boxingRingKey));
        std::map<std::string, std::string> objects = RingObjects();
        // The ring adds these three objects itself on entry. Each must be there to be erased, and
        // what remains is compared with what the set-up alone put in.
        for (const char* built : {ringKey, whiteBoxerKey, blackBoxerKey}) EXPECT_EQ(objects.erase(built), 1u);
        EXPECT_EQ(objects, *row.objects);
        LeaveRing();
    }
}

TEST_F(MatchSetUp, KeysAndPortsComeFromTheSettings) {
    // The file is written before EnterSetUp starts the game. Each value differs from its key's
    // default, so a setting that was not read would show, and a port of -1 must reach the
    // controller unchanged.
    app.Write("settings.ini",
              "[white]\nKB_UP=1\nKB_DOWN=2\nKB_LEFT=3\nKB_RIGHT=4\nKB_PUNCH=5\nJOYSTICK=7\n"
              "[black]\nKB_UP=11\nKB_DOWN=12\nKB_LEFT=13\nKB_RIGHT=14\nKB_PUNCH=15\nJOYSTICK=-1\n");
    EnterSetUp(twoPlayerInitKey);
    RunFrames(1);
    const std::map<std::string, std::string> objects = RingObjects();
    EXPECT_EQ(objects.at("player1_key_controller"),
              "TKeyboardBoxerController boxer1 against boxer2 1 2 3 4 5");
    EXPECT_EQ(objects.at("player1_joy_controller"), "TJoystickBoxerController boxer1 against boxer2 port 7");
    EXPECT_EQ(objects.at("player2_key_controller"),
              "TKeyboardBoxerController boxer2 against boxer1 11 12 13 14 15");
    EXPECT_EQ(objects.at("player2_joy_controller"), "TJoystickBoxerController boxer2 against boxer1 port -1");
}

TEST_F(MatchSetUp, TheControllersRunInKeyOrderJoystickBeforeKeyboardFirstPlayerFirst) {
    SetUpMatch(twoPlayerInitKey);
    // With both boxers gone each controller says so as it runs, once.
    RingState()->RemoveGameObject(whiteBoxerKey);
    // The controllers look up their boxers by key when they run, so taking both out makes each one
    // report, and the order of the reports is the order of running.
    RingState()->RemoveGameObject(blackBoxerKey);
    // The second frame shows that a controller does not repeat its report: four lines are expected
    // from two frames. Their order is that of the keys, with "joy" sorting before "key" and
    // "player1" before "player2".
    RunFrames(2);
    EXPECT_EQ(DebugLinesWith("steers nothing"), (std::vector<std::string>{
                                                    "[game] controller player1_joy_controller steers "
                                                    "nothing: no boxer \"boxer1\" \"boxer2\" in its state",
                                                    "[game] controller player1_key_controller steers "
                                                    "nothing: no boxer \"boxer1\" \"boxer2\" in its state",
                                                    "[game] controller player2_joy_controller steers "
                                                    "nothing: no boxer \"boxer2\" \"boxer1\" in its state",
                                                    "[game] controller player2_key_controller steers "
                                                    "nothing: no boxer \"boxer2\" \"boxer1\" in its state",
                                                }));
}

TEST_F(MatchSetUp, TheRingIsEnteredAtTheEndOfTheFirstFrameHalfASecondOrMoreAfterEntering) {
    const struct {
        int frameMs;
        int frames;
    } rows[] = {{16, 32}, {17, 30}, {100, 5}, {250, 2}, {499, 2}, {500, 1}, {900, 1}};
    // The count is the smallest number of frames that adds up to 500 ms or more. At 17 ms, 29
    // frames make 493 and 30 make 510; two of 250 reach 500 exactly, which is enough, while one of
    // 499 is not and a second must run.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frameMs);
        for (const char* key : {singlePlayerInitKey, twoPlayerInitKey}) {
            SCOPED_TRACE(key);
            EnterSetUp(key);
            // Reaching the set-up state takes frames of its own, so the count starts only once it
            // is current.
            const int before = framesRun;
            ASSERT_TRUE(RunUntilState(boxingRingKey, row.frameMs));
            EXPECT_EQ(framesRun - before, row.frames);
            LeaveRing();
        }
    }
}

TEST_F(MatchSetUp, EveryVisitMakesNewPlayersWithNoPoints) {
    for (const char* key : {singlePlayerInitKey, twoPlayerInitKey, twoPlayerInitKey, singlePlayerInitKey}) {
        SCOPED_TRACE(key);
        // Holding the old player keeps its memory in use, so the new one cannot get the same
        // address and pass for it. In the first round there is no game yet to ask for a player.
        std::shared_ptr<TPlayer> old = game ? RingPlayer(whitePlayerKey) : nullptr;
        SetUpMatch(key);
        ASSERT_NE(RingPlayer(whitePlayerKey), nullptr);
        EXPECT_NE(RingPlayer(whitePlayerKey), old);
        EXPECT_EQ(RingPlayer(whitePlayerKey)->score, 0);
        EXPECT_EQ(RingPlayer(blackPlayerKey)->score, 0);
        // These points are left for the next round, where a player or score carried over would
        // show up as something other than 0.
        RingPlayer(whitePlayerKey)->score = 7;
        RingPlayer(blackPlayerKey)->score = 3;
    }
}

TEST_F(MatchSetUp, AOnePlayerMatchAfterATwoPlayerMatchHasNoJoystickController) {
    SetUpMatch(twoPlayerInitKey);
    SetUpMatch(singlePlayerInitKey);
    std::map<std::string, std::string> objects = RingObjects();
    EXPECT_EQ(objects.count(whiteJoystickControllerKey), 0u);
    EXPECT_EQ(objects.count(blackJoystickControllerKey), 0u);
    // Both kinds of match use this key, for a keyboard controller with two players and a computer
    // one with one, so the entry has to be replaced and not merely kept.
    EXPECT_EQ(objects.at(blackKeyControllerKey), onePlayer.at(blackKeyControllerKey));
}

// With no settings.ini: after the set-up's first frame the settings hold the sections it read, empty,
// and nothing has been written.
void ExpectNoDefaultWritten(const std::shared_ptr<TGame>& game, const char* text) {
    // The whole text is compared, so a default stored under one of the sections would show.
    EXPECT_EQ(game->settings->GetIniText(), text);
    EXPECT_FALSE(std::filesystem::exists("settings.ini"));
}

TEST_F(MatchSetUp, AOnePlayerSetUpWritesNoDefaultIntoTheSettings) {
    EnterSetUp(singlePlayerInitKey);
    RunFrames(1);
    // There is no [black] section, because a section appears when it is read and this set-up does
    // not ask for the second player's keys or port.
    ExpectNoDefaultWritten(game, "[video]\r\n\r\n[white]\r\n\r\n");
}

TEST_F(MatchSetUp, ATwoPlayerSetUpWritesNoDefaultIntoTheSettings) {
    EnterSetUp(twoPlayerInitKey);
    RunFrames(1);
    ExpectNoDefaultWritten(game, "[video]\r\n\r\n[white]\r\n\r\n[black]\r\n\r\n");
}

// Outside the whole game: a set-up whose game has no ring says so and makes nothing; one whose game has
// no settings object reads every key as its default.
TEST(MatchSetUpAlone, WithoutARingMakesNothingAndWithoutSettingsReadsTheDefaults) {
    // No harness starts a game here, so the classes are registered by hand. The reset at the end
    // keeps this game and its states from reaching later tests in the same process.
    ResetFrameworkModule();
    RegisterFrameworkClasses();
    RegisterGameRootClasses();
    RegisterGameClasses();
    testsupport::DebugLines debug;
    std::shared_ptr<TPugnaro> game = TGame::New<TPugnaro>();
    auto setUp = std::make_shared<TTwoPlayerInit>();
    TGame::AddGameState(twoPlayerInitKey, setUp);
    // The set-up is the only state added so far, so its search for the ring fails and InitPlayers
    // returns 0.
    EXPECT_EQ(setUp->InitPlayers(), 0);
    EXPECT_EQ(debug.All(),
              (std::vector<std::string>{"[game] TwoPlayerInit finds no state \"BoxingRing\" to set up"}));
    // A plain game state under the ring's key is enough to receive the players and controllers;
    // the set-up does not need a TBoxingRing for that.
    auto ring = std::make_shared<TPugnaroGameState>();
    TGame::AddGameState(boxingRingKey, ring);
    // The settings are taken away before the second call, so the keys and port compared below can
    // come only from the defaults.
    game->settings = nullptr;
    setUp->InitPlayers();
    EXPECT_EQ(Describe(*ring->GetGameObject(blackKeyControllerKey)), twoPlayers.at(blackKeyControllerKey));
    EXPECT_EQ(Describe(*ring->GetGameObject(whiteJoystickControllerKey)),
              twoPlayers.at(whiteJoystickControllerKey));
    ResetFrameworkModule();
}

TEST(MatchSetUpClasses, AreGameStatesWithTheirDelayStartAndFlagFromConstruction) {
    RegisterFrameworkClasses();
    RegisterGameClasses();
    for (const char* name : {"TSinglePlayerInit", "TTwoPlayerInit"}) {
        SCOPED_TRACE(name);
        const platform::ClassInfo* info = platform::FindClass(name);
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->Base(), nullptr);
        EXPECT_EQ(info->Base()->Name(), "TPugnaroGameState");
        // The object is made through the registry with no game running, so the values read from it
        // are those of construction alone.
        std::shared_ptr<platform::Object> state = info->Create();
        ASSERT_NE(state, nullptr);
        std::vector<std::pair<std::string, int>> fields;
        // OwnFields is read for the class itself, and the comparison fixes the fields' order as
        // well as their names and values. The 500 is the delay in milliseconds that the frame
        // counts above rest on.
        for (const platform::FieldInfo& field : info->OwnFields())
            fields.emplace_back(field.Name(), field.GetInt(*state));
        EXPECT_EQ(fields, (std::vector<std::pair<std::string, int>>{
                              {"frameDelay", 500}, {"start", 0}, {"initCalled", 0}}));
    }
}

}  // namespace
