#include "engine/collision/TriTest.h"

#include <array>
#include <optional>

#include "engine/collision/Line.h"
#include "engine/collision/Plane.h"

namespace {

// Planes through a's edges, at right angles to its face, their normals pointing inwards.
std::array<Plane, 3> SidePlanes(const Vector a[3], const Vector& n) {
    return {Plane(a[0] + n, a[1], a[0]), Plane(a[1] + n, a[2], a[1]), Plane(a[2] + n, a[0], a[2])};
}

bool Inside(const std::array<Plane, 3>& sides, const Vector& q) {
    for (const Plane& side : sides)
        if (!(side.n.dot(q) + side.d >= 0)) return false;
    return true;
}

}  // namespace

bool triTest(const Vector a[3], const Vector b[3]) {
    const Plane face(a[0], a[1], a[2]);
    std::optional<std::array<Plane, 3>> sides;
    for (int e = 0; e < 3; ++e) {
        const Line edge(b[e], b[(e + 1) % 3] - b[e]);
        const float t = face.t_intersect(edge);
        if (t < 0 || t > 1) continue;  // a non-numeric t goes on to the side test
        if (!sides) sides = SidePlanes(a, face.n);
        if (Inside(*sides, edge * t)) return true;
    }
    return false;
}
