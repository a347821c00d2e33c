#include "engine/collision/UpdateNormals.h"

#include <algorithm>
#include <map>

#include "engine/collision/Vector.h"

namespace {

// A triangle flatter than this (its doubled area against its longest edge squared, which is its height
// against its longest edge) has no dependable direction: a fan closed on itself by rounding, as the
// cone's base is (at most 6e-6 there), would turn its neighbours' normals. It is passed over like a
// triangle of no area. Kept well below what real models hold: a long rope's sides are about 1 : 300.
constexpr float flattest = 0.0001f;

Vector Position(const float* coords, int vertex) {
    const float* p = coords + 3 * vertex;
    return {p[0], p[1], p[2]};
}

}  // namespace

void C_UpdateNormals(int noTris, int noVerts, const std::uint16_t* tris, const float* coords, float* norms) {
    // Positions closer than the tolerance are one key (Vector's ordering).
    std::map<Vector, Vector> sums;
    for (int t = 0; t < noTris; ++t) {
        const std::uint16_t* corner = tris + 3 * t;
        if (corner[0] >= noVerts || corner[1] >= noVerts || corner[2] >= noVerts) continue;
        const Vector p0 = Position(coords, corner[0]);
        const Vector p1 = Position(coords, corner[1]);
        const Vector p2 = Position(coords, corner[2]);
        const Vector e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
        const Vector cross = e0.cross(e1);
        const float longest = std::max({e0.dot(e0), e1.dot(e1), e2.dot(e2)});
        if (!(cross.length() > flattest * longest)) continue;
        const Vector face = cross.normalized();
        sums[p2] += face;
        sums[p1] += face;
        sums[p0] += face;
    }
    for (int v = 0; v < noVerts; ++v) {
        const auto found = sums.find(Position(coords, v));
        const Vector normal = found == sums.end() ? Vector() : found->second.normalized();
        norms[3 * v] = normal.x;
        norms[3 * v + 1] = normal.y;
        norms[3 * v + 2] = normal.z;
    }
}
