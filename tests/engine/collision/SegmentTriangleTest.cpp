/*
 * Checks the segment-triangle test against one fixed triangle: its return value, the parameter t
 * along p to q, and the weights u, v, w of corners a, b, c. Only crossings from the front count.
 * The outputs are filled in as the test proceeds, so they mean something only when it returns 1.
 */
#include "engine/collision/SegmentTriangle.h"

#include <gtest/gtest.h>

namespace {

// The unit right triangle at z = 0, its front towards +z.
const float a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};

// No expected result is -9, so a field still holding it was not written.
struct Results {
    float u = -9, v = -9, w = -9, t = -9;
};

int Cross(const float p[3], const float q[3], Results& r) {
    return C_IntersectSegmentTriangle(p, q, a, b, c, r.u, r.v, r.w, r.t);
}

}  // namespace

TEST(IntersectSegmentTriangle, HitFromTheFrontGivesParameterAndWeights) {
    const float p[3] = {0.25f, 0.25f, 1}, q[3] = {0.25f, 0.25f, -1};
    Results r;
    EXPECT_EQ(Cross(p, q, r), 1);
    EXPECT_FLOAT_EQ(r.t, 0.5f);
    EXPECT_FLOAT_EQ(r.v, 0.25f);
    EXPECT_FLOAT_EQ(r.w, 0.25f);
    EXPECT_FLOAT_EQ(r.u, 0.5f);
    // u*a + v*b + w*c = (0.25, 0.25, 0), the crossing point.
}

// The weights add up to 1, so u = 1 - 0.4 - 0.5 = 0.1.
TEST(IntersectSegmentTriangle, SlantedHit) {
    // From (0, 0.5, 2) to (0.6, 0.5, -1): crosses z = 0 at t = 2/3, at (0.4, 0.5, 0).
    const float p[3] = {0, 0.5f, 2}, q[3] = {0.6f, 0.5f, -1};
    Results r;
    EXPECT_EQ(Cross(p, q, r), 1);
    EXPECT_NEAR(r.t, 2.0f / 3, 1e-6f);
    EXPECT_NEAR(r.v, 0.4f, 1e-6f);
    EXPECT_NEAR(r.w, 0.5f, 1e-6f);
    EXPECT_NEAR(r.u, 0.1f, 1e-6f);
}

TEST(IntersectSegmentTriangle, Misses) {
    const struct {
        const char* name;
        float p[3], q[3];
    } cases[] = {
        {"FromBehind", {0.25f, 0.25f, -1}, {0.25f, 0.25f, 1}},
        {"Parallel", {0.25f, 0.25f, 1}, {0.5f, 0.25f, 1}},
        {"StopsShort", {0.25f, 0.25f, 2}, {0.25f, 0.25f, 1}},
        {"StartsBeyond", {0.25f, 0.25f, -1}, {0.25f, 0.25f, -2}},
        {"BesideEdgeX0", {-0.5f, 0.25f, 1}, {-0.5f, 0.25f, -1}},
        {"BesideEdgeY0", {0.25f, -0.5f, 1}, {0.25f, -0.5f, -1}},
        {"BeyondHypotenuse", {0.75f, 0.75f, 1}, {0.75f, 0.75f, -1}},
    };
    for (const auto& row : cases) {
        Results r;
        EXPECT_EQ(Cross(row.p, row.q, r), 0) << row.name;
        // Only u is checked, because t and v may already have been overwritten by the time a miss
        // is found.
        EXPECT_EQ(r.u, -9) << row.name;
    }
}

TEST(IntersectSegmentTriangle, PartialResultsAreWrittenBeforeAMiss) {
    // Beside the edge x = 0: k = 2, t = (p - a).n = 1 and v = -1 (undivided) before the test fails.
    const float p[3] = {-0.5f, 0.25f, 1}, q[3] = {-0.5f, 0.25f, -1};
    Results r;
    EXPECT_EQ(Cross(p, q, r), 0);
    EXPECT_FLOAT_EQ(r.t, 1);
    // The true v is -0.5, still multiplied by k = 2 here; w keeps its -9 because the negative v
    // ends the test first.
    EXPECT_FLOAT_EQ(r.v, -1);
    EXPECT_EQ(r.w, -9);
    EXPECT_EQ(r.u, -9);
}
