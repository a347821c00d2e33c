// The harness itself: stretches, the clock, scripted keys.
#include <gtest/gtest.h>

#include "framework/TGameState.h"
#include "game/StateKeys.h"
#include "gui/vv_TVelvarn.h"
#include "tests/game/harness/GameHarness.h"

namespace {

using Harness = gametest::GameHarness;

constexpr int upArrow = 38;

TEST_F(Harness, StretchesAdvanceTheClockPerFrameAndKeepGraphicsOpen) {
    StartGame();
    EXPECT_EQ(clock.Now(), startTime);
    RunFrames(3);
    EXPECT_EQ(clock.Now(), startTime + 3 * defaultFrameMs);
    EXPECT_EQ(game->bGraphicsInit, 1);
    // Two frames of 100 ms run before the cap ends the stretch, so the clock gains 200 ms and
    // framesRun goes from 3 to 5.
    EXPECT_FALSE(RunUntil([] { return false; }, 100, 2));  // the frame cap
    EXPECT_EQ(clock.Now(), startTime + 3 * defaultFrameMs + 200);
    EXPECT_EQ(framesRun, 5);
    EXPECT_EQ(game->bGraphicsInit, 1);
    EXPECT_TRUE(RunUntil([] { return true; }));  // met before any frame
    EXPECT_EQ(framesRun, 5);
}

TEST_F(Harness, ATappedKeyIsHitInTheToolkitsTableForOneFrameAndAHeldOneStaysDown) {
    StartGame();
    RunFrames(1);
    TapKey(upArrow);
    RunFrames(1);
    // The toolkit's table is read as the last frame left it: hit after the frame that took the
    // tap, neither hit nor down one frame later.
    EXPECT_EQ(vv_TVelvarn::IsKeyHit(upArrow), 1);
    RunFrames(1);
    EXPECT_EQ(vv_TVelvarn::IsKeyHit(upArrow), 0);
    EXPECT_EQ(vv_TVelvarn::IsKeyDown(upArrow), 0);

    HoldKey(upArrow);
    RunFrames(3);
    // One HoldKey call lasts over all three frames; the release likewise shows after the next
    // frame has run.
    EXPECT_EQ(vv_TVelvarn::IsKeyDown(upArrow), 1);
    ReleaseKey(upArrow);
    RunFrames(1);
    EXPECT_EQ(vv_TVelvarn::IsKeyDown(upArrow), 0);
}

using HarnessOnScreen = gametest::GameHarnessOnScreen;

TEST_F(HarnessOnScreen, TheWindowStaysOpenBetweenStretchesUntilTheGameEnds) {
    StartGame();
    ASSERT_TRUE(RunUntilState(splashStateKey));
    EXPECT_EQ(game->bGraphicsInit, 1);
    // The switch is only requested here; the frames that follow carry it out, and with the game's
    // end the graphics close.
    TGame::GetCurrentGameState()->SetNextState("");
    RunFrames(5);
    EXPECT_EQ(CurrentStateKey(), "");
    EXPECT_EQ(game->bGraphicsInit, 0);
}

}  // namespace
