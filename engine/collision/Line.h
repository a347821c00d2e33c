#pragma once

#include "engine/collision/Vector.h"

// The line through o along d: its point at t is o + d * t. A swept segment runs from t = 0 to t = 1.
struct Line {
    Vector o, d;

    Line() = default;
    Line(const Vector& o, const Vector& d) : o(o), d(d) {}

    Vector operator*(float t) const { return o + d * t; }

    // The point of the whole line (t not limited to 0..1) nearest to p.
    Vector nearest(const Vector& p) const { return *this * ((p - o).dot(d) / d.dot(d)); }
};
