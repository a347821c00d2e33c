/*
 * Checks how entities keep and report position, rotation and scale, alone and under parents, and
 * how points, vectors and normals are carried between spaces. The tests build small trees of
 * pivots, change them through the setters, then compare the getters, the stored fields or the
 * world matrix with values worked out by hand. A flag of 1 asks for world space and 0 for the
 * parent's space; other values are treated differently by different methods. The TForm calls leave
 * their result in static values, so it has to be read before the next such call. Callers see z
 * forward and pitch positive downwards, while the stored form has both negated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/TPivot.h"
#include "tests/engine/SceneTest.h"
#include "tests/engine/WorldModel.h"

using namespace worldmodel;

class EntityTransform : public SceneTest {};

namespace {

// In degrees, in the argument order of RotateEntity and with the callers' sign, so pitch is the
// negative of the stored rx.
struct Angles {
    float pitch, yaw, roll;
};

// Compares angle by angle, not rotation by rotation: (100, 0, 0) and (80, 180, 180) turn an entity
// the same way but do not match here, and neither do yaw 180 and -180. Expected values must
// therefore be written in the form the chosen getter returns.
void ExpectAngles(const TEntity* e, int global, const Angles& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(e->EntityPitch(global), expected.pitch, tolerance);
    EXPECT_NEAR(e->EntityYaw(global), expected.yaw, tolerance);
    EXPECT_NEAR(e->EntityRoll(global), expected.roll, tolerance);
}

}  // namespace

TEST_F(EntityTransform, NewPivotIsAtTheOriginWithIdentityMatrix) {
    TPivot* p = Pivot();
    ExpectWorldPosition(p, {0, 0, 0});
    ExpectWorldMatrix(p, 0);
    EXPECT_EQ(p->EntityScaleX(1), 1.0f);
    EXPECT_EQ(p->EntityClass(), "Pivot");
}

TEST_F(EntityTransform, StoredFormNegatesZAndPitch) {
    TPivot* p = Pivot();
    p->PositionEntity(1, 2, 3, 0);
    p->RotateEntity(10, 20, 30, 0);
    // Code that reads the fields directly has to flip these two signs itself; x, y, yaw and roll
    // are stored as given.
    EXPECT_FLOAT_EQ(p->pz, -3);
    EXPECT_FLOAT_EQ(p->rx, -10);
    EXPECT_FLOAT_EQ(p->ry, 20);
    EXPECT_FLOAT_EQ(p->rz, 30);
    // The matrix follows the stored sign, not the callers': row 3 holds the translation, so z = 3
    // appears there as -3.
    EXPECT_FLOAT_EQ(p->GetMatElement(3, 2), -3);
}

// For a root, each setter does the same in both modes and each getter reads the same in both modes.
TEST_F(EntityTransform, RootSettersAndGettersAgreeInBothModes) {
    const std::vector<std::function<void(TEntity*, int)>> setters = {
        [](TEntity* e, int g) { e->PositionEntity(1, -2, 3, g); },
        [](TEntity* e, int g) { e->TranslateEntity(1, -2, 3, g); },
        [](TEntity* e, int g) { e->ScaleEntity(2, 3, 4, g); },
        [](TEntity* e, int g) { e->RotateEntity(30, 40, 50, g); },
    };
    for (size_t i = 0; i < setters.size(); ++i) {
        TPivot* local = Pivot();
        TPivot* world = Pivot();
        // Both start from a yaw of 15 rather than from an identity matrix, where a setter that
        // mixed in the entity's rotation could go unnoticed.
        local->TurnEntity(0, 15, 0, 0);
        world->TurnEntity(0, 15, 0, 0);
        setters[i](local, 0);
        setters[i](world, 1);
        // The whole matrix is compared, so a setter that reached the right position but disturbed
        // the rotation or scale would fail too. The index i in the message tells which setter it
        // was.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(local->mat.grid[c][r], world->mat.grid[c][r]) << i;
        EXPECT_FLOAT_EQ(world->EntityX(0), world->EntityX(1)) << i;
        EXPECT_FLOAT_EQ(world->EntityZ(0), world->EntityZ(1)) << i;
        // World angles are recovered from the matrix while local ones come from the stored values,
        // so rounding can part them slightly and a tolerance is needed.
        EXPECT_NEAR(world->EntityPitch(0), world->EntityPitch(1), 1e-3) << i;
        EXPECT_NEAR(world->EntityYaw(0), world->EntityYaw(1), 1e-3) << i;
        EXPECT_NEAR(world->EntityRoll(0), world->EntityRoll(1), 1e-3) << i;
        EXPECT_FLOAT_EQ(world->EntityScaleY(0), world->EntityScaleY(1)) << i;
    }
}

// Steps worked out by hand: yaw turns the forward axis to the left (-x), pitch tips it down.
TEST_F(EntityTransform, MoveEntityStepsAlongTheEntitysOwnAxes) {
    struct Case {
        Angles turn;
        Vec3 step;
        Vec3 expected;
    };
    // A turn of 90 swaps whole axes, so the results are plain units. With yaw 90 the right axis
    // points to world +z, which takes the step (1, 0, 0) to (0, 0, 1); with roll 90 it points up,
    // which takes the same step to (0, 1, 0).
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},   {{0, 90, 0}, {0, 0, 1}, {-1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -90, 0}, {0, 0, 2}, {2, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {{-90, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        TPivot* p = Pivot();
        p->PositionEntity(0, 0, 0, 0);
        p->RotateEntity(c.turn.pitch, c.turn.yaw, c.turn.roll, 0);
        p->MoveEntity(static_cast<float>(c.step.x), static_cast<float>(c.step.y),
                      static_cast<float>(c.step.z));
        // The trace labels failures from here to the end of the loop body, so it has to come
        // before the expectation.
        SCOPED_TRACE(::testing::Message()
                     << "turn " << c.turn.pitch << "," << c.turn.yaw << "," << c.turn.roll);
        ExpectWorldPosition(p, c.expected);
    }
}

TEST_F(EntityTransform, MoveEntityIgnoresTheEntitysOwnScale) {
    TPivot* p = Pivot();
    p->ScaleEntity(5, 5, 5, 0);
    // The step is taken along the turned axes at unit length: 1 forward at scale 5 ends at z = 1,
    // not 5.
    p->MoveEntity(0, 0, 1);
    ExpectWorldPosition(p, {0, 0, 1});
}

TEST_F(EntityTransform, TurnAddsToTheLocalRotationWhateverTheFlag) {
    TPivot* a = Pivot();
    TPivot* b = Pivot();
    TPivot* parent = Pivot();
    parent->RotateEntity(0, 30, 0, 0);
    TPivot* child = Pivot(parent);
    a->TurnEntity(0, 10, 0, 1);
    b->TurnEntity(0, 10, 0, 0);
    // The flag of 1 has no effect even under a parent yawed by 30. RotateEntity with that flag
    // would take the parent's yaw off and store 10 - 30 = -20; TurnEntity just adds 10.
    child->TurnEntity(0, 10, 0, 1);
    EXPECT_FLOAT_EQ(a->ry, 10);
    EXPECT_FLOAT_EQ(b->ry, 10);
    EXPECT_FLOAT_EQ(child->ry, 10);
    a->TurnEntity(10, 0, 0, 0);
    EXPECT_FLOAT_EQ(a->rx, -10);
    EXPECT_FLOAT_EQ(a->EntityPitch(0), 10);
    // The angles are summed one by one instead of combining rotations: (0, 10, 0) + (10, 0, 0) +
    // (5, 20, 30) gives (15, 30, 30).
    a->TurnEntity(5, 20, 30, 0);
    ExpectAngles(a, 0, {15, 30, 30});
}

TEST_F(EntityTransform, WorldGettersSnapNearZeroComponents) {
    TPivot* p = Pivot();
    p->RotateEntity(0, -180, 0, 0);
    // Exact comparison is meant here. At half a turn the sine is rounding noise whose sign would
    // decide between 180 and -180; snapping it to zero settles on 180.
    EXPECT_EQ(p->EntityYaw(1), 180.0f);
    p->RotateEntity(0.00005f, 0, 0, 0);
    EXPECT_EQ(p->EntityPitch(1), 0.0f);
    // At pitch 90 the forward axis is vertical and has no horizontal part to take a yaw from, so
    // the 30 and 20 cannot be told apart in the matrix. World yaw and roll then read as exactly 0
    // instead of angles made from noise.
    p->RotateEntity(90, 30, 20, 0);
    EXPECT_NEAR(p->EntityPitch(1), 90, 1e-3);
    EXPECT_EQ(p->EntityYaw(1), 0.0f);
    EXPECT_EQ(p->EntityRoll(1), 0.0f);
    p->RotateEntity(0, 0, 180, 0);
    EXPECT_EQ(p->EntityRoll(1), 180.0f);
    p->RotateEntity(0, 0, -180, 0);
    EXPECT_EQ(p->EntityRoll(1), 180.0f);
}

// Angles outside pitch -90..90 and yaw, roll -180..180 read back as the equivalent triple.
TEST_F(EntityTransform, WorldAnglesComeBackInTheirRanges) {
    struct Case {
        Angles set, expected;
    };
    // Yaw 270 becomes 270 - 360 = -90, and roll -270 becomes 90. Pitch 100 has gone past straight
    // down, so it reads as 180 - 100 = 80 with yaw and roll each turned by half a circle.
    const Case cases[] = {
        {{0, 270, 0}, {0, -90, 0}},
        {{0, 0, -270}, {0, 0, 90}},
        {{100, 0, 0}, {80, 180, 180}},
        {{-30, 45, 60}, {-30, 45, 60}},
    };
    for (const Case& c : cases) {
        TPivot* p = Pivot();
        p->RotateEntity(c.set.pitch, c.set.yaw, c.set.roll, 0);
        SCOPED_TRACE(::testing::Message() << c.set.pitch << "," << c.set.yaw << "," << c.set.roll);
        ExpectAngles(p, 1, c.expected);
        // The local getters give back the angles as they were set, even outside the ranges; just
        // the world reading is brought into them.
        ExpectAngles(p, 0, c.set);
    }
}

TEST_F(EntityTransform, PointEntityFacesTheTarget) {
    struct Case {
        Vec3 target;
        Angles expected;
    };
    // A target to the right needs a negative yaw and a higher one a negative pitch: (0, 5, 5)
    // rises 5 over a horizontal distance of 5, hence -45. A target at the same position has no
    // direction, and the result is fixed at yaw 180.
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, 0}},    {{5, 0, 0}, {0, -90, 0}}, {{-5, 0, 0}, {0, 90, 0}},
        {{0, 0, -5}, {0, 180, 0}}, {{0, 5, 5}, {-45, 0, 0}}, {{0, -5, 5}, {45, 0, 0}},
        {{0, 0, 0}, {0, 180, 0}},  // at the entity's own position
    };
    for (const Case& c : cases) {
        TPivot* e = Pivot();
        TPivot* t = Pivot();
        t->PositionEntity(static_cast<float>(c.target.x), static_cast<float>(c.target.y),
                          static_cast<float>(c.target.z), 0);
        e->PointEntity(t, 0);
        SCOPED_TRACE(::testing::Message() << c.target.x << "," << c.target.y << "," << c.target.z);
        ExpectAngles(e, 0, c.expected);
    }
    TPivot* e = Pivot();
    TPivot* above = Pivot();
    above->PositionEntity(0, 7, 0, 0);
    // The second argument becomes the roll. Straight above there is no horizontal direction to yaw
    // towards, so the checks are limited to looking upwards and keeping the roll of 25.
    e->PointEntity(above, 25);
    EXPECT_LT(e->EntityPitch(1), 0);
    EXPECT_FLOAT_EQ(e->EntityRoll(0), 25);
}

TEST_F(EntityTransform, PointEntityTurnsTheForwardAxisAtTheTarget) {
    TPivot* e = Pivot();
    e->PositionEntity(1, 2, 3, 0);
    TPivot* t = Pivot();
    t->PositionEntity(4, 6, -9, 0);
    e->PointEntity(t, 0);
    TEntity::TFormVector(0, 0, 1, e, nullptr);
    // The offset from e to t is (3, 4, -12), of length 13, so the unit forward axis should come
    // out as that offset divided by 13.
    double len = std::sqrt(3.0 * 3 + 4.0 * 4 + 12.0 * 12);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {3 / len, 4 / len, -12 / len});
}

TEST_F(EntityTransform, DeltaYawAndPitchEqualWhatPointEntitySets) {
    const Vec3 targets[] = {{3, 4, -5}, {-2, -1, 7}, {10, 0, 0}, {0, 3, 0.5}, {-4, 2, -4}};
    for (const Vec3& pos : targets) {
        TPivot* e = Pivot();
        e->PositionEntity(1, 1, 1, 0);
        TPivot* t = Pivot();
        t->PositionEntity(static_cast<float>(pos.x), static_cast<float>(pos.y), static_cast<float>(pos.z), 0);
        // Both are taken before PointEntity turns e, so they are predictions to compare with its
        // result and not readings of it.
        float yaw = e->DeltaYaw(t), pitch = e->DeltaPitch(t);
        e->PointEntity(t, 0);
        EXPECT_NEAR(yaw, e->EntityYaw(0), 1e-4);
        EXPECT_NEAR(pitch, e->EntityPitch(0), 1e-4);
    }
    TPivot* e = Pivot();
    TPivot* right = Pivot();
    right->PositionEntity(5, 0, 0, 0);
    EXPECT_NEAR(e->DeltaYaw(right), -90, 1e-4);
    // The same pivot is now straight above e, so the pitch is a full -90.
    right->PositionEntity(0, 5, 0, 0);
    EXPECT_NEAR(e->DeltaPitch(right), -90, 1e-4);
}

TEST_F(EntityTransform, DistancesAreSymmetricAndZeroToItself) {
    TPivot* parent = Pivot();
    parent->PositionEntity(10, 0, 0, 0);
    parent->RotateEntity(0, 90, 0, 0);
    TPivot* a = Pivot(parent);
    TPivot* b = Pivot();
    b->PositionEntity(13, 0, 4, 0);
    // a sits at its parent's position, (10, 0, 0) in the world, so the offset to b is (3, 0, 4)
    // and the distance 5. Using a's local position, the origin, would give about 13.6 instead.
    EXPECT_FLOAT_EQ(a->EntityDistance(b), 5);
    EXPECT_FLOAT_EQ(b->EntityDistance(a), 5);
    EXPECT_FLOAT_EQ(a->EntityDistanceSquared(b), 25);
    EXPECT_FLOAT_EQ(a->EntityDistanceSquared0(b), 25);
    EXPECT_EQ(a->EntityDistance(a), 0.0f);
}

TEST_F(EntityTransform, GetMatElementReadsTheWorldGrid) {
    TPivot* p = Pivot();
    p->PositionEntity(5, 6, 7, 0);
    EXPECT_EQ(p->GetMatElement(3, 0), 5.0f);
    EXPECT_EQ(p->GetMatElement(3, 1), 6.0f);
    EXPECT_EQ(p->GetMatElement(3, 2), -7.0f);
    EXPECT_EQ(p->GetMatElement(3, 3), 1.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(p->GetMatElement(i, j), p->mat.grid[i][j]);
    // An index outside 0 to 3 gives 0 instead of reading beyond the grid.
    EXPECT_EQ(p->GetMatElement(4, 0), 0.0f);
    EXPECT_EQ(p->GetMatElement(0, -1), 0.0f);
}

// A parent at (5, 0, 0), turned left by 90 and scaled by 2: its right axis points forward (+z).
class UnderParent : public SceneTest {
  protected:
    // Runs before each test of this fixture, so changes to the parent do not carry over. With
    // these settings a local (x, y, z) lands in the world at (5 - 2z, 2y, 2x), which gives the
    // expected values below.
    void SetUp() override {
        parent = Pivot(nullptr, "parent");
        parent->PositionEntity(5, 0, 0, 0);
        parent->RotateEntity(0, 90, 0, 0);
        parent->ScaleEntity(2, 2, 2, 0);
        child = Pivot(parent, "child");
    }
    TPivot* parent = nullptr;
    TPivot* child = nullptr;
};

TEST_F(UnderParent, LocalValuesAreCarriedThroughTheParent) {
    child->PositionEntity(1, 0, 0, 0);
    ExpectWorldPosition(child, {5, 0, 2});
    ExpectLocalPosition(child, {1, 0, 0});
    // One unit backwards along the parent's forward axis, which points to -x, is 2 to the right in
    // the world: x = 5 + 2 = 7, and y = 2 * 1.
    child->PositionEntity(0, 1, -1, 0);
    ExpectWorldPosition(child, {7, 2, 0});
    child->RotateEntity(0, 20, 0, 0);
    // The yaws add up to 90 + 20 because both turns are about the vertical axis.
    EXPECT_NEAR(child->EntityYaw(1), 110, 1e-3);
    EXPECT_FLOAT_EQ(child->EntityYaw(0), 20);
    EXPECT_FLOAT_EQ(child->EntityScaleX(1), 2);
    EXPECT_FLOAT_EQ(child->EntityScaleX(0), 1);
    ExpectWorldMatrix(child);
}

TEST_F(UnderParent, GlobalPositionLandsAtTheWorldPoint) {
    child->PositionEntity(3, -4, 8, 1);
    ExpectWorldPosition(child, {3, -4, 8});
    // (3, -4, 8) is (-2, -4, 8) from the parent: 8 along its right axis and 2 along its forward axis,
    // halved by its scale.
    ExpectLocalPosition(child, {4, -2, 1});
    ExpectWorldMatrix(child);
}

TEST_F(UnderParent, GlobalFlagOtherThanOneActsInTheParentsSpace) {
    // The setters take world values for 1 alone, so a flag of 2 stores this position as a local
    // one.
    child->PositionEntity(1, 0, 0, 2);
    ExpectLocalPosition(child, {1, 0, 0});
    EXPECT_NEAR(child->EntityZ(2), 2, 1e-4);  // any flag other than 0 reads world values
    child->ScaleEntity(3, 3, 3, 2);
    EXPECT_FLOAT_EQ(child->EntityScaleX(2), 3);  // only 1 reads the world scale
    // The child's own 3 times the parent's 2.
    EXPECT_FLOAT_EQ(child->EntityScaleX(1), 6);
    child->TranslateEntity(0, 0, 1, 2);
    ExpectLocalPosition(child, {1, 0, 1});
    child->RotateEntity(0, 20, 0, 2);
    EXPECT_FLOAT_EQ(child->EntityYaw(0), 20);
    EXPECT_NEAR(child->EntityYaw(-1), 110, 1e-3);
}

// A global step undoes the parent's rotation but not its scale, so under this parent it goes twice as far.
TEST_F(UnderParent, TranslateMovesAlongWorldOrParentAxes) {
    // Undoing the parent's yaw turns the world step (1, 0, 0) into the local step (0, 0, -1). The
    // parent's scale then doubles it on the way out, from x = 5 to 7.
    child->TranslateEntity(1, 0, 0, 1);
    ExpectWorldPosition(child, {7, 0, 0});
    ExpectLocalPosition(child, {0, 0, -1});
    child->TranslateEntity(1, 0, 0, 0);
    ExpectLocalPosition(child, {1, 0, -1});
    ExpectWorldPosition(child, {7, 0, 2});
}

TEST_F(UnderParent, MoveStepsInTheParentsSpace) {
    child->RotateEntity(0, -90, 0, 0);  // facing the parent's right, which is world forward
    // The child's own yaw of -90 turns the step into local (1, 0, 0). The parent's yaw and scale
    // apply afterwards, as for any local position, giving 2 units along world z.
    child->MoveEntity(0, 0, 1);
    ExpectLocalPosition(child, {1, 0, 0});
    ExpectWorldPosition(child, {5, 0, 2});
}

TEST_F(UnderParent, GlobalRotationSubtractsTheParentsAngles) {
    // Back to scale 1, leaving the parent's angles as the one thing to undo.
    parent->ScaleEntity(1, 1, 1, 0);
    parent->RotateEntity(0, 30, 0, 0);
    child->RotateEntity(0, 50, 0, 1);
    EXPECT_NEAR(child->EntityYaw(0), 20, 1e-4);
    EXPECT_NEAR(child->EntityYaw(1), 50, 1e-3);
    // This replaces the yaw of 30 as well, so parent and child again turn about a single shared
    // axis. There, subtracting angles is the same as undoing the rotation: -15 - 20 = -35. With
    // mixed axes the two generally differ.
    parent->RotateEntity(20, 0, 0, 0);
    child->RotateEntity(-15, 0, 0, 1);
    EXPECT_NEAR(child->EntityPitch(0), -35, 1e-4);
    EXPECT_NEAR(child->EntityPitch(1), -15, 1e-3);
}

// Under a root parent turned about each axis (and scaled for the position), a global position lands on
// the world point and a global step moves the child by the world vector. The scale is even: an uneven one
// skews the world angles that the parent's rotation is undone by.
TEST_F(EntityTransform, GlobalPositionAndTranslateUndoEveryAxisOfTheParent) {
    // The first three turn one axis at a time, which shows which axis is at fault; the last two
    // mix all three.
    const Angles turns[] = {{30, 0, 0}, {0, 0, 30}, {0, -50, 0}, {20, 30, 40}, {-70, 120, -150}};
    for (const Angles& turn : turns) {
        SCOPED_TRACE(::testing::Message() << "parent " << turn.pitch << "," << turn.yaw << "," << turn.roll);
        TPivot* parent = Pivot();
        parent->PositionEntity(1, -2, 3, 0);
        parent->RotateEntity(turn.pitch, turn.yaw, turn.roll, 0);
        parent->ScaleEntity(0.5f, 0.5f, 0.5f, 0);
        TPivot* child = Pivot(parent);
        child->PositionEntity(3, -4, 8, 1);
        ExpectWorldPosition(child, {3, -4, 8});
        // The scale has to be 1 before the global step, since TranslateEntity does not divide by
        // it: at 0.5 the step (2, 5, -1) would move the child by (1, 2.5, -0.5).
        parent->ScaleEntity(1, 1, 1, 0);
        // Starting from the world origin makes the position after the step equal to the step
        // itself.
        child->PositionEntity(0, 0, 0, 1);
        child->TranslateEntity(2, 5, -1, 1);
        ExpectWorldPosition(child, {2, 5, -1});
    }
}

TEST_F(EntityTransform, GlobalRollSubtractsTheParentsRoll) {
    TPivot* parent = Pivot();
    parent->RotateEntity(0, 0, 25, 0);
    TPivot* child = Pivot(parent);
    // The stored roll is 40 - 25 = 15.
    child->RotateEntity(0, 0, 40, 1);
    EXPECT_NEAR(child->EntityRoll(0), 15, 1e-4);
    EXPECT_NEAR(child->EntityRoll(1), 40, 1e-3);
}

TEST_F(EntityTransform, GlobalScaleDividesByEveryAncestorsScale) {
    TPivot* root = Pivot();
    root->ScaleEntity(0.5f, 0.5f, 0.5f, 0);
    root->RotateEntity(10, 20, 30, 0);
    TPivot* parent = Pivot(root);
    parent->ScaleEntity(4, 4, 4, 0);
    parent->RotateEntity(-40, 5, 0, 0);
    TPivot* child = Pivot(parent);
    // The ancestors' scales multiply to 0.5 * 4 = 2, so a world scale of 2 needs a local scale of
    // 1. All scales are even, which keeps the turns from affecting the result.
    child->ScaleEntity(2, 2, 2, 1);
    EXPECT_FLOAT_EQ(child->EntityScaleX(0), 1);
    EXPECT_FLOAT_EQ(child->EntityScaleY(0), 1);
    EXPECT_FLOAT_EQ(child->EntityScaleZ(0), 1);
    EXPECT_FLOAT_EQ(child->EntityScaleX(1), 2);
    EXPECT_FLOAT_EQ(child->EntityScaleZ(1), 2);
}

TEST_F(EntityTransform, PositionUnderAParentAtTenKeepsTheOffset) {
    TPivot* parent = Pivot();
    parent->PositionEntity(10, 0, 0, 0);
    TPivot* child = Pivot(parent);
    // The parent is neither turned nor scaled, so the local x is just 12 - 10 = 2.
    child->PositionEntity(12, 0, 0, 1);
    EXPECT_FLOAT_EQ(child->px, 2);
    EXPECT_FLOAT_EQ(child->EntityX(1), 12);
}

// Undoing a zero scale has no true answer; the results must still be numbers.
TEST_F(EntityTransform, ZeroScalesGiveFiniteResults) {
    TPivot* parent = Pivot();
    // Flattens x and z but leaves y at 1, so the child's height can still be undone exactly and is
    // checked as a real value.
    parent->ScaleEntity(0, 1, 0, 0);
    TPivot* child = Pivot(parent);
    child->PositionEntity(3, 4, 5, 1);
    child->ScaleEntity(2, 2, 2, 1);
    for (float v : {child->px, child->py, child->pz, child->sx, child->sy, child->sz})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_FLOAT_EQ(child->EntityY(1), 4);
    // Going from the world into the child needs the inverse of a matrix that has lost two axes, so
    // the check is for finite numbers and not for particular ones.
    TEntity::TFormPoint(1, 2, 3, nullptr, child);
    for (float v : {TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ()})
        EXPECT_TRUE(std::isfinite(v));
    // The zero x scale turns this normal into a zero vector. Dividing by its length would give
    // NaN, so it has to stay zero.
    TEntity::TFormNormal(1, 0, 0, parent, nullptr);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 0, 0});
}

// a: at (10, 0, 0), turned left by 90, so its right axis is world forward. b: at (0, 5, 0), scaled by 2.
class TwoSpaces : public SceneTest {
  protected:
    // A point (x, y, z) in a is at (10 - z, y, x) in the world, and a world point is at (x / 2, (y
    // - 5) / 2, z / 2) in b. The expected values in these tests follow from the two.
    void SetUp() override {
        a = Pivot(nullptr, "a");
        a->PositionEntity(10, 0, 0, 0);
        a->RotateEntity(0, 90, 0, 0);
        b = Pivot(nullptr, "b");
        b->PositionEntity(0, 5, 0, 0);
        b->ScaleEntity(2, 2, 2, 0);
    }
    // Copies the static result of the latest TForm call, so it must be called before another one
    // replaces it.
    static Vec3 Result() { return {TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ()}; }
    TPivot* a = nullptr;
    TPivot* b = nullptr;
};

TEST_F(TwoSpaces, PointsGoBetweenSpaces) {
    struct Case {
        Vec3 in;
        bool fromA, toB;
        Vec3 expected;
    };
    const Case cases[] = {
        {{1, 2, 3}, false, false, {1, 2, 3}},      {{0, 0, 0}, true, false, {10, 0, 0}},
        {{1, 0, 0}, true, false, {10, 0, 1}},      {{0, 0, 1}, true, false, {9, 0, 0}},
        {{10, 0, 1}, false, true, {5, -2.5, 0.5}}, {{1, 0, 0}, true, true, {5, -2.5, 0.5}},
        {{0, 5, 0}, false, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A null source or destination stands for world space. From a to b the point passes
        // through the world: (1, 0, 0) becomes (10, 0, 1), then (5, -2.5, 0.5), matching the
        // world-to-b case with that point.
        TEntity::TFormPoint(static_cast<float>(c.in.x), static_cast<float>(c.in.y),
                            static_cast<float>(c.in.z), c.fromA ? a : nullptr, c.toB ? b : nullptr);
        Vec3 r = Result();
        SCOPED_TRACE(::testing::Message()
                     << c.in.x << "," << c.in.y << "," << c.in.z << " " << c.fromA << c.toB);
        ExpectVec(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.z), c.expected);
    }
}

TEST_F(TwoSpaces, AWorldPositionGoesBackToTheOrigin) {
    TPivot* c = Pivot(a);
    c->PositionEntity(1, 2, 3, 0);
    c->RotateEntity(10, 20, 30, 0);
    c->ScaleEntity(1, 2, 3, 0);
    // Whatever c's turn and scale, its own origin lies at its world position, so both directions
    // have a known answer even with an uneven scale.
    TEntity::TFormPoint(0, 0, 0, c, nullptr);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(),
              {c->EntityX(1), c->EntityY(1), c->EntityZ(1)});
    TEntity::TFormPoint(c->EntityX(1), c->EntityY(1), c->EntityZ(1), nullptr, c);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 0, 0});
}

TEST_F(TwoSpaces, VectorsIgnoreTranslation) {
    TEntity::TFormVector(1, 0, 0, a, nullptr);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 0, 1});
    // The world vector (0, 0, 1) is halved by b's scale. The positions of a and b, 10 along x and
    // 5 along y, do not enter.
    TEntity::TFormVector(1, 0, 0, a, b);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 0, 0.5});
    TEntity::TFormVector(0, 4, 0, nullptr, b);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 2, 0});
}

TEST_F(TwoSpaces, NormalsComeOutOfUnitLength) {
    TEntity::TFormNormal(0, 3, 0, b, nullptr);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 1, 0});
    // Turned by a, (3, 0, 4) becomes (-4, 0, 3). Scale 2 of b halves it to (-2, 0, 1.5), whose
    // length of 2.5 is then divided out to give (-0.8, 0, 0.6).
    TEntity::TFormNormal(3, 0, 4, a, b);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {-0.8, 0, 0.6});
    // A zero normal has no direction and stays zero instead of being divided by its length.
    TEntity::TFormNormal(0, 0, 0, a, b);
    ExpectVec(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), {0, 0, 0});
}

// Root, middle and leaf, each moved, turned and scaled: after every kind of change every world matrix
// must still be the product of the local values down the tree.
TEST_F(EntityTransform, ThreeLevelTreeKeepsEveryWorldMatrixCurrent) {
    TPivot* root = Pivot(nullptr, "root");
    TPivot* mid = Pivot(root, "mid");
    TPivot* leaf = Pivot(mid, "leaf");
    TPivot* other = Pivot(nullptr, "other");
    // Stands outside the tree as the target for the "point mid" step.
    other->PositionEntity(-3, 2, 9, 0);
    // The steps build on one another, so their order matters and later ones act on a tree already
    // turned and unevenly scaled. What is checked is that the matrices agree with the local
    // values, not where a global step lands.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"position root", [&] { root->PositionEntity(1, 2, 3, 0); }},
        {"rotate root", [&] { root->RotateEntity(10, 20, 30, 0); }},
        {"scale root", [&] { root->ScaleEntity(2, 0.5f, 1.5f, 0); }},
        {"position mid", [&] { mid->PositionEntity(-1, 4, 2, 0); }},
        {"turn mid", [&] { mid->TurnEntity(15, -25, 5, 0); }},
        {"scale mid", [&] { mid->ScaleEntity(1.5f, 1.5f, 1.5f, 0); }},
        {"position leaf globally", [&] { leaf->PositionEntity(7, -2, 5, 1); }},
        {"move root", [&] { root->MoveEntity(0.5f, 1, 2); }},
        {"translate mid globally", [&] { mid->TranslateEntity(1, 1, -1, 1); }},
        {"rotate mid globally", [&] { mid->RotateEntity(0, 40, 0, 1); }},
        {"scale leaf globally", [&] { leaf->ScaleEntity(3, 3, 3, 1); }},
        {"point mid", [&] { mid->PointEntity(other, 10); }},
        {"turn root", [&] { root->TurnEntity(-5, 30, 12, 1); }},
        {"translate leaf", [&] { leaf->TranslateEntity(0, 2, 0, 0); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        SCOPED_TRACE(what);
        // All three are checked after each step, since a change to the root or middle must also
        // reach the matrices below it.
        for (TEntity* e :
             {static_cast<TEntity*>(root), static_cast<TEntity*>(mid), static_cast<TEntity*>(leaf)})
            ExpectWorldMatrix(e);
    }
}

TEST_F(EntityTransform, DescendantsFollowTheRootAtAnyDepth) {
    TPivot* root = Pivot();
    TEntity* e = root;
    std::vector<TEntity*> chain;
    for (int i = 0; i < 6; ++i) {
        // The new pivot becomes the parent of the next one, so each is 1 further along x than the
        // last and chain[i] ends up at x = i + 1.
        e = Pivot(e);
        e->PositionEntity(1, 0, 0, 0);
        chain.push_back(e);
    }
    root->PositionEntity(0, 10, 0, 0);
    for (size_t i = 0; i < chain.size(); ++i)
        ExpectWorldPosition(chain[i], {static_cast<double>(i + 1), 10, 0});
    // Yaw 90 about the root swings the whole row from +x to +z, so the sixth pivot goes from (6,
    // 10, 0) to (0, 10, 6).
    root->RotateEntity(0, 90, 0, 0);
    ExpectWorldPosition(chain.back(), {0, 10, 6});
}
