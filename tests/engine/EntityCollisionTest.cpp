// Collision rules and the collision and pick settings of entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "engine/TCollisionPair.h"
#include "engine/TPick.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "platform/Log.h"
#include "tests/engine/SceneTest.h"

namespace {

using EntityCollision = SceneTest;

// Puts the four fields into one vector, so that one comparison covers the whole rule and a failure
// prints all of it. The order is source type, destination type, method, response.
std::vector<int> Rule(const TCollisionPair& rule) {
    return {rule.src_type, rule.des_type, rule.col_method, rule.response};
}

// True when the entity stands in the type's list exactly once, so a double entry fails EXPECT_TRUE
// just as a missing one does. The type indexes ent_lists directly and must be one that has a list.
bool InList(int type, const TEntity* ent) {
    const auto& list = TCollisionPair::ent_lists[type];
    return std::count(list.begin(), list.end(), ent) == 1;
}

}  // namespace

TEST_F(EntityCollision, RadiusOfZeroOnYTakesTheXRadius) {
    TPivot* p = Pivot();
    EntityRadius(p, 2, 0);
    EXPECT_EQ(p->radius_x, 2);
    EXPECT_EQ(p->radius_y, 2);
    EntityRadius(p, 2, 1);
    EXPECT_EQ(p->radius_y, 1);
    EntityBox(p, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ((std::vector<float>{p->box_x, p->box_y, p->box_z, p->box_w, p->box_h, p->box_d}),
              (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

TEST_F(EntityCollision, ARuleForTheSameTypesIsReplacedInItsPlaceAndClearingEmptiesTheList) {
    Collisions(1, 3, TCollisionPair::methodPolygon, TCollisionPair::responseSlide);
    Collisions(2, 3, TCollisionPair::methodPolygon, TCollisionPair::responseSlideFree);
    // The pair 1, 3 is already there, so this call overwrites its method and response and four
    // calls leave three rules. The pair is ordered: 3, 1 below is a rule of its own.
    Collisions(1, 3, TCollisionPair::methodSphere, TCollisionPair::responseStop);
    Collisions(3, 1, TCollisionPair::methodBox, TCollisionPair::responseSlide);
    ASSERT_EQ(TCollisionPair::list.size(), 3u);
    // The new rule has to stand at the front, where the first call put the old one; removing and
    // appending it would leave 2, 3 here.
    EXPECT_EQ(Rule(TCollisionPair::list.front()), (std::vector<int>{1, 3, 1, 1}));
    EXPECT_EQ(Rule(TCollisionPair::list.back()), (std::vector<int>{3, 1, 3, 2}));
    EXPECT_EQ(ClearCollisions(), 0);
    EXPECT_TRUE(TCollisionPair::list.empty());
}

TEST_F(EntityCollision, TypeMovesTheEntityBetweenListsAndRecursionTakesTheSubtree) {
    TPivot* e = Pivot();
    EntityType(e, 3, 0);
    EntityType(e, 5, 0);
    EXPECT_FALSE(InList(3, e));
    EXPECT_TRUE(InList(5, e));
    EXPECT_EQ(GetEntityType(e), 5);
    // Giving an entity the type it already has must not list it again: InList would count 2 and
    // give false.
    EntityType(e, 5, 0);
    EXPECT_TRUE(InList(5, e));
    EntityType(e, 0, 0);
    EXPECT_FALSE(InList(5, e));

    TPivot* a = Pivot(e);
    TPivot* b = Pivot(e);
    EntityType(e, 2, 0);
    EXPECT_EQ(GetEntityType(a), 0);
    // The entity already has type 2 from the call without recursion, so this one adds the two
    // children and leaves the parent listed once. Comparing whole lists also fixes the order,
    // parent before children.
    EntityType(e, 2, 1);
    EXPECT_EQ(TCollisionPair::ent_lists[2], (std::list<TEntity*>{e, a, b}));
}

TEST_F(EntityCollision, ATypeOutsideTheListsChangesNothingAndSaysSo) {
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    TPivot* e = Pivot();
    EntityType(e, 4, 0);
    // Moves the entity off the position that EntityType recorded. Had a refused call below
    // recorded the position again, old_x would be 1 instead of 0.
    PositionEntity(e, 1, 0, 0, 0);
    EntityType(e, 100, 0);
    EntityType(e, -1, 1);
    // The sink holds a reference to the local vector, so it is taken off before the assertion that
    // can leave the test early.
    platform::SetDebugSink(nullptr);
    EXPECT_EQ(GetEntityType(e), 4);
    EXPECT_TRUE(InList(4, e));
    EXPECT_EQ(e->old_x, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("100"), std::string::npos);
    EXPECT_EQ(EntityCollided(e, 100), nullptr);
}

TEST_F(EntityCollision, TypeAndResetStartTheNextSweepWhereTheEntityStands) {
    TPivot* e = Pivot();
    PositionEntity(e, 1, 2, 3, 0);
    EntityType(e, 1, 0);
    PositionEntity(e, 5, 5, 5, 0);
    EXPECT_EQ((std::vector<float>{e->old_x, e->old_y, e->old_z}), (std::vector<float>{1, 2, 3}));
    // The impacts and their count are separate fields, so the test fills both by hand and
    // ResetEntity has to clear both.
    e->collision.push_back({});
    e->no_collisions = 1;
    ResetEntity(e);
    EXPECT_EQ(CountCollisions(e), 0);
    EXPECT_TRUE(e->collision.empty());
    EXPECT_EQ((std::vector<float>{e->old_x, e->old_y, e->old_z}), (std::vector<float>{5, 5, 5}));
}

TEST_F(EntityCollision, ImpactQueriesGiveZeroOrNoneOutsideTheirRange) {
    TPivot* e = Pivot();
    TPivot* hit = Pivot();
    TCollisionImpact impact;
    impact.x = 1, impact.nz = -1, impact.time = 0.5f, impact.ent = hit, impact.tri = 7;
    e->collision.push_back(impact);
    e->no_collisions = 1;
    EXPECT_EQ(CollisionX(e, 1), 1);
    EXPECT_EQ(CollisionNZ(e, 1), -1);
    EXPECT_EQ(CollisionTime(e, 1), 0.5f);
    EXPECT_EQ(CollisionEntity(e, 1), hit);
    EXPECT_EQ(CollisionTriangle(e, 1), 7);
    // Impacts are numbered from 1 and there is one here: 0 lies just below the range, 2 just above
    // it.
    for (int outside : {0, 2, -1}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(CollisionX(e, outside), 0);
        EXPECT_EQ(CollisionEntity(e, outside), nullptr);
        EXPECT_EQ(CollisionSurface(e, outside), nullptr);
        EXPECT_EQ(CollisionTriangle(e, outside), 0);
    }
    EXPECT_EQ(CountCollisions(nullptr), 0);
    EXPECT_EQ(CollisionEntity(nullptr, 1), nullptr);
}

TEST_F(EntityCollision, PickModeListsTheEntityOnce) {
    TPivot* e = Pivot();
    EntityPickMode(e, 2, 0);
    EntityPickMode(e, 2, 0);
    EntityPickMode(e, 3, 1);
    EXPECT_EQ(TPick::ent_list, std::list<TEntity*>{e});
    EXPECT_EQ(e->obscurer, 1);
    EntityPickMode(e, 0, 0);
    EXPECT_TRUE(TPick::ent_list.empty());
}

TEST_F(EntityCollision, FreeingAnEntityTakesItOutOfItsListAndOutOfOtherEntitiesImpacts) {
    TPivot* mover = Pivot();
    TPivot* wall = Pivot();
    TPivot* other = Pivot();
    EntityType(mover, 1, 0);
    EntityType(wall, 2, 0);
    for (TEntity* ent : {static_cast<TEntity*>(wall), static_cast<TEntity*>(other)}) {
        TCollisionImpact impact;
        impact.ent = ent;
        mover->collision.push_back(impact);
    }
    mover->no_collisions = 2;
    FreeEntity(wall);
    EXPECT_TRUE(TCollisionPair::ent_lists[2].empty());
    EXPECT_EQ(CountCollisions(mover), 1);
    // With the wall's impact gone the count falls from 2 to 1, and the impact with the other
    // entity moves up from number 2 to number 1.
    EXPECT_EQ(CollisionEntity(mover, 1), other);
}
