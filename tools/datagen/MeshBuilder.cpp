/*
 * Appends vertices and triangles to a Part; AddVertex returns the index that the triangle methods
 * expect, so a corner must be added before it is used.
 */
#include "tools/datagen/MeshBuilder.h"

#include <utility>

namespace datagen {

int Part::AddVertex(Vec3 position, Vec3 normal, double u, double v) {
    vertices.push_back({position, Normalized(normal), u, v});
    return static_cast<int>(vertices.size()) - 1;
}

void Part::AddTriangle(int a, int b, int c) {
    const Vec3& p0 = vertices[a].position;
    const Vec3& p1 = vertices[b].position;
    const Vec3& p2 = vertices[c].position;
    const Vec3 face = Cross(p1 - p0, p2 - p1);
    const Vec3 normal = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    // Swapping two corners reverses the winding. A triangle without area gives 0 here and keeps
    // its order.
    if (Dot(face, normal) < 0) std::swap(b, c);
    triangles.push_back({a, b, c});
}

void Part::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace datagen
