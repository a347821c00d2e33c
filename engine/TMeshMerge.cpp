// TMesh: appending one mesh's surfaces to another, and copying a mesh into a new one.
#include <vector>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

// Triangle corners are 16-bit vertex numbers.
constexpr int surfaceVertexLimit = 65536;

// A source surface with the counts it had when the append began.
struct SourceSurface {
    TSurface* surface;
    int verts, tris;
};

// Appends the first `verts` vertices and `tris` triangles of the source to the destination, the corners
// moved by `offset`. Source and destination may be one surface: only what stood before is read.
void AppendSurface(const SourceSurface& from, TSurface& destination, int offset) {
    const TSurface& source = *from.surface;
    for (int v = 0; v < from.verts; ++v) {
        const int n = destination.AddVertex(source.VertexX(v), source.VertexY(v), source.VertexZ(v), 0, 0, 0);
        destination.VertexColor(n, source.VertexRed(v), source.VertexGreen(v), source.VertexBlue(v),
                                source.VertexAlpha(v));
        destination.VertexNormal(n, source.VertexNX(v), source.VertexNY(v), source.VertexNZ(v));
        destination.VertexTexCoords(n, source.VertexU(v, 0), source.VertexV(v, 0), 0, 0);
        destination.VertexTexCoords(n, source.VertexU(v, 1), source.VertexV(v, 1), 0, 1);
    }
    for (int t = 0; t < from.tris; ++t) {
        destination.AddTriangle(source.TriangleVertex(t, 0) + offset, source.TriangleVertex(t, 1) + offset,
                                source.TriangleVertex(t, 2) + offset);
    }
    destination.reset_vbo = TSurface::dirtyAll;
}

// The first of the destination's surfaces 1..candidates whose brush draws like the source's and that
// can take its vertices without wrapping the corner numbers; none when there is no such surface.
TSurface* MergeTarget(const TMesh& mesh, int candidates, const SourceSurface& from) {
    for (int d = 1; d <= candidates; ++d) {
        TSurface* candidate = mesh.GetSurface(d);
        if (!candidate || !TBrush::CompareBrushes(from.surface->brush, candidate->brush)) continue;
        if (candidate->CountVertices() + from.verts <= surfaceVertexLimit) return candidate;
    }
    return nullptr;
}

}  // namespace

int TMesh::AddMesh(TMesh* mesh) {
    if (!mesh) return 0;
    // The destination may share surfaces with this mesh (itself, or an instance): every count is read
    // before anything grows, and only the surfaces the destination had before can take merged data.
    const int candidates = mesh->CountSurfaces();
    std::vector<SourceSurface> sources;
    for (TSurface* surface : CountedSurfaces())
        sources.push_back({surface, surface->CountVertices(), surface->CountTriangles()});
    for (const SourceSurface& from : sources) {
        TSurface* destination = MergeTarget(*mesh, candidates, from);
        const int offset = destination ? destination->CountVertices() : 0;
        if (!destination) {
            destination = mesh->CreateSurface(nullptr);
            if (from.surface->brush) destination->brush = from.surface->brush->Copy();
        }
        AppendSurface(from, *destination, offset);
    }
    mesh->reset_bounds = 1;
    mesh->col_tree->reset_col_tree = 1;
    return 0;
}

TMesh* TMesh::CopyMesh(TEntity* parent) {
    TMesh* copy = CreateMesh(parent);
    AddMesh(copy);
    return copy;
}
