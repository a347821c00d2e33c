// TMesh: the geometry operations that loading a collapsed mesh stands on.
#include <algorithm>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

// Appends the source's vertices and triangles to the destination, the corners moved by `offset`.
void AppendSurface(const TSurface& source, TSurface& destination, int offset) {
    for (int v = 0; v < source.CountVertices(); ++v) {
        const int n = destination.AddVertex(source.VertexX(v), source.VertexY(v), source.VertexZ(v), 0, 0, 0);
        destination.VertexColor(n, source.VertexRed(v), source.VertexGreen(v), source.VertexBlue(v),
                                source.VertexAlpha(v));
        destination.VertexNormal(n, source.VertexNX(v), source.VertexNY(v), source.VertexNZ(v));
        destination.VertexTexCoords(n, source.VertexU(v, 0), source.VertexV(v, 0), 0, 0);
        destination.VertexTexCoords(n, source.VertexU(v, 1), source.VertexV(v, 1), 0, 1);
    }
    for (int t = 0; t < source.CountTriangles(); ++t) {
        destination.AddTriangle(source.TriangleVertex(t, 0) + offset, source.TriangleVertex(t, 1) + offset,
                                source.TriangleVertex(t, 2) + offset);
    }
    destination.reset_vbo = TSurface::dirtyAll;
}

// Multiplies the first `count` triples of the array by the matrix, with w = 1 (points) or 0 (directions).
void Bake(std::vector<float>& array, int count, const TMatrix& matrix, float w) {
    const auto& g = matrix.grid;
    const std::size_t end = std::min(array.size() / 3, static_cast<std::size_t>(std::max(count, 0))) * 3;
    for (std::size_t i = 0; i < end; i += 3) {
        const float x = array[i], y = array[i + 1], z = array[i + 2];
        for (int r = 0; r < 3; ++r) array[i + r] = g[0][r] * x + g[1][r] * y + g[2][r] * z + g[3][r] * w;
    }
}

}  // namespace

int TMesh::AddMesh(TMesh* mesh) {
    if (!mesh) return 0;
    // Only the surfaces the destination had before can take merged data.
    const int candidates = mesh->CountSurfaces();
    for (TSurface* source : CountedSurfaces()) {
        TSurface* destination = nullptr;
        for (int d = 1; d <= candidates && !destination; ++d) {
            TSurface* candidate = mesh->GetSurface(d);
            if (candidate && TBrush::CompareBrushes(source->brush, candidate->brush)) destination = candidate;
        }
        const int offset = destination ? destination->CountVertices() : 0;
        if (!destination) {
            destination = mesh->CreateSurface(nullptr);
            if (source->brush) destination->brush = source->brush->Copy();
        }
        AppendSurface(*source, *destination, offset);
    }
    mesh->reset_bounds = 1;
    mesh->col_tree->reset_col_tree = 1;
    return 0;
}

int TMesh::TransformMesh(const TMatrix& matrix) {
    for (TSurface* surface : CountedSurfaces()) {
        Bake(surface->vert_coords, surface->no_verts, matrix, 1);
        Bake(surface->vert_norm, surface->no_verts, matrix, 0);
    }
    return 0;
}
