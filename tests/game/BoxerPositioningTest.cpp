#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/TEntity.h"
#include "engine/commands/EntityCommands.h"
#include "game/TBoxer.h"
#include "game/TBoxerBumperAnimator.h"
#include "game/TBoxerFaceBoxerAnimator.h"
#include "game/TBoxerMaintainYAnimator.h"
#include "tests/game/BoxerScene.h"

namespace {

using Positioning = gametest::BoxerFrames;

// The yaw in -180 to 180.
float Wrapped(float yaw) { return std::remainder(yaw, 360.0f); }

// Heading A of the boxer, bearing B to its opponent, and the turn the facing animator gives.
struct FacingRow {
    float heading, bearing, turn;
};

TEST_F(Positioning, FacingTurnsABoxerBackToWithinTheLimitOfTheBearingKeepingPitchAndRoll) {
    const FacingRow rows[] = {
        {50, 0, -15},   {35, 0, 0},       {35.01f, 0, -0.01f}, {-50, 0, 15},      {10, -30, -5},
        {170, -170, 0}, {100, -100, 125}, {-100, 100, -125},   {180, -170, -315}, {-170, 170, 0},
    };
    for (const FacingRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.heading) + " / " + std::to_string(row.bearing));
        std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 0);
        const float b = row.bearing * std::numbers::pi_v<float> / 180;
        std::shared_ptr<TBoxer> other = world.Pivot("boxer2", -10 * std::sin(b), 10 * std::cos(b), 0);
        RotateEntity(boxer->_node, 4, row.heading, 3, 1);
        boxer->AddAnimator("face_boxer", TBoxerFaceBoxerAnimator::Create("boxer2", 35.0f), 2);
        Frame(16);
        EXPECT_NEAR(Wrapped(EntityYaw(boxer->_node, 1) - row.heading - row.turn), 0, 2e-3);
        EXPECT_NEAR(EntityPitch(boxer->_node, 1), 4, 1e-3);
        EXPECT_NEAR(EntityRoll(boxer->_node, 1), 3, 1e-3);
        // Neither boxer moves.
        EXPECT_NEAR(EntityX(boxer->_node, 1), 0, 1e-6);
        EXPECT_NEAR(EntityZ(other->_node, 1), 10 * std::cos(b), 1e-5);
    }
    EXPECT_TRUE(world.debug.All().empty());
}

TEST_F(Positioning, FacingWorksWhileTheBoxerMayNotMove) {
    std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 90);
    world.Pivot("boxer2", 0, 10, 0);
    ASSERT_EQ(boxer->can_move, 0);
    boxer->AddAnimator("face_boxer", TBoxerFaceBoxerAnimator::Create("boxer2", 35.0f), 2);
    Frame(16);
    EXPECT_NEAR(EntityYaw(boxer->_node, 1), 35, 1e-3);
}

// How far apart the two boxers start, each facing the other or both facing +z, and whether may move.
struct BumperRow {
    const char* name;
    float apart;
    bool facing;
    int canMove;
    bool pushed;
};

TEST_F(Positioning, TheBumperPushesBoxersThatComeTooCloseBackAlongTheirFacings) {
    const BumperRow rows[] = {
        {"4.0 apart", 4.0f, true, 1, true},
        {"4.0 apart, frozen", 4.0f, true, 0, true},
        {"3.0 apart", 3.0f, true, 0, true},
        {"4.01 apart", 4.01f, true, 1, false},
    };
    for (const BumperRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 0);
        std::shared_ptr<TBoxer> other = world.Pivot("boxer2", 0, row.apart, 180);
        boxer->can_move = row.canMove;
        other->can_move = row.canMove;
        boxer->AddAnimator("bumper", TBoxerBumperAnimator::Create("boxer2", 4.0f), 2);
        Frame(16);
        const float back = -EntityZ(boxer->_node, 1);
        EXPECT_NEAR(EntityZ(other->_node, 1) - row.apart, back, 1e-5);  // each the same way
        if (row.pushed) {
            EXPECT_GT(boxer->GetDistanceFrom(other.get()), 4.0f);
            // Whole steps of 0.25 at the frame's speed factor.
            const float step = 0.25f * 0.96f;
            EXPECT_NEAR(std::remainder(back, step), 0, 1e-4);
            EXPECT_LE(boxer->GetDistanceFrom(other.get()), 4.0f + 2 * step);
        } else {
            EXPECT_EQ(back, 0);
        }
    }
    EXPECT_TRUE(world.debug.All().empty());
}

