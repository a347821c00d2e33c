/*
 * Checks the small value types for colour, rectangle and vector, the map key helper, and the roll
 * angle between two entities. The values are held by shared_ptr, so many tests ask whether an
 * operation changes the object that every holder sees or makes a new one. Float results are mostly
 * compared exactly, because the order and precision of the arithmetic are part of what is fixed
 * here. Only the roll test needs the engine and its world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/EngineModule.h"
#include "engine/TPivot.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/ValueTypes.h"

namespace {

TEST(SColorValues, ArgumentOrderAndTextForm) {
    struct Row {
        std::shared_ptr<SColor> color;
        std::string text;
    };
    // _SCOLOR takes alpha last and Create takes it first, while the text form puts it last.
    // Create(300, -5, 0, 0) therefore prints -5|0|0|300, which also shows that values outside 0 to
    // 255 are not clamped.
    const Row rows[] = {
        {_SCOLOR(255, 0, 0, 255), "255|0|0|255"},
        {SColor::Create(255, 255, 0, 0), "255|0|0|255"},
        {std::make_shared<SColor>(), "0|0|0|0"},
        {SColor::Create(300, -5, 0, 0), "-5|0|0|300"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.color->ToString(), row.text);
    auto white = std::make_shared<SColor>();
    white->Set(0, 255, 255, 255);
    EXPECT_EQ(white->GetAlpha(), 0);
    EXPECT_EQ(white->GetRed(), 255);
}

TEST(SColorValues, CopiesAreMadeOnlyOnRequest) {
    auto original = _SCOLOR(1, 2, 3, 4);
    std::shared_ptr<SColor> alias = original;
    auto copy = SColor::CreateFromColor(*original);
    auto target = std::make_shared<SColor>();
    // The address shows that the call returns the target itself and not a copy.
    EXPECT_EQ(&target->SetFromColor(*original), target.get());
    original->Set(9, 9, 9, 9);
    EXPECT_EQ(alias->ToString(), "9|9|9|9");
    EXPECT_EQ(copy->ToString(), "1|2|3|4");
    EXPECT_EQ(target->ToString(), "1|2|3|4");
}

TEST(RectiValues, StoresUncheckedAndPrints) {
    auto r = _RECTI(0, 0, 800, 600);
    EXPECT_EQ(r->ToString(), "0|0|800|600");
    // A negative width is stored as given, and Set returns the same object.
    EXPECT_EQ(&r->Set(-1, 2, -30, 4), r.get());
    EXPECT_EQ(r->GetX(), -1);
    EXPECT_EQ(r->GetY(), 2);
    EXPECT_EQ(r->GetWidth(), -30);
    EXPECT_EQ(r->GetHeight(), 4);
    EXPECT_EQ(std::make_shared<Recti>()->ToString(), "0|0|0|0");
}

// Compares without tolerance, so callers must expect the very floats the arithmetic yields.
void ExpectVector(const Vector3df& v, float x, float y, float z) {
    EXPECT_EQ(v._x, x);
    EXPECT_EQ(v._y, y);
    EXPECT_EQ(v._z, z);
}

TEST(Vector3dfValues, InPlaceOperationsChangeEveryHolder) {
    struct Row {
        const char* name;
        std::function<Vector3df&(Vector3df&)> op;
        float x, y, z;
    };
    // The lambdas spell out their return type because a deduced one would be a plain Vector3df,
    // which does not fit a function type that returns a reference.
    const Row rows[] = {
        {"MultEq 2", [](Vector3df& v) -> Vector3df& { return v.MultEq(2); }, 2, 4, 6},
        {"PlusEq 1", [](Vector3df& v) -> Vector3df& { return v.PlusEq(1); }, 2, 3, 4},
        {"PlusEqVect", [](Vector3df& v) -> Vector3df& { return v.PlusEqVect(*_VECTOR3DF(1, 1, -3)); }, 2, 3, 0},
        {"Invert", [](Vector3df& v) -> Vector3df& { return v.Invert(); }, -1, -2, -3},
        {"Set", [](Vector3df& v) -> Vector3df& { return v.Set(7, 8, 9); }, 7, 8, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto v = _VECTOR3DF(1, 2, 3);
        std::shared_ptr<Vector3df> alias = v;
        // Checks that the operation returns its own object, so calls can be chained; the alias
        // then shows the change reached the other holder.
        EXPECT_EQ(&row.op(*v), v.get());
        ExpectVector(*alias, row.x, row.y, row.z);
    }
}

TEST(Vector3dfValues, NewVectorOperationsLeaveOperandsAlone) {
    auto v = _VECTOR3DF(1, 2, 3);
    auto w = _VECTOR3DF(0.5f, 0.5f, 0.5f);
    ExpectVector(*v->Mult(2), 2, 4, 6);
    ExpectVector(*v->Plus(*w), 1.5f, 2.5f, 3.5f);
    ExpectVector(*v->Minus(*w), 0.5f, 1.5f, 2.5f);
    ExpectVector(*v, 1, 2, 3);
    ExpectVector(*w, 0.5f, 0.5f, 0.5f);
    auto copy = std::make_shared<Vector3df>();
    EXPECT_EQ(copy->SetFrom(*v), 0);
    // Clearing the source shows that SetFrom copied the numbers.
    v->Set(0, 0, 0);
    ExpectVector(*copy, 1, 2, 3);
}

TEST(Vector3dfValues, LengthIsTakenInDouble) {
    // All in float the root of (0.1, 0.2, 0.3) rounds to 0.374165773.
    EXPECT_EQ(_VECTOR3DF(0.1f, 0.2f, 0.3f)->GetLength(), 0.374165744f);
    // Makes sure the two literals are different floats, or the check above would prove nothing.
    EXPECT_NE(_VECTOR3DF(0.1f, 0.2f, 0.3f)->GetLength(), 0.374165773f);
    EXPECT_EQ(_VECTOR3DF(0, 0, 0)->GetDistanceFrom(*_VECTOR3DF(3, 4, 0)), 5.0f);
    ExpectVector(_VECTOR3DF(0, 3, 4)->Normalize(), 0, 0.6f, 0.8f);
    auto zero = _VECTOR3DF(0, 0, 0);
    // A zero vector has no direction: normalizing it gives NaN in all three parts, not zeros and
    // not an error.
    zero->Normalize();
    EXPECT_TRUE(std::isnan(zero->_x) && std::isnan(zero->_y) && std::isnan(zero->_z));
}

TEST(Vector3dfValues, TextForms) {
    auto v = _VECTOR3DF(1.5f, 0, -2);
    EXPECT_EQ(v->ToString(), "1.50000000|0.00000000|-2.00000000");
    EXPECT_EQ(VectorToString(v.get()), "1.50000000 | 0.00000000 | -2.00000000");
    EXPECT_EQ(VectorToString(nullptr), "");
    EXPECT_EQ(_VECTOR3DF(100, 0, 0)->ToString(), "100.000000|0.00000000|0.00000000");
}

TEST(Vector3dfValues, TriangleCenterInTwoFloatSteps) {
    ExpectVector(*TriangleCenter(*_VECTOR3DF(0, 0, 0), *_VECTOR3DF(3, 0, 0), *_VECTOR3DF(0, 3, 0)), 1, 1, 0);
    // (a + b + c) / 3 in float gives 0.166666672.
    float x = TriangleCenter(*_VECTOR3DF(0.1f, 0, 0), *_VECTOR3DF(0.1f, 0, 0), *_VECTOR3DF(0.3f, 0, 0))->_x;
    // The two values are neighbouring floats, so a comparison with tolerance would hide a change
    // in the order of the steps.
    EXPECT_EQ(x, 0.166666687f);
    EXPECT_NE(x, 0.166666672f);
}

TEST(MapKeys, SnapshotInKeyOrder) {
    EXPECT_TRUE(GetMapStringKeys(std::map<std::string, int>{}).empty());
    std::map<std::string, int> map{{"b", 1}, {"a", 2}, {"\xE9", 3}, {"B", 4}};
    // Keys sort by unsigned byte: capitals come before small letters and 0xE9 comes last.
    EXPECT_EQ(GetMapStringKeys(map), (std::vector<std::string>{"B", "a", "b", "\xE9"}));
}

class DeltaRollScene : public ::testing::Test {
  protected:
    void SetUp() override {
        InitEngineModule();
        // Empties the world before and after each test, so that no entity passes from one test to
        // another.
        ClearWorld(1, 0, 0);
    }
    void TearDown() override { ClearWorld(1, 0, 0); }
};

TEST_F(DeltaRollScene, SignFollowsTheEntitysOwnAxes) {
    // The entity is turned 90 degrees of yaw: its own +x is world +z, its own +y still world +y.
    TEntity* entity = CreatePivot(nullptr);
    PositionEntity(entity, 5, 0, 5, 0);
    RotateEntity(entity, 0, 90, 0, 0);
    TEntity* target = CreatePivot(nullptr);
    struct Row {
        const char* where;
        float x, y, z;
        float roll;
    };
    // The entity stands at (5, 0, 5). A target at (5, 0, 2) is 3 along world -z, its own -x, and
    // gives 90; one at (5, 0, 8) gives -90. Straight up gives 0, and so does a target on its own z
    // axis, which has no offset in x or y to measure.
    const Row rows[] = {
        {"own +y", 5, 3, 5, 0},
        {"own -x", 5, 0, 2, 90},
        {"own +x", 5, 0, 8, -90},
        {"own z axis", 8, 0, 5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        PositionEntity(target, row.x, row.y, row.z, 0);
        EXPECT_NEAR(DeltaRoll(entity, target), row.roll, 1e-3);
    }
}

}  // namespace
