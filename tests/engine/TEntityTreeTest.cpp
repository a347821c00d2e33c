#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/TCollisionPair.h"
#include "engine/TMesh.h"
#include "engine/TPick.h"
#include "engine/TPivot.h"
#include "tests/engine/SceneTest.h"
#include "tests/engine/WorldModel.h"

using namespace worldmodel;

class EntityList : public SceneTest {};
class EntityVisibility : public SceneTest {};
class EntityFree : public SceneTest {};
class EntityBounds : public SceneTest {};

namespace {

std::vector<std::string> Names(const std::list<TEntity*>& list) {
    std::vector<std::string> names;
    for (const TEntity* e : list) names.push_back(e->EntityName());
    return names;
}

// A pivot placed by the step every creating operation takes, after its order is set.
struct PlacedPivot : TPivot {
    using TEntity::Place;
};

// Puts an entity in a collision-type list and the pickable list, as the collision settings do.
void MakeCollidableAndPickable(TEntity* e, int type) {
    e->collision_type = type;
    e->pick_mode = TPick::modeSphere;
    e->JoinSettingLists();
}

}  // namespace

TEST_F(EntityList, NewEntitiesArePlacedByOrder) {
    const std::pair<int, const char*> added[] = {{0, "0 first"},   {5, "5 first"},  {0, "0 second"},
                                                 {-1, "-1 first"}, {5, "5 second"}, {-1, "-1 second"},
                                                 {2, "2"}};
    for (const auto& [order, name] : added) {
        auto* p = new PlacedPivot();
        p->NameEntity(name);
        p->order = order;
        p->Place(nullptr);
    }
    const std::vector<std::string> expected = {"5 second", "5 first",  "2",        "0 first",
                                               "0 second", "-1 first", "-1 second"};
    EXPECT_EQ(Names(TEntity::entity_list), expected);
    EXPECT_EQ(*TEntity::entity_list.front()->link, TEntity::entity_list.front());
}

TEST_F(EntityList, OrderPlacesEntitiesInListsOfDerivedClasses) {
    std::list<TPivot*> pivots;
    TPivot* a = Pivot(nullptr, "a");
    TPivot* b = Pivot(nullptr, "b");
    b->order = 3;
    a->EntityListAdd(pivots);
    b->EntityListAdd(pivots);
    EXPECT_EQ(pivots.front(), b);
    EXPECT_EQ(pivots.back(), a);
}

TEST_F(EntityList, EntityOrderOfAPivotChangesOnlyTheField) {
    TPivot* a = Pivot(nullptr, "a");
    Pivot(nullptr, "b");
    a->EntityOrder(7);
    EXPECT_EQ(a->order, 7);
    EXPECT_EQ(Names(TEntity::entity_list), (std::vector<std::string>{"a", "b"}));
}

TEST_F(EntityVisibility, HidingAParentHidesItsSubtree) {
    TPivot* parent = Pivot();
    TPivot* child = Pivot(parent);
    TPivot* grandchild = Pivot(child);
    parent->HideEntity();
    EXPECT_EQ(child->Hidden(), 1);
    EXPECT_EQ(grandchild->Hidden(), 1);
    EXPECT_EQ(child->hide, 0);
    child->ShowEntity();
    EXPECT_EQ(child->Hidden(), 1);
    parent->ShowEntity();
    EXPECT_EQ(grandchild->Hidden(), 0);
    child->HideEntity();
    EXPECT_EQ(parent->Hidden(), 0);
    EXPECT_EQ(grandchild->Hidden(), 1);
}

TEST_F(EntityVisibility, OnlyTheValueOneHides) {
    TPivot* p = Pivot();
    p->hide = 2;
    EXPECT_EQ(p->Hidden(), 0);
    p->hide = -1;
    EXPECT_EQ(p->Hidden(), 0);
}

