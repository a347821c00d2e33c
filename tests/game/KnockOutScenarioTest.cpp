// A one-player match to a knock-out, from the program's start-up without settings.ini: the splash, the
// title's "1 PLAYER", the ready phase and the bell, the white boxer one point short, one real punch of
// the player's landing, the result, and the title menu eight seconds on.
#include <gtest/gtest.h>

#include "game/TBoxer.h"
#include "game/TPlayer.h"
#include "tests/game/MatchScenario.h"

namespace {

using gametest::RingBoxer;
using gametest::RingState;

using KnockOut = gametest::MatchScenario;

TEST_F(KnockOut, TheHundredthPointEndsTheMatchWhiteWinsByKOAndTheTitleComesBack) {
    StartToTitle();
    EnterMatchFrom("1 PLAYER", singlePlayerInitKey);
    EXPECT_TRUE(NextFrameDraws("Ready"));
    EXPECT_EQ(SoundsOf(startBell), 0);
    RunToBell();
    EXPECT_EQ(SoundsOf(startBell), 1);

    ScriptKnockOutPunch();
    ASSERT_TRUE(RunUntil([] { return MatchOver(); }, defaultFrameMs, 60));
    const std::uint32_t ended = clock.Now();

    EXPECT_EQ(SoundsOf(hitSound), 1);
    EXPECT_EQ(SoundsOf(endBell), 1);
    EXPECT_EQ(Score(whitePlayerKey), TBoxingRing::knockOutScore);
    EXPECT_EQ(RingState()->status_msg, "White Wins by KO!");
    EXPECT_EQ(ResultOfScores(), RingState()->status_msg);
    for (const char* key : boxerKeys) EXPECT_EQ(RingBoxer(key)->can_move, 0) << key;
    const std::string stopped = Clock();
    EXPECT_TRUE(NextFrameDraws("White Wins by KO!"));
    ExpectTitleAfterResult(ended, defaultFrameMs);
    EXPECT_EQ(stopped.substr(0, 2), "1:");  // seconds into the match: the clock stopped where it was
}

}  // namespace
