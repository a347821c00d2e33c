/*
 * Merges the usable surfaces of a mesh into one set of triangles and builds the collision tree
 * from it, doing nothing while a tree exists unless the reset flag has first discarded it.
 */
#include "engine/TColTree.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/collision/CollisionFunctions.h"
#include "engine/collision/MeshCollider.h"

int TColTree::TreeCheck(const TMesh* mesh) {
    if (reset_col_tree == 1) {
        c_col_tree.reset();
        reset_col_tree = 0;
    }
    if (c_col_tree || !mesh) return 0;
    MeshInfo* info = C_NewMeshInfo();
    int offset = 0;
    std::vector<int> corners;
    std::vector<float> coords;
    for (int s = 1; s <= mesh->CountSurfaces(); ++s) {
        const TSurface* surface = mesh->GetSurface(s);
        if (!surface) continue;
        // Counts beyond the arrays are not trusted.
        const int noTris = std::min<int>(surface->no_tris, static_cast<int>(surface->tris.size() / 3));
        const int noVerts = std::min<int>(surface->no_verts, static_cast<int>(surface->vert_coords.size() / 3));
        if (noTris <= 0 || noVerts <= 0) continue;
        // Corner numbers widened to 32 bits, offset without wrapping; the stored reversed corners put back
        // in the order they were added.
        corners.resize(3 * static_cast<std::size_t>(noTris));
        for (int t = 0; t < noTris; ++t) {
            // The surfaces share one vertex numbering: after a first surface of 4 vertices, corner
            // 0 of the next becomes 4.
            for (int c = 0; c < 3; ++c) corners[3 * t + c] = surface->tris[3 * t + 2 - c] + offset;
        }
        coords.assign(surface->vert_coords.begin(), surface->vert_coords.begin() + 3 * noVerts);
        // Negating z mirrors the shape, so it belongs with the corner swap above; one without the
        // other would turn the triangles inside out.
        for (int v = 0; v < noVerts; ++v) coords[3 * v + 2] = -coords[3 * v + 2];
        C_AddSurface(info, noTris, noVerts, corners.data(), coords.data(), s);
        offset += noVerts;
    }
    c_col_tree.reset(C_CreateColTree(info));
    C_DeleteMeshInfo(info);
    return 0;
}
