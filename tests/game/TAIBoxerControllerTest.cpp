/*
 * Steps a computer-controlled boxer through single updates with scripted random draws and a
 * hand-moved clock, then checks where it stands, whether it punches and which draws were made in
 * which order. Place sets the distance between the two boxers, the controller's fields are preset
 * where a case needs it, and Update advances the clock and runs the controller once. The expected
 * position has to be worked out before Update, because it is measured from where the boxer stands
 * at that moment. The cases cover the choice by distance and direction, the aggressive spell, the
 * timing of wandering and the frames in which nothing may happen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/commands/EntityCommands.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "game/TAIBoxerController.h"
#include "game/TBoxer.h"
#include "tests/game/BoxerScene.h"
#include "tests/game/ScriptedRandom.h"

namespace {

constexpr const char* computerKey = "boxer2";
constexpr const char* humanKey = "boxer1";
constexpr float step = 0.25f;  // a boxer's move at speed factor 1

// The computer's boxer at the origin turned 45 degrees, so that its own moves and the moves toward and
// away from the human (who stands on +z) all point different ways; both free to move; the controller
// registered as the one-player set-up registers it. Every draw is scripted unless a test says otherwise:
// no new punch speed, a punch whenever the punch draw is made, direction 2, a wander of 250 ms.
class AIBoxer : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Start();
        platform::SetRandomSource(draws);
        // Each range maps to the value its draw returns. The 0 for 0-10 keeps the punch speed,
        // since a new one is drawn from 5 on, and the float 0.5 makes a wander of 500 * 0.5 = 250
        // ms.
        draws->ints = {{{0, 10}, 0}, {{0, 1}, 1}, {{0, 3}, 2}};
        draws->nextFloat = 0.5f;
    }
    void TearDown() override {
        // The source is global, so it is taken out again to keep this test's script from reaching
        // the next one.
        platform::SetRandomSource(nullptr);
        world.Stop();
    }

    // The first call creates the boxers and the controller. Later calls only move the boxers, so
    // the controller's mode, counter and direction survive and a test can put the distance back
    // between updates.
    void Place(float apart) {
        if (!computer) {
            computer = world.Pivot(computerKey, 0, 0, 45);
            human = world.Pivot(humanKey, 0, apart, 180);
            computer->can_move = human->can_move = 1;
            ai = TAIBoxerController::Create(computerKey, humanKey);
            world.state->AddGameObject("player2_key_controller", ai);
        }
        PositionEntity(computer->_node, 0, 0, 0, 1);
        PositionEntity(human->_node, 0, 0, apart, 1);
    }

    // One update of the controller `ms` after the last; its draws are in draws->TakeDrawn().
    void Update(std::uint32_t ms = 16) {
        // The clock moves first, so the controller sees the old time plus `ms`. Tests that preset
        // an end time have to allow for this.
        clock.Advance(ms);
        draws->drawn.clear();
        ai->OnUpdate();
    }

    // Where the computer's boxer ends up after a step of (x, z) along its own axes from where it stands.
    Vector3df OwnStep(float x, float z) {
        TFormPoint(x, 0, z, computer->_node, nullptr);
        Vector3df at;
        at.Set(TFormedX(), 0, TFormedZ());
        return at;
    }
    // A step along world z from where the boxer stands: positive is toward the human, negative
    // away, and 0 means standing still.
    Vector3df WorldStep(float z) {
        Vector3df at;
        at.Set(EntityX(computer->_node, 1), 0, EntityZ(computer->_node, 1) + z);
        return at;
    }

    void ExpectAt(const Vector3df& expected) {
        EXPECT_NEAR(EntityX(computer->_node, 1), expected._x, 1e-5);
        EXPECT_NEAR(EntityY(computer->_node, 1), 0, 1e-5);
        EXPECT_NEAR(EntityZ(computer->_node, 1), expected._z, 1e-5);
    }

    gametest::BoxerWorld world;
    testsupport::ManualClock clock{1000};
    std::shared_ptr<gametest::ScriptedRandom> draws = std::make_shared<gametest::ScriptedRandom>();
    // Null until the first Place, so a test must call it before it touches a boxer or the
    // controller.
    std::shared_ptr<TBoxer> computer, human;
    std::shared_ptr<TAIBoxerController> ai;
};

// Towards and Away run along the line to the human; the last four follow the boxer's own axes and
// match the directions 0 to 3 in that order.
enum class Move { None, Towards, Away, Forward, Backward, Left, Right };

// One starting situation and the outcome of a single update. `drawn` lists the random draws in the
// order they are made: punch speed odds, punch, then the length and direction of a new wander.
struct DecisionRow {
    const char* name;
    float apart;
    std::int32_t direction;
    bool directionHeld;  // its end time lies ahead, else it ran out a millisecond ago
    const char* drawn;
    Move move;
    bool punches;
    std::int32_t weakRetreats;
};

TEST_F(AIBoxer, EachFrameItPunchesWithinReachThenApproachesRetreatsOrWandersByDistanceAndDirection) {
    const DecisionRow rows[] = {
        {"8.0 apart: the punch draw", 8.0f, 1, true, "0-10 0-1", Move::Backward, true, 0},
        {"8.01 apart: no punch draw", 8.01f, 1, true, "0-10", Move::Backward, false, 0},
        {"12.0 apart: no approach", 12.0f, 0, true, "0-10", Move::Forward, false, 0},
        {"12.01 apart: approach", 12.01f, 1, true, "0-10", Move::Towards, false, 0},
        {"5.0 apart heading forward: no retreat", 5.0f, 0, true, "0-10 0-1", Move::Forward, true, 0},
        {"4.99 apart heading forward: retreat", 4.99f, 0, true, "0-10 0-1", Move::Away, true, 1},
        {"4.99 apart heading backward: wander", 4.99f, 1, true, "0-10 0-1", Move::Backward, true, 0},
        {"4.99 apart heading left: wander", 4.99f, 2, true, "0-10 0-1", Move::Left, true, 0},
        {"4.99 apart heading right: wander", 4.99f, 3, true, "0-10 0-1", Move::Right, true, 0},
        {"1.0 apart heading right: wander", 1.0f, 3, true, "0-10 0-1", Move::Right, true, 0},
        {"direction run out: a new one, no move", 10.0f, 0, false, "0-10 float 0-3", Move::None, false, 0},
        {"run out close by: a new one, no move", 4.0f, 1, false, "0-10 0-1 float 0-3", Move::None, true, 0},
    };
    for (const DecisionRow& row : rows) {
        SCOPED_TRACE(row.name);
        Place(row.apart);
        // A punch left over from the row before would otherwise pass for one thrown in this row.
        computer->is_punching = 0;
        computer->ClearAnimators();
        ai->current_direction = row.direction;
        // Update adds 16 ms before the controller reads the clock, so this is the time it will
        // see.
        const std::int32_t now = static_cast<std::int32_t>(clock.Now()) + 16;
        const std::int32_t end = row.directionHeld ? now + 100 : now - 1;
        ai->current_direction_end = end;
        // Reset for each row, so that a retreat shows as exactly 1 and no row comes near the
        // aggressive mode.
        ai->agression_cnt = 0;

        const Vector3df expected = row.move == Move::Towards   ? WorldStep(step)
                                   : row.move == Move::Away     ? WorldStep(-step)
                                   : row.move == Move::Forward  ? OwnStep(0, step)
                                   : row.move == Move::Backward ? OwnStep(0, -step)
                                   : row.move == Move::Left     ? OwnStep(-step, 0)
                                   : row.move == Move::Right    ? OwnStep(step, 0)
                                                                : WorldStep(0);
        Update();
        EXPECT_EQ(draws->TakeDrawn(), row.drawn);
        ExpectAt(expected);
        EXPECT_EQ(computer->is_punching, row.punches ? 1 : 0);
        EXPECT_EQ(ai->agression_cnt, row.weakRetreats);
        EXPECT_EQ(ai->current_mode, TAIBoxerController::modeNormal);
        EXPECT_EQ(computer->punch_speed, 25);
        if (row.move == Move::Towards || row.move == Move::Away) {
            // Approaching or retreating drops the wander by zeroing its end time, so the next
            // wandering frame has to draw a new direction.
            EXPECT_EQ(ai->current_direction_end, 0);
        } else if (row.move == Move::None) {
            // The frame that draws a direction only stores it and its times; the first step that
            // way comes with the next update.
            EXPECT_EQ(ai->current_direction, 2);
            EXPECT_EQ(ai->current_direction_start, now);
            EXPECT_EQ(ai->current_direction_end, now + 250);
        } else {
            EXPECT_EQ(ai->current_direction, row.direction);
            EXPECT_EQ(ai->current_direction_end, end);
        }
    }
    EXPECT_TRUE(world.debug.All().empty());
}

TEST_F(AIBoxer, AfterAnApproachTheNextWanderFrameDrawsADirectionAndStandsStill) {
    Place(12.01f);
    ai->current_direction = 3;
    // Far enough ahead that direction 3 would still hold in the next frame if the approach did not
    // cancel it.
    ai->current_direction_end = static_cast<std::int32_t>(clock.Now()) + 400;
    Vector3df expected = WorldStep(step);
    Update();
    ExpectAt(expected);

    // Now 11.76 apart: within wandering distance, but the approach forgot the direction's end.
    expected = WorldStep(0);
    Update();
    EXPECT_EQ(draws->TakeDrawn(), "0-10 float 0-3");
    ExpectAt(expected);
    EXPECT_EQ(ai->current_direction, 2);

    // The third frame uses the direction drawn in the second: 2 is left, a step along the negative
    // x axis of the boxer.
    expected = OwnStep(-step, 0);
    Update();
    EXPECT_EQ(draws->TakeDrawn(), "0-10");
    ExpectAt(expected);
}

TEST_F(AIBoxer, PunchSpeedIsDrawnAnewOnlyWhenItsOddsComeUp) {
    Place(10);
    // Keeps a wander running through both updates, so no direction draws mix with those for the
    // punch speed.
    ai->current_direction_end = static_cast<std::int32_t>(clock.Now()) + 400;
    draws->ints[{20, 30}] = 22;
    // Just below the limit: with 4 the speed stays at 25 and the 20-30 draw is not made, while 5
    // leads to it.
    draws->ints[{0, 10}] = 4;
    Update();
    EXPECT_EQ(draws->TakeDrawn(), "0-10");
    EXPECT_EQ(computer->punch_speed, 25);
    draws->ints[{0, 10}] = 5;
    Update();
    EXPECT_EQ(draws->TakeDrawn(), "0-10 20-30");
    EXPECT_EQ(computer->punch_speed, 22);
}

TEST_F(AIBoxer, TheTwentyFifthWeakRetreatMakesItAggressiveForSevenHundredAndFiftyMilliseconds) {
    Place(4.99f);
    for (int retreat = 1; retreat <= 25; ++retreat) {
        // Each retreat widens the gap to 5.24, beyond the retreat distance of under 5, so the
        // boxer is put back before every update.
        Place(4.99f);
        ai->current_direction = TAIBoxerController::directionForward;
        const Vector3df expected = WorldStep(-step);
        Update();
        ExpectAt(expected);
        // Retreats 1 to 24 only raise the counter. The 25th still steps back as a retreat, but
        // also switches the mode and sets the counter to 0.
        if (retreat < 25) {
            ASSERT_EQ(ai->current_mode, TAIBoxerController::modeNormal) << retreat;
            ASSERT_EQ(ai->agression_cnt, retreat);
        }
    }
    // Aggressive in that very frame, from that clock.
    const std::int32_t start = static_cast<std::int32_t>(clock.Now());
    EXPECT_EQ(ai->current_mode, TAIBoxerController::modeAggressive);
    EXPECT_EQ(ai->agression_cnt, 0);
    EXPECT_EQ(ai->agression_start, start);

    // Up to 750 ms on: two steps forward and punch speed 15 every frame, no punch speed drawn.
    std::vector<std::int32_t> times;
    // Gives 16 to 736 ms in steps of 16. The next step would be 752, past the limit, so 750 is
    // added by hand to test the last millisecond of the spell.
    for (std::int32_t after = 16; after < 750; after += 16) times.push_back(start + after);
    times.push_back(start + 750);
    for (std::int32_t at : times) {
        SCOPED_TRACE(at - start);
        Place(4.99f);
        // A value the controller would not choose, so finding 15 afterwards proves that it is
        // written in this very frame.
        computer->punch_speed = 99;
        // Two steps along the boxer's own forward axis, 0.5 in all, and not along the line to the
        // human.
        const Vector3df expected = OwnStep(0, 2 * step);
        // The clock moves by the distance to the wanted time: 16 ms for most entries, 14 for the
        // last one.
        Update(static_cast<std::uint32_t>(at) - clock.Now());
        EXPECT_EQ(draws->TakeDrawn(), "0-1");
        ExpectAt(expected);
        EXPECT_EQ(computer->punch_speed, 15);
        EXPECT_EQ(ai->current_mode, TAIBoxerController::modeAggressive);
    }

    // From 751 ms on the boxer is normal again and keeps punch speed 15 until a draw changes it.
    computer->is_punching = 0;
    computer->ClearAnimators();
    Place(4.99f);
    ai->current_direction = 1;
    ai->current_direction_end = static_cast<std::int32_t>(clock.Now()) + 400;
    Vector3df expected = OwnStep(0, -step);
    // One millisecond on from 750 reaches 751, the first time at which the spell is over. The same
    // update already makes a normal backward step and draws the punch speed odds again.
    Update(1);
    EXPECT_EQ(ai->current_mode, TAIBoxerController::modeNormal);
    EXPECT_EQ(draws->TakeDrawn(), "0-10 0-1");
    ExpectAt(expected);
    EXPECT_EQ(computer->punch_speed, 15);
    Update();
    EXPECT_EQ(computer->punch_speed, 15);
    // Only now do the odds come up, so the 15 left from the aggressive spell gives way to the
    // drawn 30.
    draws->ints[{0, 10}] = 5;
    draws->ints[{20, 30}] = 30;
    Update();
    EXPECT_EQ(computer->punch_speed, 30);
}

// A speed factor and whether a retreat made at it raises the counter.
struct SpeedRow {
    float speedFactor;
    bool counts;
};

TEST_F(AIBoxer, RetreatsCountTowardAggressionOnlyWhileTheirStepIsShorterThanThreeTenths) {
    // A long frame makes a long step: from a speed factor of about 1.2 on no retreat counts.
    const SpeedRow rows[] = {{1.0f, true}, {1.19f, true}, {1.21f, false}, {2.0f, false}};
    for (const SpeedRow& row : rows) {
        SCOPED_TRACE(row.speedFactor);
        // The step grows with this factor: 0.25 * 1.19 = 0.2975 stays under 0.3 and counts, while
        // 0.25 * 1.21 = 0.3025 does not. The boxer retreats in both cases.
        TGame::timer->speedfactor = row.speedFactor;
        Place(4.99f);
        ai->current_direction = TAIBoxerController::directionForward;
        ai->agression_cnt = 0;
        const Vector3df expected = WorldStep(-step * row.speedFactor);
        Update();
        ExpectAt(expected);
        EXPECT_EQ(ai->agression_cnt, row.counts ? 1 : 0);
    }
}

// A clock time, the float drawn for the wander's length and the end time that must follow from
// them.
struct EndTimeRow {
    std::uint32_t clock;
    float draw;
    std::int32_t end;
    bool drawsAgainAtOnce;  // the end lies before the clock
};

// The end is clock + 500 * draw as a float. Above 2^24 floats lie 2 apart, so 16777219 becomes
// 16777220 and adding 250 gives 16777470. For 33554433 the clock becomes 33554432, and the 1.5 ms
// added is too little to reach the next float, so the end falls a millisecond before the clock.
TEST_F(AIBoxer, TheWanderEndTimeIsFormedInSinglePrecision) {
    const EndTimeRow rows[] = {
        {1000, 0.25f, 1125, false},
        {16777215, 0.001f, 16777216, false},  // 16777215.5 rounds up to 2^24
        {16777217, 0.001f, 16777216, true},   // 2^24 + 1 is 2^24 as a float
        {16777219, 0.5f, 16777470, false},    // one more than the exact 16777469
        {33554433, 0.003f, 33554432, true},   // a grid of 4 above 2^25
    };
    // Placed once: the few steps of 0.25 made by these rows keep the distance between 8 and 12, so
    // neither a punch draw nor an approach gets in the way.
    Place(10);
    for (const EndTimeRow& row : rows) {
        SCOPED_TRACE(row.clock);
        draws->nextFloat = row.draw;
        // An end time in the past makes the next update draw a new wander.
        ai->current_direction_end = 0;
        clock.Set(row.clock - 16);
        Update();
        ASSERT_EQ(ai->current_direction_start, static_cast<std::int32_t>(row.clock));
        EXPECT_EQ(ai->current_direction_end, row.end);
        // With the clock standing still, only an end time before the clock can cause a second
        // draw. An end equal to or later than the clock keeps the direction.
        Update(0);
        EXPECT_EQ(draws->TakeDrawn(), row.drawsAgainAtOnce ? "0-10 float 0-3" : "0-10");
    }
}

TEST_F(AIBoxer, NothingWhileItsBoxerMayNotMove) {
    // Close enough that a boxer free to move would make the punch draw.
    Place(4.0f);
    computer->can_move = 0;
    const Vector3df expected = WorldStep(0);
    for (int frame = 0; frame < 3; ++frame) {
        Update();
        // Not even the punch speed odds are drawn, so a boxer that may not move uses up no random
        // numbers.
        EXPECT_EQ(draws->TakeDrawn(), "");
    }
    ExpectAt(expected);
    EXPECT_EQ(computer->is_punching, 0);
    EXPECT_EQ(ai->current_direction_end, 0);
}

TEST_F(AIBoxer, AMissingBoxerLeavesTheFrameAloneAndIsSaidOnce) {
    struct Row {
        const char* name;
        const char* target;
        const char* other;
    };
    // The first row looks for its own boxer under an unused key, the second for its opponent; both
    // must end the same way.
    const Row rows[] = {{"no boxer of its own", "boxer3", humanKey}, {"no opponent", computerKey, "boxer3"}};
    Place(4.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The new controller takes over the same key, so the old one is removed first.
        world.state->RemoveGameObject("player2_key_controller");
        ai = TAIBoxerController::Create(row.target, row.other);
        world.state->AddGameObject("player2_key_controller", ai);
        world.debug.Clear();
        const Vector3df expected = WorldStep(0);
        // Several frames with the same missing boxer, to show that the message is not repeated in
        // each.
        for (int frame = 0; frame < 3; ++frame) {
            Update();
            EXPECT_EQ(draws->TakeDrawn(), "");
        }
        ExpectAt(expected);
        // Has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(world.debug.All().size(), 1u);
        const std::string& line = world.debug.All().front();
        EXPECT_NE(line.find("player2_key_controller"), std::string::npos) << line;
        // The message must name both the controller and the key it could not find, the latter in
        // quotes.
        EXPECT_NE(line.find("\"boxer3\""), std::string::npos) << line;
    }
}

}  // namespace
