// The keyboard controllers in a running match: which key moves which boxer how, one punch per press,
// keys read from settings.ini, and nothing while a boxer may not move or is missing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/TGame.h"
#include "framework/TTarnIni.h"
#include "game/GameSettings.h"
#include "game/RingKeys.h"
#include "game/TBoxerReelAnimator.h"
#include "game/TKeyboardBoxerController.h"
#include "platform/Input.h"
#include "tests/game/ControllerHarness.h"

namespace {

using gametest::FrameMove;
using gametest::RingBoxer;
using gametest::RingState;

class KeyboardController : public gametest::ControllerHarness {
  protected:
    // Gives null when the key is missing or names another type of object, so a caller that
    // dereferences the result needs the controller registered.
    std::shared_ptr<TKeyboardBoxerController> Controller(const std::string& key) {
        return std::dynamic_pointer_cast<TKeyboardBoxerController>(RingState()->GetGameObject(key));
    }

    // The move of the boxer in each frame the key is held, from the frame it goes down; then released.
    std::vector<FrameMove> HoldFor(int code, const std::string& boxerKey, int frames) {
        // The press is only queued here and goes in before the next frame, so the first move
        // recorded belongs to the frame in which the key goes down.
        HoldKey(code);
        std::vector<FrameMove> moves;
        for (int i = 0; i < frames; ++i) moves.push_back(NextFrameMove(boxerKey));
        ReleaseKey(code);
        // Two frames let the release reach the key table and then the controller; otherwise the
        // old key could still steer the boxer when the next row starts.
        RunFrames(2);
        return moves;
    }
};

constexpr float step = TBoxer::moveSpeed;

struct KeyRow {
    const char* boxer;
    int code;
    // Signed: a step back is a negative forward and a step right is a negative left, so {0, -step}
    // is one step to the right.
    float forward, left;
};

TEST_F(KeyboardController, EachDefaultDirectionKeyMovesItsOwnBoxerFromTheSecondFrameTheKeyTableShowsIt) {
    Fight();
    const KeyRow rows[] = {
        {whiteBoxerKey, 38, step, 0},  {whiteBoxerKey, 40, -step, 0}, {whiteBoxerKey, 37, 0, step},
        {whiteBoxerKey, 39, 0, -step}, {blackBoxerKey, 87, step, 0},  {blackBoxerKey, 83, -step, 0},
        {blackBoxerKey, 65, 0, step},  {blackBoxerKey, 68, 0, -step},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.code);
        const std::string other = row.boxer == std::string(whiteBoxerKey) ? blackBoxerKey : whiteBoxerKey;
        const float otherX = EntityX(RingBoxer(other)->GetNodeObject(), 1);
        const float otherZ = EntityZ(RingBoxer(other)->GetNodeObject(), 1);
        // The table shows the key hit in the second frame and held from the third.
        const std::vector<FrameMove> moves = HoldFor(row.code, row.boxer, 5);
        ExpectStill(moves[0]);
        ExpectStill(moves[1]);
        for (int i = 2; i < 5; ++i) ExpectMove(moves[i], row.forward, row.left);
        EXPECT_EQ(EntityX(RingBoxer(other)->GetNodeObject(), 1), otherX);
        EXPECT_EQ(EntityZ(RingBoxer(other)->GetNodeObject(), 1), otherZ);
    }
}

TEST_F(KeyboardController, EachDefaultPunchKeyPunchesWithItsOwnBoxerOnly) {
    Fight();
    const std::pair<int, const char*> rows[] = {{13, whiteBoxerKey}, {9, blackBoxerKey}};
    for (const auto& [code, boxer] : rows) {
        SCOPED_TRACE(code);
        const std::string other = boxer == std::string(whiteBoxerKey) ? blackBoxerKey : whiteBoxerKey;
        TapKey(code);
        RunFrames(1);  // the frame whose drawing sees the key go down
        EXPECT_EQ(RingBoxer(boxer)->is_punching, 0);
        RunFrames(1);
        EXPECT_EQ(RingBoxer(boxer)->is_punching, 1);
        EXPECT_EQ(RingBoxer(other)->is_punching, 0);
        // The punch must be over before the next row, or white would still be punching when
        // black's turn expects the other boxer to be idle.
        RunUntil([&] { return RingBoxer(boxer)->is_punching == 0; });
    }
}

