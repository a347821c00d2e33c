// TMesh: appending one mesh's surfaces to another, and copying a mesh into a new one.
#include <algorithm>
#include <cstdint>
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

// Copies `count` groups of `group` entries from the start of `from` to group `at` of `to`; entries
// `from` does not hold read 0, as the surface getters read them.
template <class T>
void CopyGroups(const std::vector<T>& from, std::vector<T>& to, std::size_t at, std::size_t count,
                std::size_t group) {
    const std::size_t n = count * group, held = std::min(from.size(), n);
    const auto into = to.begin() + long(at * group);
    std::copy(from.begin(), from.begin() + long(held), into);
    std::fill(into + long(held), into + long(n), T{});
}

// Appends the first `verts` vertices and `tris` triangles of the source to the destination, the corners
// moved by `offset`: the values the per-vertex getters and setters would carry (colours through the
// 0..255 scale), written into arrays grown once. Source and destination may be one surface: only what
// stood before is read, and it lies before everything written.
void AppendSurface(const SourceSurface& from, TSurface& destination, int offset) {
    const TSurface& source = *from.surface;
    if (from.verts > 0) {
        const auto first = std::size_t(destination.GrowVertices(from.verts));
        const auto n = std::size_t(from.verts);
        CopyGroups(source.vert_coords, destination.vert_coords, first, n, 3);
        CopyGroups(source.vert_norm, destination.vert_norm, first, n, 3);
        CopyGroups(source.vert_tex_coords0, destination.vert_tex_coords0, first, n, 2);
        CopyGroups(source.vert_tex_coords1, destination.vert_tex_coords1, first, n, 2);
        CopyGroups(source.vert_col, destination.vert_col, first, n, 4);
        for (std::size_t v = first; v < first + n; ++v)
            for (std::size_t k = 0; k < 3; ++k) {
                float& c = destination.vert_col[4 * v + k];
                c = c * 255.0f / 255.0f;
            }
    }
    if (from.tris > 0) {
        const auto first = std::size_t(destination.GrowTriangles(from.tris));
        const std::size_t corners = 3 * std::size_t(from.tris);
        CopyGroups(source.tris, destination.tris, first, std::size_t(from.tris), 3);
        for (std::size_t i = 3 * first; i < 3 * first + corners; ++i)
            destination.tris[i] = static_cast<std::uint16_t>(destination.tris[i] + offset);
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
