/*
 * Pins down the collision kernel's boxes and planes with cases small enough to work out by hand.
 * Boxes grow from an empty state, and planes are held as a unit normal n and offset d with n.p + d
 * = 0. The degenerate cases matter as much as the others: parallel input is reported through
 * infinities and NaNs, which callers have to test for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/collision/Box.h"
#include "engine/collision/Plane.h"
#include "tests/engine/collision/GeomExpect.h"

using geomexpect::ExpectBox;
using geomexpect::ExpectVector;

TEST(CollisionBox, DefaultIsEmptyAndOnePointSetsBothCorners) {
    Box box;
    // The empty box is inside out, so the first point is below `a` and above `b` on each axis and
    // becomes both corners.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(box.a == Vector(inf, inf, inf));
    EXPECT_TRUE(box.b == Vector(-inf, -inf, -inf));
    box.extend({3, -4, 5});
    ExpectBox(box, {3, -4, 5}, {3, -4, 5}, 0);
    box.extend({1, 0, 5});
    ExpectBox(box, {1, -4, 5}, {3, 0, 5}, 0);
}

TEST(CollisionBox, NonNumericCoordinateChangesNothing) {
    Box box({0, 0, 0}, {1, 1, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so x and z stay as they were while y still grows to 2.
    box.extend({nan, 2, nan});
    ExpectBox(box, {0, 0, 0}, {1, 2, 1}, 0);
}

TEST(CollisionBox, FromLineSpansBothEnds) {
    // A Line is an origin and a direction, so the far end is (1, 5, -2) + (-3, 1, 4) = (-2, 6, 2).
    ExpectBox(Box(Line({1, 5, -2}, {-3, 1, 4})), {-2, 5, -2}, {1, 6, 2}, 0);
}

// Bit 0 of the number takes x from `b`, bit 1 y and bit 2 z: corner 5 (binary 101) is (4, 2, 6).
TEST(CollisionBox, CornersFollowTheirBits) {
    const Box box({1, 2, 3}, {4, 5, 6});
    const Vector expected[8] = {{1, 2, 3}, {4, 2, 3}, {1, 5, 3}, {4, 5, 3},
                                {1, 2, 6}, {4, 2, 6}, {1, 5, 6}, {4, 5, 6}};
    for (int n = 0; n < 8; ++n) ExpectVector(box.corner(n), expected[n], 0);
}

TEST(CollisionPlane, ThroughThreePoints) {
    // Counter-clockwise seen from +z, at z = 2: normal +z, d = -2.
    const Plane p({0, 0, 2}, {3, 0, 2}, {0, 5, 2});
    ExpectVector(p.n, {0, 0, 1});
    EXPECT_FLOAT_EQ(p.d, -2);
    // The other winding turns the normal round.
    const Plane q({0, 0, 2}, {0, 5, 2}, {3, 0, 2});
    ExpectVector(q.n, {0, 0, -1});
    EXPECT_FLOAT_EQ(q.d, 2);
    // A slanted plane x + y = 1.
    const Plane s({1, 0, 0}, {0, 1, 0}, {1, 0, 1});
    const float r = std::sqrt(0.5f);
    ExpectVector(s.n, {r, r, 0});
    EXPECT_NEAR(s.d, -r, 1e-6f);
}

TEST(CollisionPlane, LineIntersection) {
    const Plane p({0, 0, 1}, -2);  // z = 2
    const Line L({1, 1, 0}, {0, 2, 4});
    // Height along the line is 4t, which reaches 2 at t = 0.5.
    EXPECT_FLOAT_EQ(p.t_intersect(L), 0.5f);
    ExpectVector(p.intersect(L), {1, 2, 2});
    // Beyond the segment: t is not limited.
    EXPECT_FLOAT_EQ(p.t_intersect(Line({0, 0, 10}, {0, 0, 1})), -8);
}

TEST(CollisionPlane, ParallelLineDividesByZero) {
    const Plane p({0, 0, 1}, -2);
    // Above or below the plane the division is 2 / 0, an infinity; a line lying in the plane gives
    // 0 / 0, a NaN.
    EXPECT_TRUE(std::isinf(p.t_intersect(Line({0, 0, 0}, {1, 0, 0}))));
    EXPECT_TRUE(std::isnan(p.t_intersect(Line({0, 0, 2}, {1, 0, 0}))));
}

TEST(CollisionPlane, NearestDropsThePointOntoThePlane) {
    const Plane p({0, 1, 0}, -3);  // y = 3
    ExpectVector(p.nearest({4, 10, -1}), {4, 3, -1});
    ExpectVector(p.nearest({4, -2, -1}), {4, 3, -1});
}

TEST(CollisionPlane, TwoPlanesMeetInALine) {
    // x = 1 and y = 2 meet in the line through (1, 2, 0) along +z (x-normal cross y-normal).
    const Line meet = Plane({1, 0, 0}, -1).intersect(Plane({0, 1, 0}, -2));
    ExpectVector(meet.o, {1, 2, 0});
    ExpectVector(meet.d, {0, 0, 1});
    // A slanted pair: z = 0 and x + z = 4 (normal (r, 0, r)) meet at x = 4, z = 0, along the y axis.
    const float r = std::sqrt(0.5f);
    // With a unit normal the offset shrinks too: x + z = 4 becomes r*x + r*z - 4r = 0. The
    // origin's y is left unchecked, as any y lies on this line.
    const Line slanted = Plane({0, 0, 1}, 0).intersect(Plane({r, 0, r}, -4 * r));
    EXPECT_NEAR(slanted.o.x, 4, 1e-5f);
    EXPECT_NEAR(slanted.o.z, 0, 1e-5f);
    ExpectVector(slanted.d, {0, 1, 0});
}

TEST(CollisionPlane, ParallelPlanesGiveNoFiniteLine) {
    const Line meet = Plane({0, 0, 1}, 0).intersect(Plane({0, 0, 1}, -5));
    // One non-finite coordinate is enough to pass.
    EXPECT_FALSE(std::isfinite(meet.o.x) && std::isfinite(meet.o.y) && std::isfinite(meet.o.z));
}
