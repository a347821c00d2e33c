#include "game/TBoxerPunchAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TEntity.h"
#include "engine/commands/EntityCommands.h"
#include "game/TBoxer.h"
#include "tests/game/BoxerScene.h"

namespace {

using Punch = gametest::BoxerFrames;

// The child numbers shown among first to last.
std::vector<int> Shown(TEntity* pivot, int first, int last) {
    std::vector<int> shown;
    for (int number = first; number <= last; ++number)
        if (GetChild(pivot, number)->hide == 0) shown.push_back(number);
    return shown;
}

std::shared_ptr<TBoxerPunchAnimator> PunchOf(TBoxer& boxer, const char* key) {
    return std::dynamic_pointer_cast<TBoxerPunchAnimator>(boxer.GetAnimator(key));
}

// What a punch shows after one frame: its index, the arm pose shown and reported (0 rest, 1 punch,
// 2 full reach, 3 block), its potency, the boxer's is_punching, and whether the animator is still there.
struct PunchFrame {
    int index, shown, reported, potent, punching;
    bool present;
};

// Every frame of one punch at 16 or 17 ms a frame: a step is due every second frame (more than 25 ms
// times the factor after the last); the eighth timed run ends it.
const std::vector<PunchFrame> punchFrames{
    {1, 1, 1, 1, 1, true},  {1, 1, 1, 1, 1, true},  // frame 1: the first run shows the punch pose
    {2, 2, 2, 1, 1, true},  {2, 2, 2, 1, 1, true},  // frame 3: full reach
    {3, 1, 1, 0, 1, true},  {3, 1, 1, 0, 1, true},  // frame 5: the punch pose again, no longer potent
    {4, 0, 0, 0, 1, true},  {4, 0, 0, 0, 1, true},  // rest
    {5, 3, 3, 0, 1, true},  {5, 3, 3, 0, 1, true},  // block
    {6, 0, 0, 0, 1, true},  {6, 0, 0, 0, 1, true},  // rest
    {7, 0, 0, 0, 1, true},  {7, 0, 0, 0, 1, true},  // frame 13: a step past the end changes nothing
    {7, 0, 0, 0, 0, false},                         // frame 15: the eighth timed run ends it and it goes
};

struct ArmRow {
    const char* key;
    int (TBoxer::*punch)();
    int rest, otherRest;
};

TEST_F(Punch, StepsThroughTheArmPosesFrameByFrameAndEndsOnTheEighthTimedRun) {
    const ArmRow arms[] = {{"punch_right", &TBoxer::PunchRight, TBoxer::childRightArm, TBoxer::childLeftArm},
                           {"punch_left", &TBoxer::PunchLeft, TBoxer::childLeftArm, TBoxer::childRightArm}};
    for (std::uint32_t ms : {16u, 17u}) {
        for (const ArmRow& arm : arms) {
            SCOPED_TRACE(std::string(arm.key) + " at " + std::to_string(ms) + " ms");
            TearDown();
            SetUp();
            std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
            TEntity* pivot = boxer->GetNodeObject();
            boxer->can_move = 1;
            (boxer.get()->*arm.punch)();
            std::shared_ptr<TBoxerPunchAnimator> punch = PunchOf(*boxer, arm.key);
            ASSERT_NE(punch, nullptr);
            EXPECT_EQ(boxer->is_punching, 1);
            for (std::size_t frame = 0; frame < punchFrames.size(); ++frame) {
                SCOPED_TRACE("frame " + std::to_string(frame + 1));
                const PunchFrame& expected = punchFrames[frame];
                Frame(ms);
                EXPECT_EQ(punch->current_anim, expected.index);
                EXPECT_EQ(Shown(pivot, arm.rest, arm.rest + 3), std::vector<int>{arm.rest + expected.shown});
                EXPECT_EQ(punch->GetCurrentChildNumber(), arm.rest + expected.reported);
                EXPECT_EQ(punch->still_potent, expected.potent);
                EXPECT_EQ(boxer->is_punching, expected.punching);
                EXPECT_EQ(boxer->GetAnimator(arm.key) != nullptr, expected.present);
                // The other arm rests throughout.
                EXPECT_EQ(Shown(pivot, arm.otherRest, arm.otherRest + 3), std::vector<int>{arm.otherRest});
            }
            // A new punch can start in the next frame.
            (boxer.get()->*arm.punch)();
            EXPECT_NE(PunchOf(*boxer, arm.key), nullptr);
        }
    }
}

TEST_F(Punch, TakesItsStepTimeFromPunchSpeedWhenItStarts) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    boxer->can_move = 1;
    boxer->punch_speed = 55;
    boxer->PunchRight();
    boxer->punch_speed = 25;  // for the next punch only
    std::shared_ptr<TBoxerPunchAnimator> punch = PunchOf(*boxer, "punch_right");
    EXPECT_EQ(punch->anim_speed, 55);
    std::vector<int> reach;
    for (int frame = 1; frame <= 8; ++frame) {
        Frame(16);
        reach.push_back(punch->GetCurrentChildNumber());
    }
    // Every fourth frame.
    EXPECT_EQ(reach, (std::vector<int>{7, 7, 7, 7, 8, 8, 8, 8}));
}

