// TMesh: the operations that rewrite the stored positions, normals, triangles and brushes in place.
// Fitting into a box is in TMeshFit.cpp, appending and copying in TMeshMerge.cpp.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/collision/UpdateNormals.h"

namespace {

// Calls f on each of the first `count` triples of the array that the array holds.
template <class F>
void EachTriple(std::vector<float>& array, int count, F&& f) {
    const std::size_t end = std::min(array.size() / 3, static_cast<std::size_t>(std::max(count, 0))) * 3;
    for (std::size_t i = 0; i < end; i += 3) f(&array[i]);
}

// Multiplies the first `count` triples of the array by the matrix, with w = 1 (points) or 0 (directions).
void Bake(std::vector<float>& array, int count, const TMatrix& matrix, float w) {
    // Row by row, spelled out, from a copy of the matrix that the stores into the array cannot alias.
    const auto& m = matrix.grid;
    const float a0 = m[0][0], b0 = m[1][0], c0 = m[2][0], d0 = m[3][0] * w;
    const float a1 = m[0][1], b1 = m[1][1], c1 = m[2][1], d1 = m[3][1] * w;
    const float a2 = m[0][2], b2 = m[1][2], c2 = m[2][2], d2 = m[3][2] * w;
    EachTriple(array, count, [&](float* p) {
        const float x = p[0], y = p[1], z = p[2];
        p[0] = a0 * x + b0 * y + c0 * z + d0;
        p[1] = a1 * x + b1 * y + c1 * z + d1;
        p[2] = a2 * x + b2 * y + c2 * z + d2;
    });
}

}  // namespace

void TMesh::VerticesMoved(int dirty) {
    for (TSurface* surface : CountedSurfaces()) surface->reset_vbo |= dirty;
    reset_bounds = 1;
    col_tree->reset_col_tree = 1;
}

int TMesh::FlipMesh() {
    for (const auto& surface : *surf_list) {
        const int tris = std::min(surface->no_tris, static_cast<int>(surface->tris.size() / 3));
        for (int t = 0; t < tris; ++t) std::swap(surface->tris[3 * t], surface->tris[3 * t + 2]);
        EachTriple(surface->vert_norm, surface->no_verts, [](float* n) {
            for (int k = 0; k < 3; ++k) n[k] = -n[k];
        });
        surface->reset_vbo |= TSurface::dirtyNormals | TSurface::dirtyTriangles;
    }
    col_tree->reset_col_tree = 1;
    return 0;
}

int TMesh::PaintMesh(const std::shared_ptr<TBrush>& brush) {
    if (!brush) return 0;
    for (const auto& surface : *surf_list) surface->PaintSurface(brush);
    return 0;
}

int TMesh::ScaleMesh(float x, float y, float z) {
    for (TSurface* surface : CountedSurfaces()) {
        EachTriple(surface->vert_coords, surface->no_verts,
                   [&](float* p) { p[0] *= x, p[1] *= y, p[2] *= z; });
    }
    VerticesMoved(TSurface::dirtyPositions);
    return 0;
}

int TMesh::RotateMesh(float pitch, float yaw, float roll) {
    TMatrix turn;
    turn.LoadIdentity();
    turn.Rotate(-pitch, yaw, roll);
    for (TSurface* surface : CountedSurfaces()) {
        Bake(surface->vert_coords, surface->no_verts, turn, 0);
        Bake(surface->vert_norm, surface->no_verts, turn, 0);
    }
    VerticesMoved(TSurface::dirtyPositions | TSurface::dirtyNormals);
    return 0;
}

int TMesh::PositionMesh(float x, float y, float z) {
    for (TSurface* surface : CountedSurfaces()) {
        EachTriple(surface->vert_coords, surface->no_verts,
                   [&](float* p) { p[0] += x, p[1] += y, p[2] -= z; });
    }
    VerticesMoved(TSurface::dirtyPositions);
    return 0;
}

int TMesh::UpdateNormals() {
    for (TSurface* surface : CountedSurfaces()) {
        // Only what every array holds is handed on.
        const int verts = std::min({surface->no_verts, static_cast<int>(surface->vert_coords.size() / 3),
                                    static_cast<int>(surface->vert_norm.size() / 3)});
        const int tris = std::min(surface->no_tris, static_cast<int>(surface->tris.size() / 3));
        C_UpdateNormals(tris, verts, surface->tris.data(), surface->vert_coords.data(),
                        surface->vert_norm.data());
        surface->reset_vbo |= TSurface::dirtyNormals;
    }
    return 0;
}

int TMesh::TransformMesh(const TMatrix& matrix) {
    for (TSurface* surface : CountedSurfaces()) {
        Bake(surface->vert_coords, surface->no_verts, matrix, 1);
        Bake(surface->vert_norm, surface->no_verts, matrix, 0);
    }
    return 0;
}
