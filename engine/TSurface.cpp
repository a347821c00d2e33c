// TSurface: the stores, their growth, and the readers and setters in interface form. Removal is in
// TSurfaceRemoval.cpp, the vertex buffers in TSurfaceVBO.cpp.
#include "engine/TSurface.h"

#include <cstddef>
#include <initializer_list>

#include "engine/TBrush.h"
#include "engine/TGlobal.h"

namespace {

// Entry i of an array, 0 past its end.
template <class T>
T Entry(const std::vector<T>& array, long i) {
    return i >= 0 && i < static_cast<long>(array.size()) ? array[i] : T{};
}

// Grows an array to `groups` groups of `size` zero-filled entries; never shrinks it.
template <class T>
void Reserve(std::vector<T>& array, int groups, int size) {
    // Widened before multiplying, so that the product is not computed as an int.
    const std::size_t need = static_cast<std::size_t>(groups) * size;
    if (array.size() < need) array.resize(need);  // value-initialised: zeros, filled as one block
}

// Doubles a capacity until it is greater than the count.
int Doubled(int capacity, int count) {
    // A capacity below 1 would never grow by doubling. The result is strictly greater than the
    // count: capacity 4 with count 4 gives 8.
    if (capacity < 1) capacity = 1;
    while (capacity <= count) capacity *= 2;
    return capacity;
}

}  // namespace

// The number of values is the group size, so vertex 2 with three values writes entries 6 to 8.
bool TSurface::Store(std::vector<float>& array, int vertex, std::initializer_list<float> values) {
    if (vertex < 0 || vertex >= no_verts) return false;
    const std::size_t first = static_cast<std::size_t>(vertex) * values.size();
    // A group that does not fit is not written in part; the array may be shorter than the vertex
    // count asks for.
    if (first + values.size() > array.size()) return false;
    std::size_t i = first;
    for (float value : values) array[i++] = value;
    return true;
}

float TSurface::Read(const std::vector<float>& array, int vertex, int size, int k) const {
    // Checked against the count, not the array length, because spare capacity past the last vertex
    // may hold old values.
    if (vertex < 0 || vertex >= no_verts) return 0.0f;
    return Entry(array, static_cast<long>(vertex) * size + k);
}

// The global buffer setting is read once here; changing it later does not touch surfaces already
// made.
TSurface::TSurface() : brush(std::make_shared<TBrush>()), vbo_enabled(TGlobal::vbo_enabled) {}

TSurface::~TSurface() { FreeVBO(); }

int TSurface::Compare(const TSurface* other) const {
    if (!other) return 0;
    if (alpha_enable > other->alpha_enable) return 1;
    if (alpha_enable < other->alpha_enable) return -1;
    return 0;
}

// The buffer names, their context and the dirty bits are left at their defaults: sharing names
// would let one surface's destructor delete the other's buffers. `alpha_enable` also starts at 0
// again.
std::shared_ptr<TSurface> TSurface::Copy() const {
    auto copy = std::make_shared<TSurface>();
    copy->no_verts = no_verts;
    copy->no_tris = no_tris;
    copy->tris = tris;
    copy->vert_coords = vert_coords;
    copy->vert_tex_coords0 = vert_tex_coords0;
    copy->vert_tex_coords1 = vert_tex_coords1;
    copy->vert_norm = vert_norm;
    copy->vert_col = vert_col;
    copy->vert_bone1_no = vert_bone1_no;
    copy->vert_bone2_no = vert_bone2_no;
    copy->vert_bone3_no = vert_bone3_no;
    copy->vert_bone4_no = vert_bone4_no;
    copy->vert_weight1 = vert_weight1;
    copy->vert_weight2 = vert_weight2;
    copy->vert_weight3 = vert_weight3;
    copy->vert_weight4 = vert_weight4;
    // Without a brush here, the copy keeps the fresh one from its constructor.
    if (brush) copy->brush = brush->Copy();
    copy->vbo_enabled = vbo_enabled;
    copy->vert_array_size = vert_array_size;
    copy->tri_array_size = tri_array_size;
    copy->vmin = vmin;
    copy->vmax = vmax;
    return copy;
}

// Paints into the surface's own brush instead of sharing `b`, so later changes to `b` do not reach
// the surface. A null `b` changes nothing.
int TSurface::PaintSurface(const std::shared_ptr<TBrush>& b) {
    if (!b) return 0;
    if (!brush) brush = std::make_shared<TBrush>();
    brush->Paint(*b);
    return 0;
}

