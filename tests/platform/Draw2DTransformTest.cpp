/*
 * Checks how a draw point, a local rectangle and the drawing state combine into window pixels.
 * Each table row fills a fresh state, builds a Placement from it and compares the four mapped
 * corners with values worked out by hand. A separate test maps a single point at an angle that is
 * not a multiple of 90 degrees.
 */
#include "platform/Draw2DTransform.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    float originX, originY, scaleX, scaleY, rotation;
    float x, y;             // draw point
    float left, top, w, h;  // local rectangle
    // The order follows the local rectangle, not the screen: with a scale of -1 the corner called
    // top-left ends up on the right.
    float expected[4][2];   // corners: top-left, top-right, bottom-right, bottom-left
};

// Worked by hand: local points are scaled, turned clockwise on a y-down screen, then moved to the
// draw point plus the origin.
const PlacementCase cases[] = {
    {"plain", 0, 0, 1, 1, 0, 10, 20, 0, 0, 30, 40, {{10, 20}, {40, 20}, {40, 60}, {10, 60}}},
    {"origin adds", 5, -5, 1, 1, 0, 10, 20, 0, 0, 30, 40, {{15, 15}, {45, 15}, {45, 55}, {15, 55}}},
    {"handle offset", 0, 0, 1, 1, 0, 10, 20, -2, -3, 4, 6, {{8, 17}, {12, 17}, {12, 23}, {8, 23}}},
    {"scale about the point", 0, 0, 2, 3, 0, 10, 20, 0, 0, 5, 5, {{10, 20}, {20, 20}, {20, 35}, {10, 35}}},
    {"negative scale mirrors", 0, 0, -1, 1, 0, 10, 20, 0, 0, 5, 5, {{10, 20}, {5, 20}, {5, 25}, {10, 25}}},
    {"90 turns clockwise", 0, 0, 1, 1, 90, 10, 20, 0, 0, 30, 40, {{10, 20}, {10, 50}, {-30, 50}, {-30, 20}}},
    {"180 turns over", 0, 0, 1, 1, 180, 10, 20, 0, 0, 30, 40, {{10, 20}, {-20, 20}, {-20, -20}, {10, -20}}},
    {"-90 turns anticlockwise", 0, 0, 1, 1, -90, 0, 0, 0, 0, 2, 1, {{0, 0}, {0, -2}, {1, -2}, {1, 0}}},
    {"scale then turn", 100, 0, 2, 1, 90, 0, 0, 1, 0, 1, 1, {{100, 2}, {100, 4}, {99, 4}, {99, 2}}},
};

// In "scale then turn" the local corner (1, 0) scales to (2, 0), turns to (0, 2) and lands on
// (100, 2) once the origin is added. Turning before scaling would give (0, 1) instead.
TEST(Draw2DTransform, MapsLocalRectanglesToWindowPixels) {
    for (const auto& c : cases) {
        // The handle is left at its default. The "handle offset" row expresses one as a negative
        // left and top of the rectangle.
        platform::Draw2DState state;
        state.origin = {c.originX, c.originY};
        state.scale = {c.scaleX, c.scaleY};
        state.rotation = c.rotation;
        const auto corners = platform::Placement(state, c.x, c.y).Rect(c.left, c.top, c.w, c.h);
        for (int i = 0; i < 4; ++i) {
            // A tolerance is needed because the sine and cosine of a right angle are not exact in
            // floating point.
            EXPECT_NEAR(corners[i].x, c.expected[i][0], 1e-4) << c.name << " corner " << i;
            EXPECT_NEAR(corners[i].y, c.expected[i][1], 1e-4) << c.name << " corner " << i;
        }
    }
}

TEST(Draw2DTransform, FortyFiveDegreesPutsTheCornerOnTheDiagonal) {
    platform::Draw2DState state;
    state.rotation = 45;
    // 10 times the cosine of 45 degrees is 7.0710678. A positive y means the point moved down the
    // screen, which is clockwise.
    const platform::Point2D p = platform::Placement(state, 0, 0).Map(10, 0);
    EXPECT_NEAR(p.x, 7.0710678f, 1e-4);
    EXPECT_NEAR(p.y, 7.0710678f, 1e-4);
}

}  // namespace