// parent: a, b; a: a1 (named "x"), a2; b: "x", "X"
class SmallTree : public SceneTest {
  protected:
    void SetUp() override {
        root = Pivot(nullptr, "x");
        a = Pivot(root, "a");
        b = Pivot(root, "b");
        a1 = Pivot(a, "deep");
        a2 = Pivot(a, "a2");
        b1 = Pivot(b, "deep");
        b2 = Pivot(b, "Upper");
        a11 = Pivot(a1, "a11");
    }
    TPivot *root, *a, *b, *a1, *a2, *b1, *b2, *a11;
};

TEST_F(SmallTree, GetChildCountsFromOne) {
    EXPECT_EQ(root->CountChildren(), 2);
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(root->GetChild(2), b);
    EXPECT_EQ(root->GetChild(0), nullptr);
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(a2->CountChildren(), 0);
    EXPECT_EQ(a->GetParent(), root);
    EXPECT_EQ(root->GetParent(), nullptr);
}

TEST_F(SmallTree, FindChildSearchesDepthFirstAndExactly) {
    EXPECT_EQ(root->FindChild("deep"), a1);  // met before b's direct child of the same name
    EXPECT_EQ(root->FindChild("upper"), nullptr);
    EXPECT_EQ(root->FindChild("Upper"), b2);
    EXPECT_EQ(root->FindChild("a11"), a11);
    EXPECT_EQ(root->FindChild("x"), nullptr);  // its own name is never matched
    EXPECT_EQ(root->FindChild(" a2"), nullptr);
    EXPECT_EQ(b->FindChild("deep"), b1);
}

TEST_F(SmallTree, CountAllChildrenCountsEveryDescendant) {
    EXPECT_EQ(TEntity::CountAllChildren(root, 0), 7);
    EXPECT_EQ(TEntity::CountAllChildren(a, 0), 3);
    EXPECT_EQ(TEntity::CountAllChildren(a, 10), 13);
    EXPECT_EQ(TEntity::CountAllChildren(a2, 0), 0);
    EXPECT_EQ(TEntity::CountAllChildren(nullptr, 5), 0);
}

TEST_F(SmallTree, GetChildFromAllNumbersDescendantsDepthFirst) {
    // The counter stops at a direct child found, and counts on over the later children (not their
    // subtrees) of each level above a find in a subtree.
    const struct {
        const TEntity* found;
        int counter;
    } expected[] = {{a, 1}, {a1, 3}, {a11, 5}, {a2, 5}, {b, 5}, {b1, 6}, {b2, 7}};
    for (int n = 1; n <= 7; ++n) {
        int counter = 0;
        EXPECT_EQ(root->GetChildFromAll(n, counter), expected[n - 1].found) << n;
        EXPECT_EQ(counter, expected[n - 1].counter) << n;
    }
    int counter = 0;
    EXPECT_EQ(root->GetChildFromAll(8, counter), nullptr);
    EXPECT_EQ(counter, 7);
    counter = 0;
    EXPECT_EQ(root->GetChildFromAll(1, counter, b), b1);
    counter = 2;
    EXPECT_EQ(root->GetChildFromAll(3, counter), a);
}

TEST_F(SmallTree, ParentingKeepsEachChildOnceInOrderOfAttachment) {
    a1->EntityParent(b, 0);
    EXPECT_EQ(a->CountChildren(), 1);
    EXPECT_EQ(b->CountChildren(), 3);
    EXPECT_EQ(b->GetChild(3), a1);
    EXPECT_EQ(a1->GetParent(), b);
    b1->EntityParent(b, 1);  // again to its own parent: it moves to the end
    EXPECT_EQ(b->GetChild(1), b2);
    EXPECT_EQ(b->GetChild(3), b1);
    EXPECT_EQ(b->CountChildren(), 3);
}