// Clearing only the vertices leaves triangles naming vertices that are gone, so the surface is not
// drawable until enough vertices are added again.
int TSurface::ClearSurface(int clearVerts, int clearTris) {
    if (clearVerts) {
        no_verts = 0;
        vert_coords.clear();
        vert_tex_coords0.clear();
        vert_tex_coords1.clear();
        vert_norm.clear();
        vert_col.clear();
        // Goes back to the starting capacity along with the arrays, so that growth repeats as on a
        // new surface and refills with zeros.
        vert_array_size = 1;
    }
    if (clearTris) {
        no_tris = 0;
        tris.clear();
        tri_array_size = 1;
    }
    reset_vbo = dirtyAll;
    return 0;
}

// Expects `no_verts` to be raised already and keeps the capacity above it. Reserve runs even when
// the capacity stands, so an array that is shorter than the others is brought up to length.
void TSurface::GrowVertexArrays() {
    if (no_verts >= vert_array_size) vert_array_size = Doubled(vert_array_size, no_verts);
    Reserve(vert_coords, vert_array_size, 3);
    Reserve(vert_tex_coords0, vert_array_size, 2);
    Reserve(vert_tex_coords1, vert_array_size, 2);
    Reserve(vert_norm, vert_array_size, 3);
    Reserve(vert_col, vert_array_size, 4);
}

// A count of 0 or less returns the current count and marks nothing. Three vertices on a new
// surface give capacity 4 (12 coordinate floats), just as three single steps do through 2, 4 and
// 4.
int TSurface::GrowVertices(int count) {
    const int first = no_verts;
    if (count <= 0) return first;
    no_verts += count;
    GrowVertexArrays();
    reset_vbo |= dirtyPositions | dirtyTexCoords | dirtyNormals | dirtyColors;
    return first;
}

// Works as GrowVertices does, with three indices per triangle: the first triangle raises the
// capacity from 1 to 2 and the array to 6 entries.
int TSurface::GrowTriangles(int count) {
    const int first = no_tris;
    if (count <= 0) return first;
    no_tris += count;
    if (no_tris >= tri_array_size) tri_array_size = Doubled(tri_array_size, no_tris);
    Reserve(tris, tri_array_size, 3);
    reset_vbo |= dirtyPositions | dirtyTexCoords | dirtyTriangles;
    return first;
}

int TSurface::AddVertex(float x, float y, float z, float u, float v, float) {
    const int i = GrowVertices(1);
    // The arrays have just been grown to hold vertex i, so these stores cannot fail.
    Store(vert_coords, i, {x, y, -z});
    Store(vert_tex_coords0, i, {u, v});
    Store(vert_col, i, {1.0f, 1.0f, 1.0f, 1.0f});
    // The normal and texture set 1 keep what the grown arrays hold.
    return i;
}

int TSurface::AddTriangle(int a, int b, int c) {
    const auto t = static_cast<std::size_t>(GrowTriangles(1));
    // Reversed because clockwise is the front in the interface, while OpenGL by default takes
    // counter-clockwise: (0, 1, 2) is stored as 2, 1, 0.
    tris[3 * t] = static_cast<std::uint16_t>(c);
    tris[3 * t + 1] = static_cast<std::uint16_t>(b);
    tris[3 * t + 2] = static_cast<std::uint16_t>(a);
    return no_tris;
}

int TSurface::VertexCoords(int vertex, float x, float y, float z) {
    // Marked only when something was written, so a bad vertex number causes no upload.
    if (Store(vert_coords, vertex, {x, y, -z})) reset_vbo |= dirtyPositions;
    return 0;
}

int TSurface::VertexColor(int vertex, float r, float g, float b, float a) {
    // Only the colours are scaled: (255, 128, 0, 0.5) is stored as 1, 0.502, 0, 0.5.
    if (Store(vert_col, vertex, {r / 255.0f, g / 255.0f, b / 255.0f, a})) {
        reset_vbo |= dirtyColors;
    }
    return 0;
}

int TSurface::VertexNormal(int vertex, float nx, float ny, float nz) {
    if (Store(vert_norm, vertex, {nx, ny, -nz})) reset_vbo |= dirtyNormals;
    return 0;
}

int TSurface::VertexTexCoords(int vertex, float u, float v, float, int set) {
    if (vertex < 0 || vertex >= no_verts) return 0;  // out of range: not even the dirty bit
    if (set == 0) Store(vert_tex_coords0, vertex, {u, v});
    if (set == 1) Store(vert_tex_coords1, vertex, {u, v});
    reset_vbo |= dirtyTexCoords;
    return 0;
}

