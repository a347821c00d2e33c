#include "engine/collision/UpdateNormals.h"

#include <algorithm>
#include <vector>

#include "engine/collision/PositionGroups.h"
#include "engine/collision/Vector.h"

namespace {

// Positions closer than this on every axis are one position.
constexpr float samePosition = 0.000001f;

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
    const PositionGroups groups = PositionGroups::Of(noVerts, coords, samePosition);
    const auto groupOf = [&](int vertex) { return groups.group[static_cast<std::size_t>(vertex)]; };
    std::vector<Vector> sums(static_cast<std::size_t>(groups.count));
    std::vector<const std::uint16_t*> passedOver;
    for (int t = 0; t < noTris; ++t) {
        const std::uint16_t* corner = tris + 3 * t;
        if (corner[0] >= noVerts || corner[1] >= noVerts || corner[2] >= noVerts) continue;
        if (groupOf(corner[0]) < 0 || groupOf(corner[1]) < 0 || groupOf(corner[2]) < 0) continue;
        const Vector p0 = Position(coords, corner[0]);
        const Vector p1 = Position(coords, corner[1]);
        const Vector p2 = Position(coords, corner[2]);
        const Vector e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
        const Vector cross = e0.cross(e1);
        const float longest = std::max({e0.dot(e0), e1.dot(e1), e2.dot(e2)});
        if (!(cross.length() > flattest * longest)) {
            passedOver.push_back(corner);
            continue;
        }
        const Vector face = cross.normalized();
        for (int k = 2; k >= 0; --k) sums[static_cast<std::size_t>(groupOf(corner[k]))] += face;
    }
    // A position that only passed-over triangles touch (the cone base's closing corner, when rounding
    // puts it apart from the first) borrows the normals of those triangles' other corners.
    std::vector<Vector> borrowed(sums.size());
    for (const std::uint16_t* corner : passedOver) {
        for (int k = 0; k < 3; ++k) {
            const auto own = static_cast<std::size_t>(groupOf(corner[k]));
            if (sums[own].length() != 0) continue;
            for (int other = 0; other < 3; ++other)
                borrowed[own] += sums[static_cast<std::size_t>(groupOf(corner[other]))].normalized();
        }
    }
    for (int v = 0; v < noVerts; ++v) {
        Vector normal;
        if (const int g = groupOf(v); g >= 0) {
            const auto i = static_cast<std::size_t>(g);
            normal = (sums[i].length() != 0 ? sums[i] : borrowed[i]).normalized();
        }
        norms[3 * v] = normal.x;
        norms[3 * v + 1] = normal.y;
        norms[3 * v + 2] = normal.z;
    }
}
