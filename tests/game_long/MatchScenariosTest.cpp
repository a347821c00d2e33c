// Whole matches to the clock from the program's start-up, played through the menus with scripted input:
// one player on the keyboard against the computer, and two players on both key sets and both joysticks
// with the ring's view keys, then Esc in a second match. Frames of 100 ms through the long stretches,
// 16 ms where the moment matters.
#include <gtest/gtest.h>

#include <string>

#include "framework/TTarnIni.h"
#include "game/TBoxer.h"
#include "platform/Input.h"
#include "tests/game/MatchScenario.h"

namespace {

using gametest::RingBoxer;
using gametest::RingState;

constexpr int longFrameMs = 100;

// One boxer's keys: up, down, left, right, punch.
struct KeySet {
    int up, down, left, right, punch;
};
constexpr KeySet whiteKeys{38, 40, 37, 39, 13};
constexpr KeySet blackKeys{87, 83, 65, 68, 9};

class MatchesToTheClock : public gametest::MatchScenario {
  protected:
    // A player on a key set: forward for a second, a punch, a turn to one side, a punch, back a little,
    // over and over (in frames of 100 ms).
    void KeyPlayer(const KeySet& keys, int frame) {
        const int step = frame % 30;
        if (step == 0) HoldKey(keys.up);
        if (step == 10) ReleaseKey(keys.up);
        if (step == 11 || step == 19) TapKey(keys.punch);
        if (step == 13) HoldKey(frame % 60 < 30 ? keys.left : keys.right);
        if (step == 17) ReleaseKey(frame % 60 < 30 ? keys.left : keys.right);
        if (step == 22) HoldKey(keys.down);
        if (step == 25) ReleaseKey(keys.down);
    }

    // A player on a joystick: the stick forward and to the sides, the button now and then.
    void JoystickPlayer(int port, int frame) {
        const int step = (frame + 7 * port) % 24;
        const float sideways = step < 12 ? 0.8f : -0.6f;
        AtFrame(0, [port, step, sideways] {
            platform::InjectJoyAxis(port, 1, step % 12 < 6 ? -1.0f : 0.1f);
            platform::InjectJoyAxis(port, 0, step % 12 >= 6 ? sideways : 0.0f);
            platform::InjectJoyButton(port, 0, step == 5 || step == 17);
        });
    }

    // The clock run down: 100 ms frames to its last seconds, 16 ms ones to the end.
    void PlayToTheClock(const std::function<void(int)>& script) {
        ASSERT_TRUE(Play(script, [] { return Clock() == "0:02"; }, longFrameMs));
        Play(script, [] { return false; }, defaultFrameMs, 400);
        ASSERT_TRUE(MatchOver());
        ASSERT_EQ(CurrentStateKey(), boxingRingKey);
    }

    // The end by the clock: its bell, the clock at 0:00, both boxers frozen, the result the scores call
    // for, then the title menu.
    void ExpectEndByTheClock() {
        const std::uint32_t ended = clock.Now();
        EXPECT_EQ(Clock(), "0:00");
        EXPECT_EQ(SoundsOf(endBell), 1);
        for (const char* key : boxerKeys) EXPECT_EQ(RingBoxer(key)->can_move, 0) << key;
        const std::string result = RingState()->status_msg;
        EXPECT_EQ(result, ResultOfScores()) << Score(whitePlayerKey) << " to " << Score(blackPlayerKey);
        RecordProperty("score", std::to_string(Score(whitePlayerKey)) + " to " + std::to_string(Score(blackPlayerKey)));
        EXPECT_TRUE(NextFrameDraws(result));
        ExpectTitleAfterResult(ended, defaultFrameMs);
    }
};

TEST_F(MatchesToTheClock, OnePlayerAgainstTheComputerEndsWithTheResultOfTheScores) {
    StartToTitle();
    EnterMatchFrom("1 PLAYER", singlePlayerInitKey);
    RunToBell();
    PlayToTheClock([this](int frame) { KeyPlayer(whiteKeys, frame); });
    ExpectEndByTheClock();
}

TEST_F(MatchesToTheClock, TwoPlayersOnKeysAndJoysticksWithEveryViewThenEscInTheNextMatch) {
    StartToTitle();
    EnterMatchFrom("2 PLAYERS", twoPlayerInitKey);
    RunToBell();

    // F1 to F7 each choose their view, stored in settings.ini as the next match's first.
    const std::pair<int, const char*> viewKeys[] = {
        {112, orthoViewKey},       {113, overheadViewKey},    {114, overheadAngledViewKey},
        {115, whiteCornerViewKey}, {116, blackCornerViewKey}, {117, whiteBoxerViewKey},
        {118, blackBoxerViewKey}};
    for (const auto& [key, view] : viewKeys) {
        SCOPED_TRACE(view);
        TapKey(key);
        RunFrames(3);
        EXPECT_EQ(CurrentView(), view);
        const std::string file = app.Read("settings.ini");
        EXPECT_EQ(file, game->settings->GetIniText());
        EXPECT_NE(file.find(std::string("[views]\r\ndefault=") + view + "\r\n"), std::string::npos) << file;
    }

    PlayToTheClock([this](int frame) {
        KeyPlayer(whiteKeys, frame);
        KeyPlayer(blackKeys, frame + 15);
        JoystickPlayer(0, frame);
        JoystickPlayer(1, frame);
    });
    EXPECT_GT(Score(whitePlayerKey) + Score(blackPlayerKey), 0);
    ExpectEndByTheClock();

    // The next match opens in the last view chosen; Esc in its fight leaves at once, with no bell.
    EnterMatchFrom("2 PLAYERS", twoPlayerInitKey);
    RunFrames(1);
    EXPECT_EQ(CurrentView(), blackBoxerViewKey);
    RunToBell();
    RunFrames(30);
    const int endBells = SoundsOf(endBell);
    TapKey(escapeKey);
    ASSERT_TRUE(RunUntilState(titleScreenKey, defaultFrameMs, 3));
    EXPECT_EQ(SoundsOf(endBell), endBells);
}

}  // namespace
