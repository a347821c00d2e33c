// TMesh: fitting the vertices into a box.
#include <cmath>
#include <limits>

#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

// Three values, one per axis: x, y, z.
using Axes = float[3];

// Reshapes the box to the mesh's proportions: the axis whose extent needs the most room relative to the
// box (the dominant one) keeps its range, the other two shrink to match and are centred in theirs. An
// axis of size 0 takes no part; with no room needed at all the box stays as it is.
void Proportion(Axes origin, Axes size, const Axes extent) {
    Axes ratio;
    for (int k = 0; k < 3; ++k)
        ratio[k] = size[k] != 0 ? extent[k] / size[k] : -std::numeric_limits<float>::infinity();
    int dominant = 1;
    if (ratio[0] >= ratio[1] && ratio[0] >= ratio[2])
        dominant = 0;
    else if (ratio[1] <= ratio[2])
        dominant = 2;
    const float r = ratio[dominant];
    if (r == 0 || !std::isfinite(r)) return;
    for (int k = 0; k < 3; ++k) {
        if (k == dominant || size[k] == 0) continue;
        origin[k] += (size[k] - extent[k] / r) / 2;
        size[k] = extent[k] / r;
    }
}

}  // namespace

int TMesh::FitMesh(float x, float y, float z, float width, float height, float depth, int uniform) {
    Axes origin = {x, y, z}, size = {width, height, depth};
    const Axes extent = {MeshWidth(), MeshHeight(), MeshDepth()};
    if (uniform == 1) Proportion(origin, size, extent);
    // An axis of size 0 would divide by zero: its positions and normal components stay as they are.
    Axes factor;
    for (int k = 0; k < 3; ++k) factor[k] = size[k] != 0 ? extent[k] / size[k] : 1;

    const auto surfaces = CountedSurfaces();
    Axes low = {1410065408.0f, 1410065408.0f, 1410065408.0f};
    Axes high = {-1410065408.0f, -1410065408.0f, -1410065408.0f};
    for (const TSurface* surface : surfaces) {
        for (int v = 0; v < surface->CountVertices(); ++v) {
            const Axes p = {surface->VertexX(v), surface->VertexY(v), surface->VertexZ(v)};
            for (int k = 0; k < 3; ++k) {
                if (p[k] < low[k]) low[k] = p[k];
                if (p[k] > high[k]) high[k] = p[k];
            }
        }
    }
    for (TSurface* surface : surfaces) {
        for (int v = 0; v < surface->CountVertices(); ++v) {
            Axes p = {surface->VertexX(v), surface->VertexY(v), surface->VertexZ(v)};
            Axes n = {surface->VertexNX(v), surface->VertexNY(v), surface->VertexNZ(v)};
            for (int k = 0; k < 3; ++k) {
                if (size[k] == 0) continue;
                const float e = high[k] - low[k];
                const float u = e > -0.0001f && e < 0.0001f ? 0 : (p[k] - low[k]) / e;
                p[k] = origin[k] + u * size[k];
                n[k] *= factor[k];
            }
            surface->VertexCoords(v, p[0], p[1], p[2]);
            surface->VertexNormal(v, n[0], n[1], n[2]);
        }
    }
    VerticesMoved(TSurface::dirtyPositions | TSurface::dirtyNormals);
    return 0;
}
