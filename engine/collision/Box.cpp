#include "engine/collision/Box.h"

#include <limits>

Box::Box() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    a = Vector(inf, inf, inf);
    b = Vector(-inf, -inf, -inf);
}

Box::Box(const Line& L) : a(L.o), b(L.o) { extend(L.o + L.d); }

void Box::extend(const Vector& p) {
    // Comparisons with NaN are false, so a non-numeric coordinate leaves both ends alone.
    if (a.x > p.x) a.x = p.x;
    if (b.x < p.x) b.x = p.x;
    if (a.y > p.y) a.y = p.y;
    if (b.y < p.y) b.y = p.y;
    if (a.z > p.z) a.z = p.z;
    if (b.z < p.z) b.z = p.z;
}

Vector Box::corner(int n) const { return {(n & 1 ? b : a).x, (n & 2 ? b : a).y, (n & 4 ? b : a).z}; }