TEST_F(SmallTree, AParentInsideTheOwnSubtreeIsRefused) {
    a->PositionEntity(1, 2, 3, 0);
    for (TEntity* refused :
         {static_cast<TEntity*>(a), static_cast<TEntity*>(a1), static_cast<TEntity*>(a11)}) {
        a->EntityParent(refused, 1);
        a->EntityParent(refused, 0);
        EXPECT_EQ(a->GetParent(), root);
        EXPECT_EQ(root->CountChildren(), 2);
        EXPECT_EQ(a->CountChildren(), 2);
        EXPECT_EQ(a1->CountChildren(), 1);
        ExpectLocalPosition(a, {1, 2, 3});
    }
    EXPECT_EQ(TEntity::CountAllChildren(root, 0), 7);
}

TEST_F(SmallTree, HidingAndFreeingLeaveSiblingsAlone) {
    a->HideEntity();
    EXPECT_EQ(b1->Hidden(), 0);
    a->FreeEntity();
    EXPECT_EQ(root->CountChildren(), 1);
    EXPECT_EQ(Names(TEntity::entity_list), (std::vector<std::string>{"x", "b", "deep", "Upper"}));
}

// A parent moved, turned and scaled; a second parent elsewhere.
class Reparenting : public SceneTest {
  protected:
    void SetUp() override {
        oldParent = Pivot(nullptr, "old");
        oldParent->PositionEntity(4, 0, -2, 0);
        oldParent->RotateEntity(0, 30, 0, 0);
        oldParent->ScaleEntity(2, 2, 2, 0);
        newParent = Pivot(nullptr, "new");
        newParent->PositionEntity(-3, 5, 1, 0);
        newParent->RotateEntity(0, -60, 0, 0);
        e = Pivot(oldParent, "e");
        e->PositionEntity(1, 1, 1, 0);
        e->RotateEntity(0, 10, 0, 0);
        leaf = Pivot(e, "leaf");
        leaf->PositionEntity(0, 0, 2, 0);
    }
    TPivot *oldParent, *newParent, *e, *leaf;
};

TEST_F(Reparenting, ToNoParentKeepsTheWorldPlacement) {
    const float x = e->EntityX(1), y = e->EntityY(1), z = e->EntityZ(1), yaw = e->EntityYaw(1);
    const float leafX = leaf->EntityX(1), leafZ = leaf->EntityZ(1);
    e->EntityParent(nullptr, 1);
    EXPECT_EQ(e->GetParent(), nullptr);
    EXPECT_EQ(oldParent->CountChildren(), 0);
    ExpectWorldPosition(e, {x, y, z});
    ExpectLocalPosition(e, {x, y, z});
    EXPECT_NEAR(e->EntityYaw(0), yaw, 1e-3);
    EXPECT_NEAR(e->EntityYaw(0), 40, 1e-3);
    EXPECT_FLOAT_EQ(e->EntityScaleX(0), 2);
    EXPECT_NEAR(leaf->EntityX(1), leafX, 1e-4);
    EXPECT_NEAR(leaf->EntityZ(1), leafZ, 1e-4);
    ExpectWorldMatrix(leaf);
}

TEST_F(Reparenting, GlobalKeepsTheWorldPlacementUnderTheNewParent) {
    const float x = e->EntityX(1), y = e->EntityY(1), z = e->EntityZ(1);
    const float yaw = e->EntityYaw(1), scale = e->EntityScaleX(1);
    const float leafX = leaf->EntityX(1), leafY = leaf->EntityY(1), leafZ = leaf->EntityZ(1);
    e->EntityParent(newParent, 1);
    EXPECT_EQ(e->GetParent(), newParent);
    EXPECT_EQ(newParent->GetChild(newParent->CountChildren()), e);
    ExpectWorldPosition(e, {x, y, z});
    EXPECT_NEAR(e->EntityYaw(1), yaw, 1e-3);
    EXPECT_NEAR(e->EntityYaw(0), yaw + 60, 1e-3);
    EXPECT_FLOAT_EQ(e->EntityScaleX(1), scale);
    ExpectWorldPosition(leaf, {leafX, leafY, leafZ});
    ExpectWorldMatrix(e);
    ExpectWorldMatrix(leaf);
}

