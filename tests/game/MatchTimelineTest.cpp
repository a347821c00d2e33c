// Whole matches on the fake clock, frame by frame: the ready phase, the bell, the clock, the end by time
// or by knock-out, the result and the return to the title; Esc in every phase; the order the match's
// animators stand in.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/commands/EntityCommands.h"
#include "framework/AnimatorSequences.h"
#include "framework/TGameStateAnimator.h"
#include "game/TBackToMainMenuAnimator.h"
#include "game/TBoxingRingKeyInputAnimator.h"
#include "game/TGameEndAnimator.h"
#include "game/TRingCollisions.h"
#include "game/TRingStartDelayAnimator.h"
#include "game/TRingTimerAnimator.h"
#include "platform/Draw2DRecorder.h"
#include "tests/game/RingHarness.h"

namespace {

using gametest::RingBoxer;
using gametest::RingPlayer;
using gametest::RingState;

constexpr const char* ready = "Ready";
constexpr const char* draw = "It's a Draw!";
constexpr const char* ring = "BoxingRing";
constexpr const char* title = "TitleScreen";

// What one frame left behind. `t` counts from the first frame in the ring.
struct Seen {
    std::int32_t t;
    std::string state, status, clock;
    int started, canMove, startBells, endBells;

    // Everything but the time and the clock.
    bool SamePhase(const Seen& other) const {
        return state == other.state && status == other.status && started == other.started &&
               canMove == other.canMove && startBells == other.startBells && endBells == other.endBells;
    }
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "t " << seen.t << ": " << seen.state << ", \"" << seen.status << "\", " << seen.clock
               << ", match " << seen.started << ", can_move " << seen.canMove << ", bells " << seen.startBells
               << "/" << seen.endBells;
}

using Ring = gametest::RingHarness<gametest::GameHarness>;

// The keys of the ring's sequence 2, in order.
std::vector<std::string> Sequence() {
    std::vector<std::string> keys;
    if (const auto& list = RingState()->animator_seq.lists[TBoxingRing::matchSequence])
        for (const AnimatorSlot& slot : *list)
            if (slot.live) keys.push_back(slot.key);
    return keys;
}

// Sees sequence 2 as it stands when the pass reaches sequence 3, before the frame's removals.
class SequenceProbe : public TGameStateAnimator {
  public:
    int OnAnimate(TGameState*, int) override {
        seen = Sequence();
        return 0;
    }
    std::vector<std::string> seen;
};

class Match : public Ring {
  protected:
    // The ring entered and its first frame run.
    Seen FirstRingFrame() {
        EnterRing();
        RunFrames(1);
        firstFrame_ = clock.Now();
        return Now();
    }

    Seen Now() {
        Seen seen{static_cast<std::int32_t>(clock.Now() - firstFrame_),
                  CurrentStateKey(),
                  "",
                  "",
                  -1,
                  -1,
                  SoundsEndingWith("start_ring_bell.ogg"),
                  SoundsEndingWith("end_ring_bell.ogg")};
        if (seen.state == ring) {
            seen.status = RingState()->status_msg;
            seen.clock = RingState()->GetTimeRemaining();
            seen.started = RingState()->match_started;
            seen.canMove = RingBoxer(whiteBoxerKey)->can_move;
        }
        return seen;
    }

    // One frame of `ms`.
    Seen Step(int ms) {
        RunFrames(1, ms);
        return log.emplace_back(Now());
    }

    // Frames of 16 and 17 ms until the frame that falls exactly on `t`.
    void RunTo(std::int32_t t) {
        for (std::int32_t left = t - Now().t; left > 0; left = t - Now().t) {
            // 17 is 1 more than 16: left % 16 of them leave a multiple of 16.
            ASSERT_GE(left, 17 * (left % 16)) << "not reachable in 16 and 17 ms frames from " << Now().t;
            Step(left % 16 != 0 ? 17 : 16);
        }
    }

    // Frames until the match runs.
    void RunToTheBell() {
        ASSERT_TRUE(RunUntil([] { return RingState()->match_started == 1; }));
    }

    std::vector<Seen> log;

