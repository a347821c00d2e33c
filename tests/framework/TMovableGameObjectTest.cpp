/*
 * Moves, turns and measures an object whose entity hangs under a shifted and turned parent, so
 * that mixing up own, parent and world space gives a wrong number. SetUp builds the scene and
 * attaches the entity to mover; tests then set the timer's factor, call the object and compare its
 * position with one worked out separately. Other tests follow the record of the last world
 * position, which is taken on attaching and again in OnPostUpdate, and from which velocity and
 * direction are derived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TEntity.h"
#include "engine/TPivot.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TMovableGameObject.h"
#include "framework/TPlayerGameObject.h"
#include "framework/ValueTypes.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/RecordingState.h"

namespace {

// A movable object in a state on a headless scene: its entity sits under a parent that is moved and
// turned, and is turned itself, so that own axes, parent space and world space all differ.
class MovableScene : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        InitEngineModule();
        ClearWorld(1, 0, 0);
        state = std::make_shared<TGameState>();
        TGame::AddGameState("ring", state);
        parent = CreatePivot(nullptr);
        PositionEntity(parent, 10, 2, 0, 0);
        RotateEntity(parent, 0, 90, 0, 0);
        entity = CreatePivot(parent);
        PositionEntity(entity, 1, 0, 0, 0);
        RotateEntity(entity, 0, 30, 0, 0);
        mover = std::make_shared<TMovableGameObject>();
        // The object joins the state before it gets its entity, because SetNodeObject ends the
        // program for an object without a key.
        state->AddGameObject("boxer1", mover);
        mover->SetNodeObject(entity);
    }
    void TearDown() override {
        ClearWorld(1, 0, 0);
        FrameworkTest::TearDown();
    }

    static void ExpectNear(const Vector3df& v, float x, float y, float z) {
        EXPECT_NEAR(v._x, x, 1e-4);
        EXPECT_NEAR(v._y, y, 1e-4);
        EXPECT_NEAR(v._z, z, 1e-4);
    }

    // Where a point of the entity's own space lies in the world now.
    std::shared_ptr<Vector3df> OwnToWorld(float x, float y, float z) {
        // TFormPoint leaves its result in shared values that the next such call overwrites, so
        // they are read at once. The null target means world space.
        TFormPoint(x, y, z, entity, nullptr);
        return _VECTOR3DF(TFormedX(), TFormedY(), TFormedZ());
    }

    std::shared_ptr<TGameState> state;
    TEntity* parent = nullptr;
    TEntity* entity = nullptr;
    std::shared_ptr<TMovableGameObject> mover;
};

TEST_F(MovableScene, MovesAndTurnsScaledBySpeedAndFactor) {
    TGame::timer->speedfactor = 1.5f;
    mover->SetMoveSpeed(2);
    // Worked out before the move, since the entity's own axes travel with it. A length of 1 at
    // speed 2 and factor 1.5 makes 3 units along its own z.
    auto target = OwnToWorld(0, 0, 3);
    mover->Move(0, 0, 1, 1);
    ExpectNear(*mover->GetPosition(1), target->_x, target->_y, target->_z);

    TGame::timer->speedfactor = 2.0f;
    float yaw = EntityYaw(entity, 0);
    mover->Turn(0, 10, 0);
    // The 10 degrees are doubled by the factor alone; if the move speed of 2 counted as well, the
    // turn would be 40.
    EXPECT_NEAR(EntityYaw(entity, 0), yaw + 20, 1e-3);
}

TEST_F(MovableScene, StepsTowardAndAwayFromWorldPoints) {
    TGame::timer->speedfactor = 1.0f;
    auto start = mover->GetPosition(1);
    // The step is the default speed 1 times the factor 1, whatever the distance: the point is
    // overshot here, and the one ten units off below is left by just one unit.
    mover->MoveTowards(start->_x + 0.5f, start->_y, start->_z);  // half a step away: passed by half a step
    ExpectNear(*mover->GetPosition(1), start->_x + 1, start->_y, start->_z);
    auto here = mover->GetPosition(1);
    mover->MoveAway(here->_x + 10, here->_y, here->_z);
    ExpectNear(*mover->GetPosition(1), here->_x - 1, here->_y, here->_z);
}

TEST_F(MovableScene, DistancesUseWorldPositions) {
    auto other = std::make_shared<TNodeGameObject>();
    state->AddGameObject("ring", other);
    TEntity* otherParent = CreatePivot(nullptr);
    RotateEntity(otherParent, 0, -45, 0, 0);
    TEntity* otherEntity = CreatePivot(otherParent);
    PositionEntity(otherEntity, 0, 0, 5, 0);
    other->SetNodeObject(otherEntity);
    auto a = mover->GetPosition(1);
    auto b = other->GetPosition(1);
    EXPECT_NEAR(mover->GetDistanceFrom(other.get()), a->GetDistanceFrom(*b), 1e-4);
    // In their parents' spaces the two stand at (1, 0, 0) and (0, 0, 5), about 5.1 apart, so a
    // distance that ignored the parents would be caught here.
    EXPECT_NE(mover->GetPosition(0)->GetDistanceFrom(*other->GetPosition(0)), mover->GetDistanceFrom(other.get()));
    PositionEntity(otherParent, 0, 0, 0, 0);
    PositionEntity(otherEntity, 0, 0, 0, 1);
    EXPECT_NEAR(other->GetDistanceFrom(_VECTOR3DF(3, 4, 0).get()), 5.0f, 1e-5);
}

TEST_F(MovableScene, RecordAndVelocity) {
    auto kept = mover->GetLastGlobalPosition();
    ExpectNear(*kept, EntityX(entity, 1), EntityY(entity, 1), EntityZ(entity, 1));  // taken on attaching
    mover->OnPostUpdate();
    ExpectNear(*mover->GetVelocity(), 0, 0, 0);
    ExpectNear(*mover->GetDirection(), 0, 0, 0);  // no NaN for no movement
    auto recorded = _VECTOR3DF(kept->_x, kept->_y, kept->_z);
    PositionEntity(entity, 4, 0, 0, 1);
    auto moved = _VECTOR3DF(4, 0, 0)->Minus(*recorded);
    // Velocity is the live world position minus the last record, so it must be read before the
    // next OnPostUpdate; after that the two agree and it is 0 again.
    ExpectNear(*mover->GetVelocity(), moved->_x, moved->_y, moved->_z);
    moved->Normalize();
    ExpectNear(*mover->GetDirection(), moved->_x, moved->_y, moved->_z);
    mover->OnPostUpdate();
    ExpectNear(*kept, 4, 0, 0);  // the kept vector shows the new record
    EXPECT_EQ(kept, mover->GetLastGlobalPosition());
    // The rotation is recorded in the parent's space: a yaw of 30, not the 120 that the entity has
    // in the world.
    ExpectNear(*mover->GetLastRotation(), 0, 30, 0);
}

TEST_F(MovableScene, VisibilityAndAttaching) {
    mover->SetVisible(0);
    EXPECT_EQ(entity->hide, 1);
    TEntity* next = CreatePivot(nullptr);
    HideEntity(next);
    mover->SetNodeObject(next);
    EXPECT_EQ(next->hide, 0);  // shown whatever the flag says
    EXPECT_EQ(mover->IsVisible(), 0);
    EXPECT_EQ(mover->GetNodeObject(), next);
    EXPECT_EQ(entity->hide, 1);  // the first one is dropped, not freed
}

TEST_F(MovableScene, DestroyFreesTheEntityOnce) {
    const std::size_t before = TEntity::entity_list.size();
    CreatePivot(entity);  // a child goes with it
    state->RemoveGameObject("boxer1");
    // With n entities at the start, the added child makes n + 1; removing the object frees its
    // entity together with that child, which leaves n - 1. The Destroy below finds no entity and
    // must leave the count alone.
    EXPECT_EQ(TEntity::entity_list.size(), before - 1);
    EXPECT_EQ(mover->GetNodeObject(), nullptr);
    mover->Destroy();
    EXPECT_EQ(TEntity::entity_list.size(), before - 1);
}

TEST_F(MovableScene, WithoutAnEntityNothingMoves) {
    auto bare = std::make_shared<TMovableGameObject>();
    state->AddGameObject("bare", bare);
    bare->Move(1, 1, 1, 1);
    bare->Turn(1, 1, 1);
    bare->TurnTowards(mover.get());
    bare->MoveTowards(1, 2, 3);
    bare->SetVisible(1);
    bare->SetPosition(*_VECTOR3DF(1, 2, 3), 1);
    ExpectNear(*bare->GetPosition(1), 0, 0, 0);
    mover->TurnTowards(nullptr);
    mover->TurnTowards(bare.get());  // a target without an entity: nothing
    ExpectNear(*mover->GetLastRotation(), 0, 0, 0);
}

TEST_F(MovableScene, FatalMisuse) {
    // EXPECT_EXIT runs its statement in a child process, so the exit does not end the test run.
    auto loose = std::make_shared<TMovableGameObject>();
    EXPECT_EXIT(loose->SetNodeObject(CreatePivot(nullptr)), ::testing::ExitedWithCode(255), "Object Key Not Set");
    EXPECT_EXIT(mover->GetDistanceFrom(nullptr), ::testing::ExitedWithCode(255), "Invalid object passed");
    TGameObject plain;
    EXPECT_EXIT(mover->GetDistanceFrom(&plain), ::testing::ExitedWithCode(255), "Invalid object passed");
}

TEST_F(MovableScene, NoNaNReachesTheScene) {
    auto point = _VECTOR3DF(3, 2, 1);
    // The largest factor, at frame % 7 == 6, is 3.25, which is also the longest step at speed 1.
    // From distance d a step s ends at |d - s|, never more than the larger of the two, so the
    // bound holds once reached. The first six steps add up to 9, more than the seven or so units
    // to cover, so 100 frames are ample.
    const float longestStep = 0.25f + 6 * 0.5f;
    for (int frame = 0; frame < 1000; ++frame) {
        TGame::timer->speedfactor = 0.25f + static_cast<float>(frame % 7) * 0.5f;
        mover->MoveTowards(point->_x, point->_y, point->_z);
        auto p = mover->GetPosition(1);
        ASSERT_FALSE(std::isnan(p->_x) || std::isnan(p->_y) || std::isnan(p->_z)) << frame;
        // Once it has reached the point it stays within one step of it, stepping back and forth.
        if (frame > 100) {
            ASSERT_LE(p->GetDistanceFrom(*point), longestStep + 1e-4f) << frame;
        }
        mover->MoveAway(p->_x, p->_y, p->_z);  // from its own position: nothing
        ASSERT_EQ(mover->GetPosition(1)->ToString(), p->ToString());
    }
}

TEST_F(MovableScene, RecordFollowsTheWorldUpdate) {
    auto game = TGame::New();
    auto ring = std::make_shared<RecordingState>(log);
    ring->runPasses = true;
    TGame::AddGameState("ring", ring);
    ring->AddGameObject("boxer1", mover);
    mover->SetNodeObject(entity);
    // The move happens inside the loop's world update, so a record taken earlier in the frame
    // would still hold the old place. Comparing rfind at position 0 tests for a prefix, whatever
    // follows these words in the call text.
    backend->onCall = [this](const std::string& call) {
        if (call.rfind("world update", 0) == 0) PositionEntity(entity, 7, 8, 9, 1);  // collisions moved it
    };
    ring->onHook = [](RecordingState& s, const std::string& hook) {
        if (hook == "post-update") s.SetNextState("");
    };
    TGame::SetGameState("ring");
    game->Run();
    ExpectNear(*mover->GetLastGlobalPosition(), 7, 8, 9);
}

TEST_F(MovableScene, PlayerFindsItsAvatarOnlyAsAMovableObject) {
    auto player = std::make_shared<TPlayerGameObject>();
    state->AddGameObject("player1", player);
    player->SetAvatar("boxer1");
    EXPECT_EQ(player->GetAvatar(), mover);
    // Naming an object that exists but is not movable clears the avatar; the one set before does
    // not stay.
    player->SetAvatar("player1");
    EXPECT_EQ(player->GetAvatar(), nullptr);
}

}  // namespace