TEST_F(Reparenting, NotGlobalTakesTheFormerWorldValuesAsLocalOnes) {
    const float x = e->EntityX(1), y = e->EntityY(1), z = e->EntityZ(1), yaw = e->EntityYaw(1);
    e->EntityParent(newParent, 2);  // only 1 keeps the world placement
    ExpectLocalPosition(e, {x, y, z});
    EXPECT_NEAR(e->EntityYaw(0), yaw, 1e-3);
    EXPECT_FLOAT_EQ(e->EntityScaleX(0), 2);
    ExpectWorldMatrix(e);
    ExpectWorldMatrix(leaf);
}

TEST_F(Reparenting, NotGlobalOnARootKeepsItsLocalValues) {
    TPivot* root = Pivot(nullptr, "root");
    root->PositionEntity(1, 2, 3, 0);
    root->RotateEntity(5, 15, 25, 0);
    root->EntityParent(newParent, 0);
    ExpectLocalPosition(root, {1, 2, 3});
    EXPECT_NEAR(root->EntityPitch(0), 5, 1e-3);
    EXPECT_NEAR(root->EntityYaw(0), 15, 1e-3);
    EXPECT_NEAR(root->EntityRoll(0), 25, 1e-3);
    ExpectWorldMatrix(root);
}

TEST_F(EntityFree, FreeingASubtreeTakesEveryEntityOfItOutOfEveryList) {
    TPivot* keep = Pivot(nullptr, "keep");
    TPivot* top = Pivot(keep, "top");
    TPivot* mid = Pivot(top, "mid");
    TPivot* leaf = Pivot(mid, "leaf");
    TPivot* leaf2 = Pivot(mid, "leaf2");
    TPivot* bottom = Pivot(leaf, "bottom");
    TPivot* other = Pivot(nullptr, "other");
    for (TEntity* e : {static_cast<TEntity*>(top), static_cast<TEntity*>(leaf), static_cast<TEntity*>(bottom),
                       static_cast<TEntity*>(other)})
        MakeCollidableAndPickable(e, e == bottom ? 7 : 3);
    top->FreeEntity();
    EXPECT_EQ(Names(TEntity::entity_list), (std::vector<std::string>{"keep", "other"}));
    EXPECT_EQ(TCollisionPair::ent_lists[3], std::list<TEntity*>{other});
    EXPECT_TRUE(TCollisionPair::ent_lists[7].empty());
    EXPECT_EQ(TPick::ent_list, std::list<TEntity*>{other});
    EXPECT_EQ(keep->CountChildren(), 0);
    (void)leaf2;
}

namespace {

// A new entity of a test class, placed as the creating operations place theirs.
template <class P>
P* Listed(TEntity* parent) {
    auto* p = new P();
    p->Place(parent);
    return p;
}

// A pivot class that, like the classes with more to clean up, still uses its own fields after the base
// free, and counts its deletions.
struct CountedPivot : TPivot {
    using TEntity::Place;
    static inline int deleted = 0;
    std::vector<int> own{1, 2, 3};
    int FreeEntity() override {
        TEntity::FreeEntity();
        own.clear();
        return 0;
    }
    ~CountedPivot() override { ++deleted; }
};

}  // namespace

TEST_F(EntityFree, FreedEntitiesAreDeletedOnceTheFreeIsOver) {
    CountedPivot* top = Listed<CountedPivot>(nullptr);
    Listed<CountedPivot>(Listed<CountedPivot>(top));
    top->FreeEntity();
    EXPECT_EQ(CountedPivot::deleted, 0);  // an override may still be finishing
    TEntity::DeleteFreed();
    EXPECT_EQ(CountedPivot::deleted, 3);
    CountedPivot* next = Listed<CountedPivot>(nullptr);
    CountedPivot* again = Listed<CountedPivot>(nullptr);
    next->FreeEntity();
    again->FreeEntity();  // the next free deletes what the last one left
    EXPECT_EQ(CountedPivot::deleted, 4);
    EXPECT_TRUE(TEntity::entity_list.empty());
}