TEST_F(Positioning, APushThatCannotPartTheBoxersEndsAtItsBoundWithADebugLine) {
    struct Row {
        const char* name;
        std::uint32_t ms;
        float otherYaw;
        float back;  // how far each boxer went
    };
    const Row rows[] = {
        {"a frame of 0 ms", 0, 180, 0},
        {"both facing +z", 16, 0, 1000 * 0.25f * 0.96f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 0);
        std::shared_ptr<TBoxer> other = world.Pivot("boxer2", 0, 2, row.otherYaw);
        boxer->AddAnimator("bumper", TBoxerBumperAnimator::Create("boxer2", 4.0f), 2);
        world.debug.Clear();
        Frame(row.ms);
        EXPECT_NEAR(EntityZ(boxer->_node, 1), -row.back, 0.05);
        EXPECT_NEAR(boxer->GetDistanceFrom(other.get()), 2, 0.01);
        ASSERT_EQ(world.debug.All().size(), 1u);
        const std::string& line = world.debug.All()[0];
        EXPECT_EQ(line.rfind("[game] \"bumper\" of \"boxer1\" stopped after 1000 push steps, ", 0), 0u)
            << line;
        EXPECT_TRUE(line.ends_with(" apart")) << line;
    }
}

TEST_F(Positioning, MaintainYPutsTheBoxerBackOnTheFloorKeepingXAndZ) {
    const float heights[] = {2.5f, -1.0f, 0.0f};
    for (float y : heights) {
        SCOPED_TRACE(y);
        std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 3, -4, 30);
        PositionEntity(boxer->_node, 3, y, -4, 1);
        boxer->AddAnimator("maintain_y", TBoxerMaintainYAnimator::Create(), 2);
        Frame(16);
        EXPECT_EQ(EntityY(boxer->_node, 1), 0);
        EXPECT_NEAR(EntityX(boxer->_node, 1), 3, 1e-6);
        EXPECT_NEAR(EntityZ(boxer->_node, 1), -4, 1e-6);
        EXPECT_NEAR(EntityYaw(boxer->_node, 1), 30, 1e-4);
    }
}

TEST_F(Positioning, AMissingBoxerIsSkippedWithOneDebugLinePerAnimator) {
    std::shared_ptr<TBoxer> boxer = world.Pivot("boxer1", 0, 0, 80);
    std::shared_ptr<TBoxer> unbuilt = world.Add("boxer3", 1);  // no node
    boxer->AddAnimator("face_boxer", TBoxerFaceBoxerAnimator::Create("boxer2", 35.0f), 2);
    boxer->AddAnimator("bumper", TBoxerBumperAnimator::Create("boxer3", 4.0f), 2);
    unbuilt->AddAnimator("maintain_y", TBoxerMaintainYAnimator::Create(), 2);
    world.debug.Clear();
    for (int frame = 0; frame < 5; ++frame) Frame(16);
    EXPECT_EQ(world.debug.All(), (std::vector<std::string>{
                                     "[game] \"face_boxer\" of \"boxer1\" skipped: no boxer \"boxer2\"",
                                     "[game] \"bumper\" of \"boxer1\" skipped: no boxer \"boxer3\"",
                                     "[game] \"maintain_y\" of \"boxer3\" skipped: no boxer to move",
                                 }));
    EXPECT_NEAR(EntityYaw(boxer->_node, 1), 80, 1e-4);
    // Animators made anew (a new ring entry) say it again.
    boxer->AddAnimator("face_boxer", TBoxerFaceBoxerAnimator::Create("boxer2", 35.0f), 2);
    world.debug.Clear();
    Frame(16);
    Frame(16);
    EXPECT_EQ(world.debug.All().size(), 1u);
}

}  // namespace
