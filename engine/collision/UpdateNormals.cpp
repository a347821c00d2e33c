#include "engine/collision/UpdateNormals.h"

#include <map>

#include "engine/collision/Vector.h"

namespace {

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
        const Vector face = (p1 - p0).cross(p2 - p1).normalized();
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
