// TMesh: the cube primitive.
#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

// The eight corners; vertices 0-7 (the z faces) are these in order, 8-15 (the y faces) and 16-23 (the
// x faces) run through them again starting at corner 4.
constexpr float corners[8][3] = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1},
                                 {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},  {1, -1, 1}};

int CornerOf(int vertex) { return vertex < 8 ? vertex : (vertex + 4) % 8; }

// u, v of both texture sets, by vertex.
constexpr float uv[24][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1},
                             {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0},
                             {0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}};

// Two triangles per face, clockwise seen from outside: -z, +z, +y, -y, +x, -x.
constexpr int triangles[12][3] = {{0, 1, 2},    {0, 2, 3},    {6, 5, 4},    {7, 6, 4},
                                  {14, 13, 9},  {10, 14, 9},  {8, 12, 15},  {8, 15, 11},
                                  {22, 18, 19}, {23, 22, 19}, {16, 17, 21}, {16, 21, 20}};

// Each vertex's normal is its face's: z by group for 0-7, then the sign of its y, then of its x.
void CubeNormal(int vertex, float normal[3]) {
    const float* p = corners[CornerOf(vertex)];
    normal[0] = vertex >= 16 ? p[0] : 0;
    normal[1] = vertex >= 8 && vertex < 16 ? p[1] : 0;
    normal[2] = vertex < 8 ? p[2] : 0;
}

}  // namespace

TMesh* TMesh::CreateCube(TEntity* parent) {
    TMesh* mesh = CreateMesh(parent);
    TSurface* surface = mesh->CreateSurface(nullptr);
    for (int v = 0; v < 24; ++v) {
        const float* p = corners[CornerOf(v)];
        surface->AddVertex(p[0], p[1], p[2], 0, 0, 0);
    }
    for (int v = 0; v < 24; ++v) {
        float n[3];
        CubeNormal(v, n);
        surface->VertexNormal(v, n[0], n[1], n[2]);
    }
    for (int set = 0; set < 2; ++set) {
        for (int v = 0; v < 24; ++v) surface->VertexTexCoords(v, uv[v][0], uv[v][1], 0, set);
    }
    for (const auto& t : triangles) surface->AddTriangle(t[0], t[1], t[2]);
    return mesh;
}
