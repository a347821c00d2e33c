/*
 * Checks the entity commands as free functions that take the entity as a pointer. One test passes
 * null to them and expects zero, null or an empty string, with the scene left as it was. The other
 * runs a small parent and child through naming, copying, transforming, re-parenting and freeing,
 * where later steps build on the positions and names set by earlier ones.
 */
#include "engine/commands/EntityCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/SceneTest.h"

class EntityCommands : public SceneTest {};

TEST_F(EntityCommands, ANullEntityDoesNothingAndGivesZero) {
    // Placed away from the origin and left unturned, so that a refused command that still moved or
    // turned it would show in the last two checks.
    TPivot* other = CreatePivot(nullptr);
    other->PositionEntity(1, 2, 3, 0);
    // Wrapping the results as float lets int and float commands share one list. A failure names
    // the index from 0, so call 6 is the first PointEntity.
    const std::vector<std::function<float()>> calls = {
        [] { return static_cast<float>(PositionEntity(nullptr, 1, 2, 3, 0)); },
        [] { return static_cast<float>(MoveEntity(nullptr, 1, 2, 3)); },
        [] { return static_cast<float>(TranslateEntity(nullptr, 1, 2, 3, 1)); },
        [] { return static_cast<float>(ScaleEntity(nullptr, 1, 2, 3, 1)); },
        [] { return static_cast<float>(RotateEntity(nullptr, 1, 2, 3, 1)); },
        [] { return static_cast<float>(TurnEntity(nullptr, 1, 2, 3, 1)); },
        [&] { return static_cast<float>(PointEntity(nullptr, other, 0)); },
        [&] { return static_cast<float>(PointEntity(other, nullptr, 0)); },
        [] { return EntityX(nullptr, 1); },
        [] { return EntityYaw(nullptr, 0); },
        [] { return EntityScaleZ(nullptr, 1); },
        [] { return GetMatElement(nullptr, 3, 3); },
        [&] { return EntityDistance(other, nullptr); },
        [&] { return DeltaYaw(nullptr, other); },
        [&] { return DeltaPitch(other, nullptr); },
        [] { return static_cast<float>(FreeEntity(nullptr)); },
        [&] { return static_cast<float>(EntityParent(nullptr, other, 1)); },
        [] { return static_cast<float>(CountChildren(nullptr)); },
        [] { return static_cast<float>(NameEntity(nullptr, "x")); },
        [] { return static_cast<float>(HideEntity(nullptr)); },
        [] { return static_cast<float>(ShowEntity(nullptr)); },
        [] { return static_cast<float>(EntityOrder(nullptr, 3)); },
    };
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), 0.0f) << "call " << i;
    EXPECT_EQ(CopyEntity(nullptr, other), nullptr);
    EXPECT_EQ(GetParent(nullptr), nullptr);
    EXPECT_EQ(GetChild(nullptr, 1), nullptr);
    EXPECT_EQ(FindChild(nullptr, "x"), nullptr);
    EXPECT_EQ(EntityName(nullptr), "");
    EXPECT_EQ(EntityClass(nullptr), "");
    // The pivot made above is still the sole entity: the refused CopyEntity added none.
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_FLOAT_EQ(EntityX(other, 0), 1);
    EXPECT_FLOAT_EQ(other->EntityPitch(0), 0);
}

TEST_F(EntityCommands, CommandsReachTheEntity) {
    TPivot* parent = CreatePivot(nullptr);
    TEntity* e = CreatePivot(parent);
    PositionEntity(parent, 5, 0, 0, 0);
    // The child sits at its parent's origin, so moving the parent to x = 5 has to reach the
    // child's world matrix, whose row 3 holds the position.
    EXPECT_EQ(GetMatElement(e, 3, 0), 5.0f);
    NameEntity(e, "arm");
    EXPECT_EQ(FindChild(parent, "arm"), e);
    EXPECT_EQ(EntityClass(e), "Pivot");
    TEntity* copy = CopyEntity(parent, nullptr);
    EXPECT_NE(dynamic_cast<TPivot*>(copy), nullptr);
    EXPECT_EQ(EntityName(GetChild(copy, 1)), "arm");
    TFormPoint(0, 0, 1, e, nullptr);
    EXPECT_FLOAT_EQ(TFormedX(), 5);
    EXPECT_FLOAT_EQ(TFormedZ(), 1);
    // Global 1 keeps the world position, so the child stays at x = 5 and its local x goes from 0
    // to 5.
    EntityParent(e, nullptr, 1);
    EXPECT_EQ(GetParent(e), nullptr);
    EXPECT_FLOAT_EQ(EntityX(e, 0), 5);
    FreeEntity(copy);
    // The copy brought a child of its own, making four entities; freeing the copy takes that child
    // along and leaves two.
    EXPECT_EQ(TEntity::entity_list.size(), 2u);
    EXPECT_FLOAT_EQ(VectorYaw(1, 0, 0), -90);
    EXPECT_FLOAT_EQ(VectorPitch(0, 1, 0), -90);
}
