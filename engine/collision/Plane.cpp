#include "engine/collision/Plane.h"

Plane::Plane(const Vector& a, const Vector& b, const Vector& c)
    : n((b - a).cross(c - a).normalized()), d(-n.dot(a)) {}

Line Plane::intersect(const Plane& q) const {
    const Vector dir = n.cross(q.n).normalized();
    // From the point of this plane nearest the origin, run across it at right angles to dir until q.
    const Vector foot = nearest(n * -d);
    const Vector o = q.intersect(Line(foot, n.cross(dir)));
    return Line(o, dir);
}
