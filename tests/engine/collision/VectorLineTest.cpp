/*
 * Checks Vector's operators, products, length and normalizing, and Line's point at a parameter and
 * nearest point, on small values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/collision/Line.h"
#include "engine/collision/Vector.h"
#include "tests/engine/collision/GeomExpect.h"

using geomexpect::ExpectVector;

TEST(CollisionVector, Arithmetic) {
    const Vector a(1, 2, 3), b(4, -5, 6);
    ExpectVector(Vector(), {0, 0, 0}, 0);
    ExpectVector(a + b, {5, -3, 9}, 0);
    ExpectVector(a - b, {-3, 7, -3}, 0);
    ExpectVector(-a, {-1, -2, -3}, 0);
    ExpectVector(a * 2, {2, 4, 6}, 0);
    ExpectVector(2 * a, {2, 4, 6}, 0);
    ExpectVector(a / 4, {0.25f, 0.5f, 0.75f}, 0);
    EXPECT_EQ(a.dot(b), 12.0f);
    // By components: 2*6 - 3*(-5) = 27, 3*4 - 1*6 = 6 and 1*(-5) - 2*4 = -13.
    ExpectVector(a.cross(b), {27, 6, -13}, 0);
    EXPECT_FLOAT_EQ(Vector(2, 3, 6).length(), 7.0f);
}

TEST(CollisionVector, NormalizeGivesUnitLengthAndKeepsZeroFinite) {
    ExpectVector(Vector(0, -3, 4).normalized(), {0, -0.6f, 0.8f});
    Vector v(2, 3, 6);
    v.normalize();
    ExpectVector(v, {2.0f / 7, 3.0f / 7, 6.0f / 7});
    ExpectVector(Vector().normalized(), {0, 0, 0}, 0);
}

TEST(CollisionLine, PointAtParameter) {
    const Line L({1, 2, 3}, {2, 0, -1});
    ExpectVector(L * 0, {1, 2, 3}, 0);
    ExpectVector(L * 1, {3, 2, 2}, 0);
    // The direction is used at its own length: (1, 2, 3) - 0.5 * (2, 0, -1) = (0, 2, 3.5).
    ExpectVector(L * -0.5f, {0, 2, 3.5f}, 0);
}

TEST(CollisionLine, NearestSearchesTheWholeLine) {
    const Line L({0, 0, 0}, {2, 0, 0});
    ExpectVector(L.nearest({1, 5, 0}), {1, 0, 0});
    // The parameter here is -6 / 4 = -1.5, so a search that clamped it to 0..1 would fail.
    ExpectVector(L.nearest({-3, 1, 1}), {-3, 0, 0});  // before o
    ExpectVector(L.nearest({7, 0, -2}), {7, 0, 0});   // beyond o + d
}