TEST_F(KeyboardController, APunchKeyPunchesOncePerPressWhetherTappedOrHeld) {
    Fight();
    TapKey(13);
    EXPECT_EQ(PunchesOver(whiteBoxerKey, 120), 1);
    HoldKey(13);
    EXPECT_EQ(PunchesOver(whiteBoxerKey, 120), 1);
    ReleaseKey(13);
    // The release gets a frame of its own; queued with the next press, both would go in before the
    // same frame and there would be no frame with the key up.
    RunFrames(1);
    HoldKey(13);
    EXPECT_EQ(PunchesOver(whiteBoxerKey, 120), 1);
}

TEST_F(KeyboardController, UpAndDownHeldTogetherCancelUpAndLeftMoveDiagonally) {
    Fight();
    HoldKey(38);
    HoldKey(40);
    for (int i = 0; i < 4; ++i) ExpectStill(NextFrameMove(whiteBoxerKey));
    ReleaseKey(40);
    HoldKey(37);
    RunFrames(1);  // left goes down: seen from the next frame, held from the one after
    // The release of 40 already counts here, one frame after it went in, while 37 is only just hit
    // and moves nothing yet.
    ExpectMove(NextFrameMove(whiteBoxerKey), step, 0);
    // Both axes get a full step: the diagonal is not scaled down, so it covers about 1.41 steps
    // per frame.
    for (int i = 0; i < 4; ++i) ExpectMove(NextFrameMove(whiteBoxerKey), step, step);
}

TEST_F(KeyboardController, ADirectionKeyPressedAndReleasedBetweenTwoRefreshesMovesNothing) {
    Fight();
    // Both events go in by one action, before the same frame. TapKey would leave a frame between
    // them, and the key would be seen.
    AtFrame(0, [] {
        platform::InjectKey(38, true);
        platform::InjectKey(38, false);
    });
    for (int i = 0; i < 3; ++i) ExpectStill(NextFrameMove(whiteBoxerKey));
}

TEST_F(KeyboardController, NoKeyChangesABoxerThatMayNotMoveBeforeTheBellOrAfterTheEnd) {
    SetUpMatch(twoPlayerInitKey);
    // Both passes share one match, so the order matters: the first finds it not yet started, the
    // second starts and ends it.
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "after the end" : "before the bell");
        if (ended) {
            RingState()->StartMatch();
            RingState()->EndMatch();
        }
        TEntity* node = RingBoxer(whiteBoxerKey)->GetNodeObject();
        const float x = EntityX(node, 1);
        const float z = EntityZ(node, 1);
        for (int code : {38, 37, 13}) HoldKey(code);
        // Six frames are more than the two a held key needs to take effect, so a move or punch
        // would show.
        EXPECT_EQ(PunchesOver(whiteBoxerKey, 6), 0);
        EXPECT_EQ(EntityX(node, 1), x);
        EXPECT_EQ(EntityZ(node, 1), z);
        for (int code : {38, 37, 13}) ReleaseKey(code);
        RunFrames(1);
    }
}

TEST_F(KeyboardController, DuringAReelTheKeysAddNothingToTheBoxersOwnStagger) {
    Fight();
    for (int code : {38, 39}) HoldKey(code);
    RunFrames(2);
    // Shows that the keys do steer before the hit. They push right while the reel drifts left, so
    // any share of theirs in the reel's moves would show.
    ExpectMove(NextFrameMove(whiteBoxerKey), step, -step);
    // Hit from the left: the reel drifts the boxer left and back from its first pass, which runs after
    // that frame's controllers; from then on it holds the boxer.
    RingBoxer(whiteBoxerKey)->WasHit("left_hand");
    TapKey(13);
    // This frame still mixes the keys' step with the reel's first pass, so its move is not
    // measured.
    RunFrames(1);
    int reelFrames = 0;
    while (RingBoxer(whiteBoxerKey)->GetAnimator(TBoxer::reelKey) && reelFrames < 100) {
        SCOPED_TRACE(reelFrames);
        const FrameMove move = NextFrameMove(whiteBoxerKey);
        // In the frame that ends the reel the animator is already gone, and the move is left
        // unchecked.
        if (RingBoxer(whiteBoxerKey)->GetAnimator(TBoxer::reelKey))
            ExpectMove(move, TBoxerReelAnimator::forwardStep * step, TBoxerReelAnimator::sidewaysStep * step);
        EXPECT_EQ(RingBoxer(whiteBoxerKey)->is_punching, 0);
        ++reelFrames;
    }
    EXPECT_GT(reelFrames, 5);
}