  private:
    std::uint32_t firstFrame_ = 0;
};

TEST_F(Match, RunsReadyFightAndResultOnTheClockAndGoesBackToTheTitle) {
    // The frames where something happens; between two of them nothing changes but the clock, which only
    // counts down during the fight.
    const Seen table[] = {
        {0, ring, ready, "2:00", 0, 0, 0, 0},
        {3000, ring, ready, "2:00", 0, 0, 0, 0},  // exactly 3000 ms: still ready
        {3016, ring, ready, "2:00", 1, 1, 1, 0},  // the bell; the clock starts at 2:00
        {3033, ring, ready, "1:59", 1, 1, 1, 0},
        {122016, ring, ready, "0:01", 1, 1, 1, 0},  // exactly 119000 ms of play
        {122032, ring, ready, "0:00", 1, 1, 1, 0},  // one frame of play at 0:00
        {122049, ring, draw, "0:00", 0, 0, 1, 1},   // the end in the next frame
        {130049, ring, draw, "0:00", 0, 0, 1, 1},   // exactly 8000 ms after the end
        {130065, title, "", "", -1, -1, 1, 1},
    };
    log.push_back(FirstRingFrame());
    RunTo(3000);
    Step(16);
    Step(17);
    RunTo(122016);
    Step(16);
    Step(17);
    RunTo(130049);
    Step(16);

    std::size_t row = 0;
    for (const Seen& seen : log) {
        while (row + 1 < std::size(table) && table[row + 1].t <= seen.t) ++row;
        const Seen& expected = table[row];
        if (expected.t == seen.t) {
            EXPECT_EQ(seen, expected);
        } else {
            EXPECT_TRUE(seen.SamePhase(expected)) << seen << "\nafter " << expected;
            const bool fight = seen.t > 3016 && seen.t < 122032;
            if (!fight) {
                EXPECT_EQ(seen.clock, expected.clock) << seen;
            }
        }
    }
    EXPECT_EQ(row, std::size(table) - 1);
    for (std::size_t i = 1; i < log.size(); ++i) {
        if (log[i].state == ring) {
            EXPECT_LE(log[i].clock, log[i - 1].clock) << log[i];
        }
    }
}

// The white boxer's right fist in line with the black boxer's body, as the punch tests place them.
void FaceForAPunch(TBoxer& white, TBoxer& black) {
    PositionEntity(white.GetNodeObject(), 0, 0, 0, 1);
    RotateEntity(white.GetNodeObject(), 0, 0, 0, 1);
    PositionEntity(black.GetNodeObject(), 2.45f, 0, 7, 1);
    PointEntity(black.GetNodeObject(), white.GetNodeObject(), 0);
}

TEST_F(Match, AKnockOutEndsTheMatchInThePunchsFrameAndTheClockKeepsItsTime) {
    FirstRingFrame();
    RunToTheBell();
    RunFrames(300);
    std::shared_ptr<TBoxer> white = RingBoxer(whiteBoxerKey);
    FaceForAPunch(*white, *RingBoxer(blackBoxerKey));
    RingPlayer(whitePlayerKey)->score = 99;
    white->Punch(RingBoxer(blackBoxerKey).get());
    Seen knockOut = Now();
    for (int frame = 0; frame < 60 && RingPlayer(whitePlayerKey)->score == 99; ++frame) {
        EXPECT_EQ(knockOut.endBells, 0) << knockOut;
        knockOut = Step(16);
    }
    ASSERT_EQ(RingPlayer(whitePlayerKey)->score, 100);
    EXPECT_EQ(knockOut.started, 0);
    EXPECT_EQ(knockOut.canMove, 0);
    EXPECT_EQ(knockOut.endBells, 1);
    EXPECT_EQ(knockOut.status, "White Wins by KO!");
    EXPECT_EQ(knockOut.clock, "1:55");  // 300 frames and the punch after the bell
    RunFrames(120);
    EXPECT_EQ(Now().clock, knockOut.clock);
    EXPECT_EQ(Now().endBells, 1);
    EXPECT_EQ(Now().status, "White Wins by KO!");
}

// Esc in each phase: the title menu at the end of the frame that sees the key, and no bell in it.
enum class Phase { Ready, Fight, Result };

std::string PhaseName(Phase phase) {
    return phase == Phase::Ready ? "Ready" : phase == Phase::Fight ? "Fight" : "Result";
}

class EscInAnyPhase : public Match, public ::testing::WithParamInterface<Phase> {
  protected:
    void Reach(Phase phase) {
        if (phase == Phase::Ready) return;
        RunToTheBell();
        if (phase == Phase::Fight) return;
        RingPlayer(blackPlayerKey)->score = 100;
        RunFrames(2);
        ASSERT_EQ(RingState()->status_msg, "Black Wins by KO!");
    }
};

TEST_P(EscInAnyPhase, LeavesForTheTitleAtTheEndOfThatFrameWithoutABell) {
    FirstRingFrame();
    Reach(GetParam());
    TapKey(TBoxingRingKeyInputAnimator::escapeKey);
    const Seen pressed = Step(16);  // the key goes down; the next update sees it
    EXPECT_EQ(pressed.state, ring);
    const Seen left = Step(16);
    EXPECT_EQ(left.state, title);
    EXPECT_EQ(left.startBells, pressed.startBells);
    EXPECT_EQ(left.endBells, pressed.endBells);
}

INSTANTIATE_TEST_SUITE_P(Phases, EscInAnyPhase, ::testing::Values(Phase::Ready, Phase::Fight, Phase::Result),
                         [](const ::testing::TestParamInfo<Phase>& info) { return PhaseName(info.param); });

TEST_F(Match, AStallAcrossTheLastSecondShowsNoTimeAndEndsTheNextFrame) {
    FirstRingFrame();
    RunToTheBell();
    auto timer = std::dynamic_pointer_cast<TRingTimerAnimator>(RingState()->GetAnimator("ring_timer"));
    ASSERT_NE(timer, nullptr);
    timer->passed = 120000 - 1500 - 16;
    EXPECT_EQ(Step(16).clock, "0:01");
    ASSERT_EQ(timer->passed, 118500);
    const Seen stalled = Step(3000);
    EXPECT_EQ(timer->passed, 121500);
    EXPECT_EQ(stalled.clock, "0:00");
    EXPECT_EQ(stalled.started, 1);
    const Seen ended = Step(16);
    EXPECT_EQ(ended.started, 0);
    EXPECT_EQ(ended.endBells, 1);
    EXPECT_EQ(ended.clock, "0:00");
    EXPECT_EQ(ended.status, draw);
}

TEST_F(Match, TheMatchAnimatorsStandInSequenceTwoInTheirOrder) {
    EnterRing();
    EXPECT_EQ(Sequence(),
              (std::vector<std::string>{"key_input", "collision_manager", "start_delay", "check_for_end"}));
    std::shared_ptr<TBoxingRing> state = RingState();
    EXPECT_NE(std::dynamic_pointer_cast<TBoxingRingKeyInputAnimator>(state->GetAnimator("key_input")),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TRingCollisions>(state->GetAnimator("collision_manager")), nullptr);
    auto delay = std::dynamic_pointer_cast<TRingStartDelayAnimator>(state->GetAnimator("start_delay"));
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->timeout, 3000);
    EXPECT_NE(std::dynamic_pointer_cast<TGameEndAnimator>(state->GetAnimator("check_for_end")), nullptr);

