/*
 * Flattens the triangles into index and coordinate arrays, builds a tree from them through a
 * temporary MeshInfo, and gives the caller sole ownership of the tree.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/collision/CollisionFunctions.h"
#include "engine/collision/MeshCollider.h"
#include "engine/collision/Vector.h"

// A triangle tree made straight from corner lists: one surface, three vertices per triangle.
inline std::unique_ptr<MeshCollider> TreeOf(const std::vector<std::array<Vector, 3>>& tris) {
    std::vector<int> corners;
    std::vector<float> coords;
    for (const auto& tri : tris) {
        for (const Vector& p : tri) {
            // Read before the insert, so with 9 floats stored this corner gets index 3; equal
            // corners stay separate vertices.
            corners.push_back(static_cast<int>(coords.size() / 3));
            coords.insert(coords.end(), {p.x, p.y, p.z});
        }
    }
    MeshInfo* info = C_NewMeshInfo();
    C_AddSurface(info, static_cast<int>(tris.size()), static_cast<int>(coords.size() / 3), corners.data(),
                 coords.data(), 1);
    std::unique_ptr<MeshCollider> tree(C_CreateColTree(info));
    // Must follow C_CreateColTree, which reads info.
    C_DeleteMeshInfo(info);
    return tree;
}
