/*
 * Clips rectangles and tests points with plain integer arithmetic, edges not counting as inside.
 */
#include "gui/vv_TRect.h"

#include "platform/Convert.h"
#include "platform/Log.h"

std::string vv_TRect::ToString() const {
    using platform::IntToText;
    return "x = " + IntToText(x) + ": y = " + IntToText(y) + ": w = " + IntToText(w) + ": h = " + IntToText(h);
}

vv_TRect vv_TRect::InterRect(const vv_TRect& r) const {
    // Clipping (-20, 10, 50, 200) to (0, 0, 100, 100) first cuts 20 off the left, then 110 off the
    // bottom, and gives (0, 10, 30, 90).
    vv_TRect n = r;
    if (n.x < x) {
        n.w -= x - r.x;
        n.x = x;
    }
    if (n.y < y) {
        n.h -= y - r.y;
        n.y = y;
    }
    if (n.x > x + w) n.x = x + w;
    if (n.y > y + h) n.y = y + h;
    if (n.x + n.w > x + w) n.w -= (n.x + n.w) - (x + w);
    if (n.y + n.h > y + h) n.h -= (n.y + n.h) - (y + h);
    // A rectangle wholly to the left has a negative width by now: x = -50, w = 20 against 0 leaves
    // -30, which becomes 0.
    if (n.x + n.w < x) n.w = 0;
    if (n.y + n.h < y) n.h = 0;
    return n;
}

int vv_TRect::Set(int x_, int y_, int w_, int h_) {
    x = x_;
    y = y_;
    w = w_;
    h = h_;
    return 0;
}

int vv_TRect::IsIn(int px, int py, int debug) const {
    if (debug != 0) {
        platform::DebugLog("(" + ToString() + ")(" + platform::IntToText(px) + ", " + platform::IntToText(py) + ")");
    }
    return px > x && px < x + w && py > y && py < y + h ? 1 : 0;
}

int vv_TRect::PointInRect(int px, int py, int rx, int ry, int rw, int rh) {
    vv_TRect rect;
    rect.Set(rx, ry, rw, rh);
    return rect.IsIn(px, py, 0);
}
