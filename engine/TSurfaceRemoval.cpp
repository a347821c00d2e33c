// TSurface: removing a triangle, and the vertices no triangle uses.
#include <array>
#include <vector>

#include "engine/TSurface.h"

namespace {

using Corners = std::array<int, 3>;

// Every triangle's corners, in the order given to AddTriangle.
std::vector<Corners> ReadTriangles(const TSurface& s) {
    std::vector<Corners> triangles(s.CountTriangles());
    for (int i = 0; i < s.CountTriangles(); ++i) {
        for (int c = 0; c < 3; ++c) triangles[i][c] = s.TriangleVertex(i, c);
    }
    return triangles;
}

// What a vertex carries across its renumbering.
struct VertexRow {
    float x, y, z, nx, ny, nz, r, g, b, a, u0, v0, u1, v1;
};

VertexRow ReadRow(const TSurface& s, int v) {
    return {s.VertexX(v),    s.VertexY(v),    s.VertexZ(v),     s.VertexNX(v),   s.VertexNY(v),
            s.VertexNZ(v),   s.VertexRed(v),  s.VertexGreen(v), s.VertexBlue(v), s.VertexAlpha(v),
            s.VertexU(v, 0), s.VertexV(v, 0), s.VertexU(v, 1),  s.VertexV(v, 1)};
}

// Keeps the entries of the kept vertices, in their new order; an array that was empty stays empty.
template <class T>
void Renumber(std::vector<T>& array, const std::vector<int>& keptOld) {
    if (array.empty()) return;
    std::vector<T> renumbered(keptOld.size(), T{});
    for (std::size_t i = 0; i < keptOld.size(); ++i) {
        if (static_cast<std::size_t>(keptOld[i]) < array.size()) renumbered[i] = array[keptOld[i]];
    }
    array = std::move(renumbered);
}

int AppendRow(TSurface& s, const VertexRow& r) {
    const int v = s.AddVertex(r.x, r.y, r.z, 0, 0, 0);
    s.VertexNormal(v, r.nx, r.ny, r.nz);
    s.VertexColor(v, r.r, r.g, r.b, r.a);
    s.VertexTexCoords(v, r.u0, r.v0, 0, 0);
    s.VertexTexCoords(v, r.u1, r.v1, 0, 1);
    return v;
}

void RenumberBones(TSurface& s, const std::vector<int>& keptOld) {
    for (auto* bones : {&s.vert_bone1_no, &s.vert_bone2_no, &s.vert_bone3_no, &s.vert_bone4_no}) {
        Renumber(*bones, keptOld);
    }
    for (auto* weights : {&s.vert_weight1, &s.vert_weight2, &s.vert_weight3, &s.vert_weight4}) {
        Renumber(*weights, keptOld);
    }
}

}  // namespace

int TSurface::RemoveTri(TSurface* surface, int triangle) {
    if (!surface) return 0;
    auto triangles = ReadTriangles(*surface);
    surface->ClearSurface(0, 1);
    for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
        if (i != triangle) surface->AddTriangle(triangles[i][0], triangles[i][1], triangles[i][2]);
    }
    return 0;
}

// A corner naming a vertex the surface does not have keeps its number: it stays missing, since
// the vertex count only shrinks.
int TSurface::RemoveVerts(TSurface* surface) {
    if (!surface) return 0;
    auto triangles = ReadTriangles(*surface);
    const int nv = surface->CountVertices();
    std::vector<bool> used(nv, false);
    for (const auto& t : triangles) {
        for (int v : t) {
            if (v < nv) used[v] = true;
        }
    }
    std::vector<int> keptOld;
    std::vector<VertexRow> rows;
    for (int v = 0; v < nv; ++v) {
        if (used[v]) {
            keptOld.push_back(v);
            rows.push_back(ReadRow(*surface, v));
        }
    }
    surface->ClearSurface(1, 1);
    std::vector<int> newNumber(nv, 0);
    for (std::size_t k = 0; k < rows.size(); ++k) newNumber[keptOld[k]] = AppendRow(*surface, rows[k]);
    for (auto& t : triangles) {
        for (int& v : t) {
            if (v < nv) v = newNumber[v];
        }
        surface->AddTriangle(t[0], t[1], t[2]);
    }
    RenumberBones(*surface, keptOld);
    return 0;
}
