#pragma once

#include "engine/collision/Line.h"
#include "engine/collision/Vector.h"

// The points p with n.p + d = 0; with a unit n, n.p + d is the signed distance of p.
struct Plane {
    Vector n;
    float d = 0.0f;

    Plane() = default;
    Plane(const Vector& n, float d) : n(n), d(d) {}
    // Through three points, the normal along (b - a) x (c - a).
    // NOTE: three points on one line give n = (0, 0, 0) and d = 0, which every point satisfies.
    Plane(const Vector& a, const Vector& b, const Vector& c);

    // Where L crosses the plane; a line parallel to it gives an infinite or non-numeric value.
    float t_intersect(const Line& L) const { return -(n.dot(L.o) + d) / n.dot(L.d); }
    Vector intersect(const Line& L) const { return L * t_intersect(L); }
    // The foot of p on the plane.
    Vector nearest(const Vector& p) const { return p - n * (n.dot(p) + d); }
    // The line where this plane meets q; parallel planes give non-finite values.
    Line intersect(const Plane& q) const;
};
