/*
 * Rebuilds a walked model as an engine mesh, chunk by chunk. A surface is opened when the brush
 * number changes, the chunk's vertex run is copied into it, and the triangles are shifted to where
 * that run landed.
 */
#include "tests/tools/EngineMesh.h"

#include "engine/TBrush.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"

#include <algorithm>

namespace toolstest {

TMesh* MeshFromB3D(const B3DContent& m, TEntity* parent) {
    TMesh* mesh = CreateMesh(parent);
    TSurface* surface = nullptr;
    int brush = -2;
    for (const B3DTriangles& chunk : m.triangleChunks) {
        if (!surface || chunk.brush != brush) {
            surface = CreateSurface(mesh, nullptr);
            // A number outside the brush list, such as -1, leaves the surface's brush as it was
            // created.
            if (chunk.brush >= 0 && chunk.brush < static_cast<int>(m.brushes.size())) {
                const B3DBrush& b = m.brushes[chunk.brush];
                surface->brush->red = b.red, surface->brush->green = b.green, surface->brush->blue = b.blue;
            }
            brush = chunk.brush;
        }
        // Each chunk's vertices are a contiguous run of their own.
        int lo = static_cast<int>(m.vertices.size()), hi = -1;
        // A chunk without corners leaves lo above hi, so no vertex is copied.
        for (const auto& t : chunk.corners)
            for (int c : t) lo = std::min(lo, c), hi = std::max(hi, c);
        // Chunks sharing a surface append: with 24 vertices present and lo 100, corner 103 becomes
        // 27.
        const int base = CountVertices(surface);
        for (int i = lo; i <= hi; ++i) {
            const B3DVertex& v = m.vertices[i];
            const float u = v.uv.empty() ? 0 : v.uv[0], w = v.uv.size() < 2 ? 0 : v.uv[1];
            const int at = AddVertex(surface, v.position[0], v.position[1], v.position[2], u, w, 0);
            VertexNormal(surface, at, v.normal[0], v.normal[1], v.normal[2]);
        }
        for (const auto& t : chunk.corners) AddTriangle(surface, base + t[0] - lo, base + t[1] - lo, base + t[2] - lo);
    }
    return mesh;
}

}  // namespace toolstest
