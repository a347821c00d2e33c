/*
 * Checks the axis-aligned box helpers: building a box from two points or a triangle, and testing a
 * box against another box or a sphere. The local wrappers gather the six output floats into one
 * array, so a whole box is compared exactly in a single expectation. The intersection tests run
 * tables of cases whose expected value is 1 for a hit and 0 for a miss, and mere contact counts as
 * a hit.
 */
#include "engine/BoxFunctions.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Box6 = std::array<float, 6>;  // min x, y, z, max x, y, z

Box6 FromPoints(float x1, float y1, float z1, float x2, float y2, float z2) {
    Box6 b{};
    EXPECT_EQ(BoxFromPoints(x1, y1, z1, x2, y2, z2, b[0], b[1], b[2], b[3], b[4], b[5]), 0);
    return b;
}

Box6 FromTri(std::array<float, 9> p) {
    Box6 b{};
    EXPECT_EQ(
        BoxFromTri(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], b[0], b[1], b[2], b[3], b[4], b[5]),
        0);
    return b;
}

int BoxBox(const Box6& a, const Box6& b) {
    return BoxBoxIntersection(a[0], a[1], a[2], a[3], a[4], a[5], b[0], b[1], b[2], b[3], b[4], b[5]);
}

}  // namespace

TEST(BoxFunctions, BoxFromPointsOrdersEachAxis) {
    EXPECT_EQ(FromPoints(1, 5, -2, -3, 6, -2), (Box6{-3, 5, -2, 1, 6, -2}));
    EXPECT_EQ(FromPoints(0, 0, 0, 0, 0, 0), (Box6{0, 0, 0, 0, 0, 0}));
}

TEST(BoxFunctions, BoxFromTriSpansThreePoints) {
    EXPECT_EQ(FromTri({1, 2, 3, -1, 5, 0, 4, -2, 1}), (Box6{-1, -2, 0, 4, 5, 3}));
    // A triangle flat on one axis: both corners there.
    EXPECT_EQ(FromTri({7, 1, 1, 7, 2, 2, 7, 3, 0}), (Box6{7, 1, 0, 7, 3, 2}));
}

// Every x lies beyond a million, so a search for the minimum or maximum that started from a fixed
// bound such as 1e6 or -1e6 would return that bound instead of a corner.
TEST(BoxFunctions, BoxFromTriReachesBeyondAMillion) {
    EXPECT_EQ(FromTri({2e6f, 0, 0, 3e6f, 0, 0, 4e6f, 0, 0}), (Box6{2e6f, 0, 0, 4e6f, 0, 0}));
    EXPECT_EQ(FromTri({-5e6f, -2e7f, 0, -6e6f, -3e7f, 0, -7e6f, -1e7f, 0}),
              (Box6{-7e6f, -3e7f, 0, -5e6f, -1e7f, 0}));
}

TEST(BoxFunctions, BoxBoxIntersection) {
    const Box6 unit{0, 0, 0, 1, 1, 1};
    struct {
        Box6 other;
        int expected;
    } cases[] = {
        {{1, 0, 0, 2, 1, 1}, 1},                          // sharing the face x = 1
        {{0.5f, 0.5f, 0.5f, 3, 3, 3}, 1},                 // overlapping
        {{0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f}, 1},  // inside
        {{1.01f, 0, 0, 2, 1, 1}, 0},                      // apart on x
        {{0, -2, 0, 1, -0.01f, 1}, 0},                    // apart on y
        {{0, 0, 1.5f, 1, 1, 2}, 0},                       // apart on z
        {{-1, -1, -1, 2, 2, 2}, 1},                       // around it
    };
    // Each pair is tested in both orders, since the answer must not depend on which box comes
    // first.
    for (const auto& c : cases) {
        EXPECT_EQ(BoxBox(unit, c.other), c.expected);
        EXPECT_EQ(BoxBox(c.other, unit), c.expected);
    }
}

// The gap on an axis is 0 while the centre lies within the box's span there; otherwise it is the
// distance to the nearer face. The squared gaps are summed and compared with the squared radius.
TEST(BoxFunctions, BoxSphereIntersection) {
    struct {
        float cx, cy, cz, radius;
        int expected;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 0.1f, 1},                          // centre inside
        {3, 0.5f, 0.5f, 2, 1},                                // touching the face x = 1: 2*2 <= 4
        {3, 0.5f, 0.5f, 1.99f, 0},   {-2, 0.5f, 0.5f, 2, 1},  // below the minimum
        {2, 2, 2, 1.75f, 1},                                  // near the corner: gap 3 <= 3.0625
        {2, 2, 2, 1.7f, 0},                                   // 2.89 < 3
        {0.5f, -1, 3, 2.3f, 1},                               // y and z both out: 1 + 4 <= 5.29
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxSphereIntersection(0, 0, 0, 1, 1, 1, c.cx, c.cy, c.cz, c.radius), c.expected)
            << c.cx << " " << c.cy << " " << c.cz << " r " << c.radius;
}
