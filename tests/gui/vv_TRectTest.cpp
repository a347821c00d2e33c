/*
 * Checks the integer rectangle's clipping, hit test and text form against worked cases. InterRect
 * cuts its argument to the receiver and leaves both unchanged, IsIn and PointInRect count points
 * strictly inside, and the debug line that IsIn writes when its last argument is 1 carries the
 * rectangle's text form.
 */
#include "gui/vv_TRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace {

struct ClipCase {
    const char* what;
    vv_TRect clip, r, expected;
};

TEST(vv_TRect, InterRectClipsTheArgumentToTheReceiver) {
    const vv_TRect box(0, 0, 100, 100);
    // Fields are the receiver, the argument, then the result. With {-10, -10, 50, 50} the left
    // edge moves from -10 to 0 while the right stays at 40, so the width is 40. Without overlap
    // the size on that axis is 0 and the position sits on the nearest clip edge.
    const ClipCase cases[] = {
        {"inside", box, {20, 30, 40, 50}, {20, 30, 40, 50}},
        {"over the top-left corner", box, {-10, -10, 50, 50}, {0, 0, 40, 40}},
        {"over the bottom-right corner", box, {90, 90, 50, 50}, {90, 90, 10, 10}},
        {"wholly left", box, {-100, 10, 50, 10}, {0, 10, 0, 10}},
        {"wholly right", box, {150, 10, 20, 10}, {100, 10, 0, 10}},
        {"wholly below", box, {10, 150, 20, 30}, {10, 100, 20, 0}},
        {"wholly above", box, {10, -100, 20, 30}, {10, 0, 20, 0}},
        {"touching the left edge from outside", box, {-50, 10, 50, 10}, {0, 10, 0, 10}},
        {"touching the right edge from outside", box, {100, 10, 20, 10}, {100, 10, 0, 10}},
        {"covering the whole clip", box, {-10, -20, 300, 400}, {0, 0, 100, 100}},
        {"nested clip inside r", {30, 40, 10, 5}, box, {30, 40, 10, 5}},
        {"negative width inside", box, {50, 50, -20, 10}, {50, 50, -20, 10}},
        {"negative width left of the clip", box, {-5, 10, -10, 10}, {0, 10, 0, 10}},
        {"negative clip width", {10, 10, -5, 20}, {0, 0, 50, 50}, {5, 10, 0, 20}},
    };
    for (const ClipCase& c : cases) {
        const vv_TRect clip = c.clip, r = c.r;
        EXPECT_EQ(c.clip.InterRect(c.r), c.expected) << c.what << ": " << c.clip.InterRect(c.r).ToString();
        EXPECT_EQ(c.clip, clip) << c.what;
        EXPECT_EQ(c.r, r) << c.what;
    }
}

TEST(vv_TRect, IsInExcludesAllFourEdges) {
    const vv_TRect rect(0, 0, 10, 10);
    struct Point {
        int x, y, inside;
    };
    const Point points[] = {{5, 5, 1}, {1, 1, 1}, {9, 9, 1}, {0, 5, 0}, {5, 0, 0}, {10, 5, 0}, {5, 10, 0}, {-1, 5, 0}};
    for (const Point& p : points) EXPECT_EQ(rect.IsIn(p.x, p.y, 0), p.inside) << p.x << ", " << p.y;
    EXPECT_EQ(vv_TRect(0, 0, 0, 10).IsIn(0, 5, 0), 0);
    // A negative size is not turned round: a span from 5 to 10 would hold 7, yet the point counts
    // as outside.
    EXPECT_EQ(vv_TRect(10, 10, -5, -5).IsIn(7, 7, 0), 0);
    EXPECT_EQ(vv_TRect::PointInRect(5, 5, 0, 0, 10, 10), 1);
    EXPECT_EQ(vv_TRect::PointInRect(0, 0, 0, 0, 10, 10), 0);
}

TEST(vv_TRect, ToStringAndTheDebugLineOfIsIn) {
    EXPECT_EQ(vv_TRect(1, 2, 3, 4).ToString(), "x = 1: y = 2: w = 3: h = 4");
    EXPECT_EQ(vv_TRect(-5, 0, 0, 0).ToString(), "x = -5: y = 0: w = 0: h = 0");
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    vv_TRect(0, 0, 10, 10).IsIn(5, 5, 1);
    vv_TRect(0, 0, 10, 10).IsIn(5, 5, 0);
    // The sink refers to the local lines, so it has to be removed before the test ends.
    platform::SetDebugSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"(x = 0: y = 0: w = 10: h = 10)(5, 5)"});
}

}  // namespace
