#pragma once

#include <functional>
#include <string>

#include "engine/commands/EntityCommands.h"
#include "framework/TGameView.h"
#include "game/RingKeys.h"
#include "game/StateKeys.h"
#include "game/TBoxer.h"
#include "game/TBoxingRing.h"
#include "platform/Draw2DRecorder.h"
#include "tests/game/MenuScreens.h"
#include "tests/game/RingHarness.h"

namespace gametest {

// Whole matches reached as a player reaches them: from the program's start-up through the title menu's
// "1 PLAYER" or "2 PLAYERS", the set-up and the ready phase, to the end and back to the title.
class MatchScenario : public RingHarness<MenuScreens> {
  protected:
    static constexpr const char* startBell = "sounds/start_ring_bell.ogg";
    static constexpr const char* endBell = "sounds/end_ring_bell.ogg";
    static constexpr const char* hitSound = "sounds/hit.ogg";
    static constexpr int escapeKey = 27;
    static constexpr int whitePunchKey = 13;
    static constexpr int resultMs = 8000;

    explicit MatchScenario(bool pixels = false) : RingHarness(pixels) {}

    // From the title menu through the entry into the ring, which has run no frame yet.
    void EnterMatchFrom(const char* entry, const char* setUpKey) {
        Open(entry, setUpKey);
        ASSERT_TRUE(RunUntilState(boxingRingKey));
    }

    // The ready phase run out in frames of 16 ms: the bell has rung and the match runs.
    void RunToBell() { ASSERT_TRUE(RunUntil([] { return RingState()->match_started == 1; })); }

    static bool MatchOver() {
        std::shared_ptr<TBoxingRing> ring = RingState();
        return CurrentStateKey() != boxingRingKey || (ring->match_started == 0 && !ring->status_msg.empty() &&
                                                      ring->status_msg != "Ready");
    }

    // Frames of frameMs while the match runs and the clock shows more than `until`, each frame's input
    // from the script (called with the frame's number before it runs). Whether the condition was met.
    bool Play(const std::function<void(int)>& script, const std::function<bool()>& until, int frameMs,
              int maxFrames = 5000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (until() || MatchOver()) return until();
            script(frame);
            RunFrames(1, frameMs);
        }
        return until();
    }

    // The white boxer one point short of a knock-out, at the centre facing +z, the black one where the
    // white right fist meets its body and turned to it (as the punch tests place them), and the white
    // player's punch key tapped: the frames that follow land it.
    void ScriptKnockOutPunch() {
        RingPlayer(whitePlayerKey)->score = TBoxingRing::knockOutScore - 1;
        TBoxer& white = *RingBoxer(whiteBoxerKey);
        TBoxer& black = *RingBoxer(blackBoxerKey);
        PositionEntity(white.GetNodeObject(), 0, 0, 0, 1);
        RotateEntity(white.GetNodeObject(), 0, 0, 0, 1);
        PositionEntity(black.GetNodeObject(), 2.45f, 0, 7, 1);
        PointEntity(black.GetNodeObject(), white.GetNodeObject(), 0);
        TapKey(whitePunchKey);
    }

    static std::string Clock() { return RingState()->GetTimeRemaining(); }
    // -1 when the ring holds no such player (it was left).
    static int Score(const char* playerKey) {
        std::shared_ptr<TPlayer> player = RingPlayer(playerKey);
        return player ? player->score : -1;
    }

    // The result the scores call for.
    static std::string ResultOfScores() {
        const int white = Score(whitePlayerKey);
        const int black = Score(blackPlayerKey);
        if (white > black) return white == TBoxingRing::knockOutScore ? "White Wins by KO!" : "White Wins!";
        if (black > white) return black == TBoxingRing::knockOutScore ? "Black Wins by KO!" : "Black Wins!";
        return "It's a Draw!";
    }

    static int SoundsOf(const std::string& file) {
        int count = 0;
        for (const std::string& started : SoundsStarted()) count += started == file;
        return count;
    }

    // Whether the next frame draws the text.
    bool NextFrameDraws(const std::string& text) {
        platform::Draw2DRecorder recorder;
        RunFrames(1);
        for (const platform::DrawRecord& record : recorder.Records())
            if (record.op == platform::DrawOp::Text && record.text == text) return true;
        return false;
    }

    // The result shown, the title menu comes back: in the first frame 8000 ms or more after the end,
    // the clock's reading in the frame of the end.
    void ExpectTitleAfterResult(std::uint32_t ended, int frameMs) {
        ASSERT_TRUE(RunUntilState(titleScreenKey, frameMs));
        EXPECT_GE(clock.Now() - ended, static_cast<std::uint32_t>(resultMs - frameMs));
        EXPECT_LE(clock.Now() - ended, static_cast<std::uint32_t>(resultMs + frameMs));
        EXPECT_NE(FindLabel("1 PLAYER"), nullptr);
    }

    static std::string CurrentView() {
        std::shared_ptr<TGameView> view = RingState()->GetCurrentGameView();
        return view ? view->obj_key : std::string();
    }
};

}  // namespace gametest
