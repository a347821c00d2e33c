#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/collision/Quat.h"
#include "engine/collision/TriTest.h"

namespace {

// The unit right triangle at z = 0.
const Vector floorTri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

struct TriCase {
    const char* name;
    Vector b[3];
    bool expected;
};

}  // namespace

TEST(TriTest, EdgesOfTheSecondThroughTheFirstsFace) {
    const TriCase cases[] = {
        {"EdgePiercesTheMiddle", {{0.2f, 0.2f, -1}, {0.2f, 0.2f, 1}, {5, 5, 5}}, true},
        {"ClosingEdgePierces", {{0.2f, 0.3f, 1}, {5, 5, 5}, {0.2f, 0.3f, -1}}, true},
        {"CornerTouchesTheFace", {{0.25f, 0.25f, 0}, {0.25f, 0.25f, 1}, {0.5f, 0.25f, 1}}, true},
        {"EdgeTouchesTheFirstsEdge", {{0.5f, 0, -1}, {0.5f, 0, 1}, {0.5f, -1, 0}}, true},
        {"EdgeCrossesThePlaneOutside", {{2, 2, -1}, {2, 2, 1}, {3, 2, 0}}, false},
        {"SeparatedAbove", {{0, 0, 1}, {1, 0, 1}, {0, 1, 2}}, false},
        {"StopsShortOfThePlane", {{0.2f, 0.2f, 0.5f}, {0.2f, 0.2f, 2}, {0.3f, 0.3f, 1}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(triTest(floorTri, c.b), c.expected) << c.name;
}

TEST(TriTest, OnlyTheSecondTrianglesEdgesAreTested) {
    // Upright in x = 0.5: the floor triangle's edges pass through it, its own edges miss the floor's face.
    const Vector upright[3] = {{0.5f, -1, -1}, {0.5f, -1, 1}, {0.5f, 2, 0}};
    EXPECT_FALSE(triTest(floorTri, upright));
    EXPECT_TRUE(triTest(upright, floorTri));
}

TEST(TriTest, AFirstTriangleWithoutAreaIsCrossedByNothing) {
    // Its face has no direction, so no edge can pass through it, not even one through its corners.
    const Vector b[3] = {{0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, {-3, 2, 0}};
    const Vector collinear[3] = {{0, 0, 0}, {0.5f, 0.5f, 0}, {1, 1, 0}};
    const Vector point[3] = {{0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    EXPECT_FALSE(triTest(collinear, b));
    EXPECT_FALSE(triTest(point, b));
}

TEST(CollisionQuat, AxisQuaternions) {
    const float a = std::numbers::pi_v<float> / 3;  // 60 degrees: half angle 30
    const float c = std::cos(a / 2), s = std::sin(a / 2);
    const struct {
        Quat q, expected;
    } cases[] = {
        {rollQuat(a), {c, 0, 0, -s}},
        {yawQuat(a), {c, 0, s, 0}},
        {pitchQuat(a), {c, -s, 0, 0}},
    };
    for (const auto& row : cases) {
        EXPECT_NEAR(row.q.w, row.expected.w, 1e-6f);
        EXPECT_NEAR(row.q.x, row.expected.x, 1e-6f);
        EXPECT_NEAR(row.q.y, row.expected.y, 1e-6f);
        EXPECT_NEAR(row.q.z, row.expected.z, 1e-6f);
    }
}

TEST(CollisionQuat, ProductAndRotation) {
    const float halfPi = std::numbers::pi_v<float> / 2;
    // Worked by hand with h = sqrt(1/2): (h, -h, 0, 0) * (h, 0, 0, -h)
    // = (1/2, h*(0,0,-h) + h*(-h,0,0) + (0,0,-h) x (-h,0,0)) = (1/2, -1/2, 1/2, -1/2).
    const Quat product = pitchQuat(halfPi) * rollQuat(halfPi);
    EXPECT_NEAR(product.w, 0.5f, 1e-6f);
    EXPECT_NEAR(product.x, -0.5f, 1e-6f);
    EXPECT_NEAR(product.y, 0.5f, 1e-6f);
    EXPECT_NEAR(product.z, -0.5f, 1e-6f);
    // Two quarter yaws make a half yaw.
    const Quat half = yawQuat(halfPi) * yawQuat(halfPi);
    EXPECT_NEAR(half.w, 0, 1e-6f);
    EXPECT_NEAR(half.y, 1, 1e-6f);
    // rotationQuat is (yaw * pitch) * roll.
    const Quat r = rotationQuat(0.3f, 0.5f, 0.7f);
    const Quat steps = (yawQuat(0.5f) * pitchQuat(0.3f)) * rollQuat(0.7f);
    EXPECT_FLOAT_EQ(r.w, steps.w);
    EXPECT_FLOAT_EQ(r.x, steps.x);
    EXPECT_FLOAT_EQ(r.y, steps.y);
    EXPECT_FLOAT_EQ(r.z, steps.z);
}