    RunToTheBell();
    EXPECT_EQ(Sequence(),
              (std::vector<std::string>{"key_input", "collision_manager", "check_for_end", "ring_timer"}));
    auto timer = std::dynamic_pointer_cast<TRingTimerAnimator>(state->GetAnimator("ring_timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->started, 1);
    // Added while the pass ran, and run in it: the clock took the frame's time.
    EXPECT_EQ(timer->start, static_cast<std::int32_t>(clock.Now()));

    // The end: in its frame the clock and the return stand after the end test until the frame's removals.
    auto probe = std::make_shared<SequenceProbe>();
    state->AddAnimator("probe", probe, 3);
    RingPlayer(whitePlayerKey)->score = 100;
    RunFrames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"key_input", "collision_manager", "check_for_end",
                                                     "ring_timer", "back_to_main"}));
    auto back = std::dynamic_pointer_cast<TBackToMainMenuAnimator>(state->GetAnimator("back_to_main"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->timeout, 8000);
    EXPECT_EQ(back->start, static_cast<std::int32_t>(clock.Now()));
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"key_input", "collision_manager", "back_to_main"}));
    RunFrames(10);
    EXPECT_EQ(SoundsEndingWith("end_ring_bell.ogg"), 1);
}

TEST_F(Match, TheNextMatchsFirstFrameDrawsReadyNotTheLastResult) {
    FirstRingFrame();
    RunToTheBell();
    RingPlayer(whitePlayerKey)->score = 100;
    RunFrames(1);
    ASSERT_EQ(RingState()->status_msg, "White Wins by KO!");
    ASSERT_TRUE(RunUntilState(title));
    EnterRing();
    platform::Draw2DRecorder recorder;
    RunFrames(1);
    std::vector<std::string> texts;
    for (const platform::DrawRecord& record : recorder.Records())
        if (record.op == platform::DrawOp::Text) texts.push_back(record.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0", "2:00", "Ready"}));
}

}  // namespace