TEST_F(KeyboardController, KeyCodesFromSettingsReadLeadingDigitsHexAndDefaultsAndAWordIsNoKey) {
    app.Write("settings.ini", "[white]\nKB_UP= 40abc\nKB_DOWN=$26\nKB_LEFT=\nKB_RIGHT=abc\n");
    Fight(singlePlayerInitKey);
    // The order is up, down, left, right, punch. " 40abc" gives 40, "$26" is hex for 2 * 16 + 6 =
    // 38, the empty value falls back to 37, "abc" gives 0, and the punch key, which has no line,
    // stays 13.
    EXPECT_EQ(Controller(whiteKeyControllerKey)->keys, (std::array<std::int32_t, 5>{40, 38, 37, 0, 13}));
    // Up and down have traded codes, so 40 now moves forward; 39 moves nothing because the right
    // key reads as 0.
    const KeyRow rows[] = {{whiteBoxerKey, 40, step, 0},
                           {whiteBoxerKey, 38, -step, 0},
                           {whiteBoxerKey, 37, 0, step},
                           {whiteBoxerKey, 39, 0, 0}};
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.code);
        const std::vector<FrameMove> moves = HoldFor(row.code, row.boxer, 3);
        ExpectMove(moves[2], row.forward, row.left);
    }
    TapKey(13);
    EXPECT_EQ(PunchesOver(whiteBoxerKey, 60), 1);
}

// Every key of the table except the ring's own (Esc, F1 to F7).
std::vector<int> EveryKeyButTheRings() {
    std::vector<int> codes;
    for (int code = platform::FirstKeyCode; code <= platform::LastKeyCode; ++code)
        if (code != 27 && (code < 112 || code > 118)) codes.push_back(code);
    return codes;
}

TEST_F(KeyboardController, APunchCodeOutsideTheKeyTableIsAKeyNeverPressedAndTheOtherKeysStillWork) {
    StartToTitle();
    for (const char* code : {"0", "-5", "227", "100000", "abc"}) {
        SCOPED_TRACE(code);
        // Changes the running game's settings; the Fight that follows sets up a new match, whose
        // controller reads the new code.
        gamesettings::Write(*game->settings, gamesettings::white.punch, code);
        Fight(singlePlayerInitKey);
        for (int key : EveryKeyButTheRings()) TapKey(key);
        EXPECT_EQ(PunchesOver(whiteBoxerKey, 3), 0);
        const std::vector<FrameMove> moves = HoldFor(38, whiteBoxerKey, 3);
        ExpectMove(moves[2], step, 0);
    }
}

TEST_F(KeyboardController, AControllerWhoseBoxersAreGoneDoesNothingAndSaysSoOnce) {
    Fight();
    RingState()->RemoveGameObject(blackBoxerKey);
    HoldKey(38);
    HoldKey(13);
    // White's boxer is present, yet stays still: its controller needs both boxers. Four frames
    // also give the message time to repeat, which the exact lists below would catch.
    for (int i = 0; i < 4; ++i) ExpectStill(NextFrameMove(whiteBoxerKey));
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->is_punching, 0);
    EXPECT_EQ(
        DebugLinesWith("controller player1_key_controller steers nothing"),
        (std::vector<std::string>{
            "[game] controller player1_key_controller steers nothing: no boxer \"boxer2\" in its state"}));
    EXPECT_EQ(
        DebugLinesWith("controller player2_key_controller steers nothing"),
        (std::vector<std::string>{
            "[game] controller player2_key_controller steers nothing: no boxer \"boxer2\" in its state"}));
}

}  // namespace
