/*
 * Checks what creating and copying a pivot does, by reading the entity's fields, its children and
 * the shared lists that entities join. Creation tests start from one or two fresh pivots. The copy
 * tests share a four-pivot tree built in SetUp, copy it under no parent or under another pivot,
 * then compare names, settings, list membership and world matrices with the source. The last test
 * goes through the entity fields by table. Because the lists are static, membership is checked on
 * the class, not on a pivot.
 */
#include "engine/TPivot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/TCollisionPair.h"
#include "engine/TPick.h"
#include "tests/engine/CopyExpect.h"
#include "tests/engine/SceneTest.h"
#include "tests/engine/WorldModel.h"

using namespace worldmodel;

class Pivot : public SceneTest {};

namespace {

// Compares pointers, so a copy with the same name and values as its source does not count as the
// source.
bool Holds(const std::list<TEntity*>& list, const TEntity* e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

// Compares the stored world matrices cell by cell, with a small tolerance for rounding. A failure
// prints the column first, then the row, in the order the grid is indexed.
void ExpectSameGrid(const TEntity* a, const TEntity* b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a->mat.grid[c][r], b->mat.grid[c][r], 1e-5) << c << "," << r;
}

}  // namespace

TEST_F(Pivot, CreatePivotMakesAVisibleRootAtTheOrigin) {
    TPivot* p = TPivot::CreatePivot(nullptr);
    EXPECT_EQ(p->EntityClass(), "Pivot");
    ExpectWorldPosition(p, {0, 0, 0});
    EXPECT_EQ(p->Hidden(), 0);
    EXPECT_EQ(p->order, 0);
    EXPECT_EQ(TEntity::entity_list.back(), p);
    // A new pivot has no pick mode, so it is in the entity list but not yet among the pickable
    // ones.
    EXPECT_FALSE(Holds(TPick::ent_list, p));
    EXPECT_NE(p->brush, nullptr);
}

TEST_F(Pivot, CreatePivotUnderAParentStartsAtItsOrigin) {
    TPivot* parent = TPivot::CreatePivot(nullptr);
    parent->PositionEntity(1, 2, 3, 0);
    parent->RotateEntity(0, 45, 0, 0);
    TPivot* p = TPivot::CreatePivot(parent);
    // The child's local position is zero, so its world x is the parent's 1 whatever the parent's
    // turn; the 45 degree yaw shows only in the matrix checked below.
    EXPECT_FLOAT_EQ(p->EntityX(1), 1);
    EXPECT_EQ(p->GetParent(), parent);
    EXPECT_EQ(parent->GetChild(1), p);
    ExpectWorldMatrix(p);
}

TEST_F(Pivot, UpdateDrawsNothing) { EXPECT_EQ(TPivot::CreatePivot(nullptr)->Update(), 0); }

// A hidden pivot with two children (one with a child of its own), moved, turned, scaled, named, ordered,
// collidable and pickable.
class PivotCopy : public SceneTest {
  protected:
    // Builds source with children first and second, and grandchild under first. The turns and
    // unequal scales make each level's matrix differ from its parent's, so a copy that skipped a
    // level or took the wrong parent's matrix would show.
    void SetUp() override {
        source = TPivot::CreatePivot(nullptr);
        source->NameEntity("source");
        source->PositionEntity(2, 3, 4, 0);
        source->RotateEntity(10, 20, 30, 0);
        source->ScaleEntity(2, 1, 0.5f, 0);
        // Written straight to the field, which leaves the source where it already stands in the
        // entity list.
        source->order = 4;
        source->HideEntity();
        source->collision_type = 5;
        source->pick_mode = TPick::modePolygon;
        source->obscurer = 1;
        // The collision type and pick mode above were plain field writes, which put the source in
        // no list. This call enters it in ent_lists[5] and the pick list from those values, so it
        // has to come after them.
        source->JoinSettingLists();
        source->radius_x = 3;
        source->box_w = 7;
        // Set after the rotation and not matching it, so the copy can hold 0.5 only by taking the
        // field over, not by working it out from the angles.
        source->qw = 0.5f;
        first = TPivot::CreatePivot(source);
        first->NameEntity("first");
        first->PositionEntity(1, 0, 0, 0);
        first->TurnEntity(0, 90, 0, 0);
        second = TPivot::CreatePivot(source);
        second->NameEntity("second");
        second->PositionEntity(0, -1, 2, 0);
        grandchild = TPivot::CreatePivot(first);
        grandchild->NameEntity("grandchild");
        grandchild->PositionEntity(0, 0, 3, 0);
        grandchild->ScaleEntity(2, 2, 2, 0);
    }
    TPivot *source, *first, *second, *grandchild;
};