float TSurface::VertexX(int vertex) const { return Read(vert_coords, vertex, 3, 0); }
float TSurface::VertexY(int vertex) const { return Read(vert_coords, vertex, 3, 1); }
// Undoes the negation made on storing. A missing vertex gives -0, which still compares equal to 0.
float TSurface::VertexZ(int vertex) const { return -Read(vert_coords, vertex, 3, 2); }
float TSurface::VertexRed(int vertex) const { return Read(vert_col, vertex, 4, 0) * 255.0f; }
float TSurface::VertexGreen(int vertex) const { return Read(vert_col, vertex, 4, 1) * 255.0f; }
float TSurface::VertexBlue(int vertex) const { return Read(vert_col, vertex, 4, 2) * 255.0f; }
float TSurface::VertexAlpha(int vertex) const { return Read(vert_col, vertex, 4, 3); }
float TSurface::VertexNX(int vertex) const { return Read(vert_norm, vertex, 3, 0); }
float TSurface::VertexNY(int vertex) const { return Read(vert_norm, vertex, 3, 1); }
float TSurface::VertexNZ(int vertex) const { return -Read(vert_norm, vertex, 3, 2); }

float TSurface::VertexU(int vertex, int set) const {
    if (set == 0) return Read(vert_tex_coords0, vertex, 2, 0);
    if (set == 1) return Read(vert_tex_coords1, vertex, 2, 0);
    return 0.0f;
}

float TSurface::VertexV(int vertex, int set) const {
    if (set == 0) return Read(vert_tex_coords0, vertex, 2, 1);
    if (set == 1) return Read(vert_tex_coords1, vertex, 2, 1);
    return 0.0f;
}

// Undoes the reversal: corner 0 of triangle 1 is entry 3 + 2 - 0 = 5. The 0 for a bad number looks
// the same as vertex 0, so callers that care check the range first.
int TSurface::TriangleVertex(int triangle, int corner) const {
    if (triangle < 0 || triangle >= no_tris || corner < 0 || corner > 2) return 0;
    return Entry(tris, 3L * triangle + 2 - corner);
}

// Reads through the interface getters, so z sign and corner order are already turned back. Corners
// (-1, -1, 0), (-1, 1, 0), (1, 1, 0) have edges (0, 2, 0) and (2, 0, 0) and give (0, 0, -4):
// towards the front side, with twice the area as length. A bad triangle number reads vertex 0
// three times and gives a zero normal.
std::array<float, 3> TSurface::FaceNormal(int triangle) const {
    float p[3][3];
    for (int corner = 0; corner < 3; ++corner) {
        const int v = TriangleVertex(triangle, corner);
        p[corner][0] = VertexX(v);
        p[corner][1] = VertexY(v);
        p[corner][2] = VertexZ(v);
    }
    const float a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const float b[3] = {p[2][0] - p[1][0], p[2][1] - p[1][1], p[2][2] - p[1][2]};
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Each of these three works out the whole normal and keeps one part of it.
float TSurface::TriangleNX(int triangle) const { return FaceNormal(triangle)[0]; }
float TSurface::TriangleNY(int triangle) const { return FaceNormal(triangle)[1]; }
float TSurface::TriangleNZ(int triangle) const { return FaceNormal(triangle)[2]; }

bool TSurface::TrianglesValid() const {
    // Tested before the conversions below, which would turn a negative count into a huge one.
    if (no_verts < 0 || no_tris < 0) return false;
    const std::size_t n = no_verts;
    const std::size_t corners = 3 * static_cast<std::size_t>(no_tris);
    // The length is settled first, so the loop cannot read past the array.
    if (tris.size() < corners) return false;
    // Only the counted triangles are checked; spare entries beyond them may hold anything. With no
    // triangles the surface is valid.
    for (std::size_t i = 0; i < corners; ++i) {
        if (tris[i] >= n) return false;
    }
    return true;
}

bool TSurface::Drawable() const {
    if (!TrianglesValid()) return false;
    const std::size_t n = no_verts;
    // Longer arrays are normal, since they include spare capacity; only a short one would let a
    // draw read past its end. An empty surface passes.
    if (vert_coords.size() < 3 * n || vert_norm.size() < 3 * n || vert_col.size() < 4 * n) return false;
    return vert_tex_coords0.size() >= 2 * n && vert_tex_coords1.size() >= 2 * n;
}