// Where the opponent stands for a boxer at the origin facing yaw, and the arm that punches.
struct SideRow {
    const char* name;
    float yaw, x, z;
    const char* arm;
};

TEST_F(Punch, ThrowsTheArmOnTheOpponentsSide) {
    const SideRow rows[] = {
        {"to the right", 0, 3, 5, "punch_right"},
        {"to the left", 0, -3, 5, "punch_left"},
        {"straight ahead", 0, 0, 5, "punch_right"},
        {"right of a boxer facing -x", 90, -5, 3, "punch_right"},
        {"left of a boxer facing -x", 90, -5, -3, "punch_left"},
    };
    for (const SideRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, row.yaw);
        std::shared_ptr<TBoxer> other = world.Pivot("boxer2", row.x, row.z, 0);
        boxer->can_move = 1;
        boxer->punch_landed = 1;
        boxer->Punch(other.get());
        EXPECT_EQ(boxer->punch_landed, 0);
        EXPECT_EQ(boxer->is_punching, 1);
        EXPECT_NE(PunchOf(*boxer, row.arm), nullptr);
        EXPECT_EQ(boxer->animators.size(), 1u);
    }
}

struct RefusedRow {
    const char* name;
    int punching, canMove;
};

TEST_F(Punch, IsRefusedWhilePunchingOrUnableToMoveAndLeavesPunchLandedAlone) {
    const RefusedRow rows[] = {{"punching", 1, 1}, {"unable to move", 0, 0}, {"both", 1, 0}};
    for (const RefusedRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 0);
        std::shared_ptr<TBoxer> other = world.Pivot("boxer2", 3, 5, 0);
        boxer->is_punching = row.punching;
        boxer->can_move = row.canMove;
        boxer->punch_landed = 1;
        boxer->Punch(other.get());
        boxer->PunchLeft();
        boxer->PunchRight();
        EXPECT_EQ(boxer->punch_landed, 1);
        EXPECT_EQ(boxer->is_punching, row.punching);
        EXPECT_TRUE(boxer->animators.empty());
    }
    // A punch under way refuses the other arm as well.
    std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 0);
    boxer->can_move = 1;
    boxer->PunchLeft();
    boxer->PunchRight();
    EXPECT_EQ(boxer->animators.size(), 1u);
    EXPECT_NE(PunchOf(*boxer, "punch_left"), nullptr);
}