TEST_F(PivotCopy, CopyIsVisibleWithTheSameValuesAndListMembership) {
    TPivot* copy = source->CopyEntity(nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->EntityClass(), "Pivot");
    EXPECT_EQ(copy->EntityName(), "source");
    // The source is hidden; this is the one setting here that the copy does not take over.
    EXPECT_EQ(copy->hide, 0);
    EXPECT_EQ(copy->order, 4);
    ExpectLocalPosition(copy, {2, 3, 4});
    EXPECT_FLOAT_EQ(copy->EntityPitch(0), 10);
    EXPECT_FLOAT_EQ(copy->EntityScaleZ(0), 0.5f);
    EXPECT_EQ(copy->collision_type, 5);
    EXPECT_EQ(copy->pick_mode, TPick::modePolygon);
    EXPECT_EQ(copy->obscurer, 1);
    EXPECT_FLOAT_EQ(copy->radius_x, 3);
    EXPECT_FLOAT_EQ(copy->box_w, 7);
    EXPECT_FLOAT_EQ(copy->qw, 0.5f);
    // The collision type is the index of the list: type 5 puts the copy in ent_lists[5].
    EXPECT_TRUE(Holds(TCollisionPair::ent_lists[5], copy));
    EXPECT_TRUE(Holds(TPick::ent_list, copy));
    EXPECT_TRUE(Holds(TEntity::entity_list, copy));
    ASSERT_NE(copy->brush, nullptr);
    EXPECT_NE(copy->brush, source->brush);  // its own new default brush
}

TEST_F(PivotCopy, ChildrenAreCopiedInOrderAndListedBeforeTheCopy) {
    TPivot* copy = source->CopyEntity(nullptr);
    // Stops the test here if the children are missing, since the lines below dereference them.
    // GetChild counts from 1.
    ASSERT_EQ(copy->CountChildren(), 2);
    EXPECT_EQ(copy->GetChild(1)->EntityName(), "first");
    EXPECT_EQ(copy->GetChild(2)->EntityName(), "second");
    EXPECT_NE(copy->GetChild(1), first);
    ASSERT_EQ(copy->GetChild(1)->CountChildren(), 1);
    EXPECT_EQ(copy->GetChild(1)->GetChild(1)->EntityName(), "grandchild");
    EXPECT_EQ(copy->GetChild(1)->GetParent(), copy);
    // Counts descendants at every depth: two children and one grandchild make 3.
    EXPECT_EQ(TEntity::CountAllChildren(copy, 0), 3);
    // Inserted while its order was still 0, after the copies of its children.
    EXPECT_EQ(TEntity::entity_list.back(), copy);
    // The children were duplicated, not moved over to the copy.
    EXPECT_EQ(source->CountChildren(), 2);
}

// Source and copy both have no parent, so their world matrices can be compared directly. Nothing
// runs between the copy and the checks, so CopyEntity itself must leave the matrices up to date at
// all three levels.
TEST_F(PivotCopy, EveryCopiedWorldMatrixEqualsTheSources) {
    TPivot* copy = source->CopyEntity(nullptr);
    ExpectSameGrid(copy, source);
    ExpectSameGrid(copy->GetChild(1), first);
    ExpectSameGrid(copy->GetChild(2), second);
    ExpectSameGrid(copy->GetChild(1)->GetChild(1), grandchild);
}

