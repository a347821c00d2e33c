#pragma once

#include <string>

#include "platform/Object.h"

// The toolkit's integer rectangle in screen pixels, y down. A plain value holder: nothing keeps the
// width or height non-negative.
class vv_TRect : public platform::Object {
  public:
    int x = 0, y = 0, w = 0, h = 0;

    vv_TRect() = default;
    vv_TRect(int x_, int y_, int w_, int h_) : x(x_), y(y_), w(w_), h(h_) {}

    // "x = 1: y = 2: w = 3: h = 4".
    virtual std::string ToString() const;
    // `r` clipped to this rectangle; an axis that does not overlap is empty at the nearer edge.
    virtual vv_TRect InterRect(const vv_TRect& r) const;
    virtual int Set(int x_, int y_, int w_, int h_);
    // 1 when the point lies strictly inside: all four edges are outside. A non-zero `debug` first
    // writes the rectangle and the point to the debug log.
    virtual int IsIn(int px, int py, int debug) const;

    // The same strict test for the rectangle (rx, ry, rw, rh).
    static int PointInRect(int px, int py, int rx, int ry, int rw, int rh);

    friend bool operator==(const vv_TRect& a, const vv_TRect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    }
};