TEST_F(Punch, WithNoOpponentPlacedNothingHappensAndADebugLineSaysSo) {
    std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 0);
    std::shared_ptr<TBoxer> unplaced = world.Add("boxer2", 2);
    boxer->can_move = 1;
    boxer->punch_landed = 1;
    world.debug.Clear();
    boxer->Punch(nullptr);
    boxer->Punch(unplaced.get());
    EXPECT_TRUE(boxer->animators.empty());
    EXPECT_EQ(boxer->punch_landed, 1);
    EXPECT_EQ(world.debug.All(), std::vector<std::string>(2, "[game] boxer1 has no opponent to punch at"));
}

struct ReverseRow {
    int index, current, previous;
};

TEST_F(Punch, ReverseTurnsOnlyAnExtendingPunchBackAndStopJumpsToTheLastStep) {
    const ReverseRow rows[] = {{0, 3, 0}, {1, 2, 1}, {2, 2, 1}, {3, 3, 2},
                               {4, 4, 3}, {5, 5, 4}, {6, 6, 5}, {7, 7, 6}};
    for (const ReverseRow& row : rows) {
        SCOPED_TRACE("index " + std::to_string(row.index));
        std::shared_ptr<TBoxerPunchAnimator> punch = TBoxerPunchAnimator::Create({6, 7, 8, 7, 6, 9, 6}, 25);
        punch->current_anim = row.index;
        punch->prev_anim = row.index == 0 ? 0 : row.index - 1;
        punch->current_anim_start = 1234;
        punch->Reverse();
        EXPECT_EQ(punch->current_anim, row.current);
        EXPECT_EQ(punch->prev_anim, row.previous);
        EXPECT_EQ(punch->current_anim_start, 1234);  // the step time goes on
        EXPECT_EQ(punch->still_potent, 1);
        punch->Stop();
        EXPECT_EQ(punch->current_anim, 5);
        EXPECT_EQ(punch->prev_anim, 4);
    }
}

TEST_F(Punch, AfterAReverseAtThePunchPoseTheNextStepKeepsThatPoseAndRetracts) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    TEntity* pivot = boxer->GetNodeObject();
    boxer->can_move = 1;
    boxer->PunchRight();
    std::shared_ptr<TBoxerPunchAnimator> punch = PunchOf(*boxer, "punch_right");
    Frame(16);
    punch->Reverse();
    // Until the next step the full-reach mesh is reported while the punch pose stays shown.
    EXPECT_EQ(punch->GetCurrentChildNumber(), TBoxer::childRightArmHit);
    EXPECT_EQ(Shown(pivot, 6, 9), std::vector<int>{TBoxer::childRightArmPunch});
    std::vector<int> shown, reported;
    for (int frame = 2; frame <= 13 && boxer->GetAnimator("punch_right"); ++frame) {
        Frame(16);
        shown.push_back(Shown(pivot, 6, 9).at(0));
        reported.push_back(punch->GetCurrentChildNumber());
    }
    EXPECT_EQ(shown, (std::vector<int>{7, 7, 7, 6, 6, 9, 9, 6, 6, 6, 6, 6}));
    EXPECT_EQ(reported, (std::vector<int>{8, 7, 7, 6, 6, 9, 9, 6, 6, 6, 6, 6}));
    EXPECT_EQ(punch->still_potent, 0);
    EXPECT_EQ(boxer->is_punching, 0);  // two timed runs earlier than a whole punch
    EXPECT_EQ(boxer->GetAnimator("punch_right"), nullptr);
}

TEST_F(Punch, ReversedBeforeItsFirstRunItGoesStraightBackToRest) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    boxer->can_move = 1;
    boxer->PunchLeft();
    std::shared_ptr<TBoxerPunchAnimator> punch = PunchOf(*boxer, "punch_left");
    punch->Reverse();
    Frame(16);
    EXPECT_EQ(punch->current_anim, 4);
    EXPECT_EQ(punch->still_potent, 0);
    EXPECT_EQ(Shown(boxer->GetNodeObject(), 2, 5), std::vector<int>{TBoxer::childLeftArm});
}

}  // namespace