// The holder is moved and turned, so the copies no longer match the source's world matrices. They
// are checked against the matrix rule instead, down to the grandchild.
TEST_F(PivotCopy, ACopyUnderAParentFollowsTheMatrixRule) {
    TPivot* holder = TPivot::CreatePivot(nullptr);
    holder->PositionEntity(-5, 0, 1, 0);
    holder->RotateEntity(0, 0, 40, 0);
    TPivot* copy = source->CopyEntity(holder);
    EXPECT_EQ(copy->GetParent(), holder);
    EXPECT_EQ(holder->GetChild(1), copy);
    ExpectWorldMatrix(copy);
    ExpectWorldMatrix(copy->GetChild(1)->GetChild(1));
    ExpectWorldMatrix(copy->GetChild(2));
}

TEST_F(PivotCopy, FreeingTheCopyLeavesTheSource) {
    TPivot* copy = source->CopyEntity(nullptr);
    copy->FreeEntity();
    // The four left are source, first, second and grandchild: freeing the copy also removed the
    // three copies below it.
    EXPECT_EQ(TEntity::entity_list.size(), 4u);
    // Comparing the whole list shows both that the copy has left it and that the source is still
    // in it, once.
    EXPECT_EQ(TCollisionPair::ent_lists[5], std::list<TEntity*>{source});
    EXPECT_EQ(TPick::ent_list, std::list<TEntity*>{source});
    EXPECT_EQ(source->CountChildren(), 2);
}

// The parent of first has collision type 5 and a pick mode, but a copy takes its settings from the
// entity copied, not from that entity's parent.
TEST_F(PivotCopy, AChildWithoutCollisionOrPickStaysOutOfThoseLists) {
    TPivot* copy = first->CopyEntity(nullptr);
    EXPECT_EQ(copy->collision_type, 0);
    EXPECT_EQ(copy->pick_mode, TPick::modeNone);
    EXPECT_FALSE(Holds(TPick::ent_list, copy));
}

using EntityCopy = SceneTest;

// Every field an entity's copy takes, set to a value no entity starts with.
TEST_F(EntityCopy, EveryCopiedEntityFieldReachesTheCopy) {
    using copyexpect::Field;
    // Each entry pairs a name for the failure message with a pointer to the member. The same
    // tables drive both the setting and the checking, so a newly copied field is covered only once
    // it is added here.
    const std::initializer_list<Field<TEntity, float>> floats = {{"px", &TEntity::px},
                                                                 {"py", &TEntity::py},
                                                                 {"pz", &TEntity::pz},
                                                                 {"sx", &TEntity::sx},
                                                                 {"sy", &TEntity::sy},
                                                                 {"sz", &TEntity::sz},
                                                                 {"rx", &TEntity::rx},
                                                                 {"ry", &TEntity::ry},
                                                                 {"rz", &TEntity::rz},
                                                                 {"qw", &TEntity::qw},
                                                                 {"qx", &TEntity::qx},
                                                                 {"qy", &TEntity::qy},
                                                                 {"qz", &TEntity::qz},
                                                                 {"cull_radius", &TEntity::cull_radius},
                                                                 {"radius_x", &TEntity::radius_x},
                                                                 {"radius_y", &TEntity::radius_y},
                                                                 {"box_x", &TEntity::box_x},
                                                                 {"box_y", &TEntity::box_y},
                                                                 {"box_z", &TEntity::box_z},
                                                                 {"box_w", &TEntity::box_w},
                                                                 {"box_h", &TEntity::box_h},
                                                                 {"box_d", &TEntity::box_d}};
    const std::initializer_list<Field<TEntity, int>> ints = {{"order", &TEntity::order},
                                                             {"collision_type", &TEntity::collision_type},
                                                             {"pick_mode", &TEntity::pick_mode},
                                                             {"obscurer", &TEntity::obscurer}};
    TPivot* source = TPivot::CreatePivot(nullptr);
    source->NameEntity("named");
    // Differs from the "Pivot" a new pivot gets, so the check at the end fails if the copy merely
    // keeps the name it was created with.
    source->class_name = "Special";
    copyexpect::SetDistinct(*source, floats, 3.25f);
    copyexpect::SetDistinct(*source, ints, 2);
    TPivot* copy = source->CopyEntity(nullptr);
    copyexpect::ExpectCopied<TEntity>(*copy, *source, floats);
    copyexpect::ExpectCopied<TEntity>(*copy, *source, ints);
    EXPECT_EQ(copy->EntityName(), "named");
    EXPECT_EQ(copy->class_name, "Special");
}
