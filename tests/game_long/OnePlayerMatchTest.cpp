// A whole minute of a one-player match against the computer, undrawn, twice from the same start: the
// game seeds its random draws from the clock, which starts at the same time, and the human plays from a
// script, so the two runs must play the same frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/commands/EntityCommands.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/Vector3df.h"
#include "game/StateKeys.h"
#include "platform/Convert.h"
#include "platform/Input.h"
#include "platform/Sound.h"
#include "tests/game/RingHarness.h"

namespace {

using gametest::RingBoxer;
using gametest::RingPlayer;
using gametest::RingState;

// The white boxer's keys with the settings' defaults.
constexpr int keyUp = 38, keyDown = 40, keyLeft = 37, keyRight = 39, keyPunch = 13;

constexpr int frameMs = gametest::GameHarness::defaultFrameMs;
// The start delay and a minute of fighting.
constexpr int matchMs = 3000 + 60000;
constexpr int matchFrames = matchMs / frameMs;

class OnePlayerMatch : public gametest::RingHarness<gametest::GameHarness> {
  protected:
    // The frame log of one match set up from the title menu: before every ring frame both boxers' world
    // positions and yaws, the scores, the clock and the sounds the frame before started.
    std::vector<std::string> PlayMatch() {
        SetUpMatch(singlePlayerInitKey);
        soundsLogged_ = SoundsStarted().size();
        whiteStart_ = RingBoxer(whiteBoxerKey)->GetPosition(1);
        blackStart_ = RingBoxer(blackBoxerKey)->GetPosition(1);
        ScriptHuman();
        std::vector<std::string> log;
        const bool ran = RunUntil(
            [&] {
                log.push_back(Frame());
                return static_cast<int>(log.size()) > matchFrames || CurrentStateKey() != boxingRingKey;
            },
            frameMs, matchFrames + 10);
        EXPECT_TRUE(ran);
        EXPECT_EQ(CurrentStateKey(), boxingRingKey) << "the match ended early";
        return log;
    }

    // From the very start again: a fresh folder's settings, the clock where it began, no keys held.
    void Restart() {
        TearDown();
        std::filesystem::remove("settings.ini");
        platform::ResetInput();
        clock.Set(startTime);
        framesRun = 0;
        SetUp();
    }

    // A human who walks about in a fixed pattern and punches every half second, the whole match. Every
    // key is let go before the match's last frame, so that nothing is left for the next run.
    void ScriptHuman() {
        const int pattern[] = {keyUp, keyLeft, keyUp, keyRight, keyDown, keyUp};
        constexpr int holdFrames = 45;
        for (int frame = 0; frame + holdFrames < matchFrames; frame += holdFrames) {
            const int key = pattern[static_cast<std::size_t>(frame / holdFrames) % std::size(pattern)];
            AtFrame(frame, [key] { platform::InjectKey(key, true); });
            AtFrame(frame + holdFrames - 1, [key] { platform::InjectKey(key, false); });
        }
        for (int frame = 5; frame + 2 < matchFrames; frame += 30) {
            AtFrame(frame, [] { platform::InjectKey(keyPunch, true); });
            AtFrame(frame + 2, [] { platform::InjectKey(keyPunch, false); });
        }
    }

    // Whether both boxers left their corners, whether anyone scored, and the clock, as the match stands.
    std::string FightSummary() {
        const bool moved = RingBoxer(whiteBoxerKey)->GetDistanceFrom(whiteStart_.get()) > 1 &&
                           RingBoxer(blackBoxerKey)->GetDistanceFrom(blackStart_.get()) > 1;
        const bool scored = RingPlayer(whitePlayerKey)->score + RingPlayer(blackPlayerKey)->score > 0;
        return std::string(moved ? "both moved" : "not both moved") + (scored ? ", scored, " : ", no score, ") +
               RingState()->GetTimeRemaining();
    }

    std::string Frame() {
        std::string line;
        for (const char* key : boxerKeys) {
            std::shared_ptr<TBoxer> boxer = RingBoxer(key);
            if (!boxer || !boxer->_node) return line + key + " missing";
            for (float value : {EntityX(boxer->_node, 1), EntityY(boxer->_node, 1), EntityZ(boxer->_node, 1),
                                EntityYaw(boxer->_node, 1)}) {
                EXPECT_TRUE(std::isfinite(value)) << key;
                line += platform::FloatToText(value) + " ";
            }
        }
        for (const char* key : {whitePlayerKey, blackPlayerKey}) {
            std::shared_ptr<TPlayer> player = RingPlayer(key);
            line += (player ? platform::IntToText(player->score) : "-") + " ";
        }
        line += RingState()->GetTimeRemaining();
        // The sounds this frame started, sorted: a fist that meets an arm and the body in one frame starts
        // the block and the hit in the order of the defender's hit spheres, which are ordered by entity
        // address and so differ from run to run; the player hears both in the same frame either way.
        const std::vector<std::string> started = SoundsStarted();
        std::vector<std::string> sounds(started.begin() + static_cast<std::ptrdiff_t>(soundsLogged_), started.end());
        soundsLogged_ = started.size();
        std::sort(sounds.begin(), sounds.end());
        for (const std::string& sound : sounds) line += " " + sound;
        return line;
    }

    std::shared_ptr<Vector3df> whiteStart_, blackStart_;
    std::size_t soundsLogged_ = 0;
};

TEST_F(OnePlayerMatch, AMinuteAgainstTheComputerPlaysTheSameFromTheSameStart) {
    const std::vector<std::string> first = PlayMatch();
    const std::string fought = FightSummary();
    Restart();
    const std::vector<std::string> second = PlayMatch();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t line = 0; line < first.size(); ++line) ASSERT_EQ(first[line], second[line]) << "line " << line;
    // It was a fight: after the bell both boxers moved, punches landed, and a minute came off the clock.
    EXPECT_EQ(fought, "both moved, scored, 1:00");
}

}  // namespace