namespace {

// A pivot that says when it is deleted.
struct LoudPivot : TPivot {
    using TEntity::Place;
    ~LoudPivot() override { std::fputs("[deleted]", stderr); }
};

}  // namespace

// The list owns what is still alive at the end of the run, and the last free leaves its entities for a
// later delete: both are deleted when the program ends.
TEST(EntityEndOfRunDeathTest, EveryEntityLeftIsDeletedWhenTheProgramEnds) {
    EXPECT_EXIT(
        {
            Listed<LoudPivot>(Listed<LoudPivot>(nullptr));
            Listed<LoudPivot>(nullptr)->FreeEntity();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "(\\[deleted\\]){3}");
}

TEST_F(EntityBounds, BoundingSphereIsTheWorldPositionAndTheCullRadius) {
    TPivot* parent = Pivot();
    parent->PositionEntity(1, 2, 3, 0);
    TPivot* p = Pivot(parent);
    p->PositionEntity(0, 0, 1, 0);
    p->cull_radius = -2.5f;
    float x, y, z, r;
    p->BoundingSphereNew(x, y, z, r);
    ExpectVec(x, y, z, {1, 2, 4});
    EXPECT_FLOAT_EQ(r, 2.5f);
}

// A mesh's sphere is centred on the middle of its bounds, carried into the world, with the culling radius
// grown by the largest world scale (also when that scale mirrors the mesh).
TEST_F(EntityBounds, AMeshsSphereIsCentredOnItsBoundsAndScaled) {
    struct Case {
        Vec3 parentScale;
        float yaw;
        Vec3 expectedCentre;
        float expectedRadius;
    };
    // Bounds (0, -1, 2) to (2, 1, 4): middle (1, 0, 3). Parent at (10, 0, 0); the mesh yawed left by 90
    // turns its x axis onto world z and its z axis onto world -x.
    const Case cases[] = {
        {{1, 2, 3}, 0, {11, 0, 9}, 4.5f},
        {{2, 2, 2}, 90, {4, 0, 2}, 3},
        {{-3, 1, 2}, 0, {7, 0, 6}, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "yaw " << c.yaw << " scale x " << c.parentScale.x);
        TPivot* parent = Pivot();
        parent->PositionEntity(10, 0, 0, 0);
        parent->ScaleEntity(static_cast<float>(c.parentScale.x), static_cast<float>(c.parentScale.y),
                            static_cast<float>(c.parentScale.z), 0);
        TMesh* mesh = TMesh::CreateMesh(parent);
        mesh->RotateEntity(0, c.yaw, 0, 0);
        mesh->min_x = 0, mesh->min_y = -1, mesh->min_z = 2;
        mesh->max_x = 2, mesh->max_y = 1, mesh->max_z = 4;
        mesh->cull_radius = -1.5f;
        float x, y, z, r;
        mesh->BoundingSphereNew(x, y, z, r);
        ExpectVec(x, y, z, c.expectedCentre);
        EXPECT_FLOAT_EQ(r, c.expectedRadius);
    }
}

// Every render pass asks each mesh for its sphere: that must not change what a caller's last TFormPoint
// left to read.
TEST_F(EntityBounds, AMeshsSphereLeavesTheLastTransformedPointAlone) {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    mesh->PositionEntity(5, 6, 7, 0);
    TEntity::TFormPoint(1, 2, 3, nullptr, nullptr);
    float x, y, z, r;
    mesh->BoundingSphereNew(x, y, z, r);
    ExpectVec(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z, {1, 2, 3});
}
