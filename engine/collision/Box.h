#pragma once

#include "engine/collision/Line.h"
#include "engine/collision/Vector.h"

// An axis-aligned box from a (minimum) to b (maximum). The default box is empty (a at +inf, b at -inf),
// so that the first point it takes in sets both corners.
struct Box {
    Vector a, b;

    Box();
    Box(const Vector& a, const Vector& b) : a(a), b(b) {}
    // The box around a segment: L.o and L.o + L.d.
    explicit Box(const Line& L);

    // Grows the box to take in p (a non-numeric coordinate changes nothing).
    void extend(const Vector& p);
    // Corner n (0-7): x from b when bit value 1 is set, y with 2, z with 4; corner 0 is a, 7 is b.
    Vector corner(int n) const;
};
