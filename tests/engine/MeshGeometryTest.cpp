// The in-place geometry operations, checked on the stored arrays (z negated, corners reversed).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TGlobal.h"
#include "engine/TMatrix.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"

namespace {

using Floats = std::vector<float>;
using Corners = std::vector<int>;

// One triangle at interface (0, 0, 0), (0, 2, 0), (4, 0, 2), every normal (1, 1, 1), red.
const Floats storedCoords = {0, 0, 0, 0, 2, 0, 4, 0, -2};
// The interface normal (1, 1, 1) with its z negated, once per vertex. The third vertex's interface
// z of 2 stands as -2 in storedCoords for the same reason.
const Floats storedNorms = {1, 1, -1, 1, 1, -1, 1, 1, -1};
// AddTriangle(0, 1, 2) is stored with its corners reversed, so a raw read gives 2, 1, 0.
const Corners storedTris = {2, 1, 0};

// Writes through the interface, so the values pass the z negation and the corner reversal on their
// way into the arrays. The surface must be empty: normals and corners address vertices 0 to 2 by
// fixed numbers and would land on older vertices otherwise.
void Fill(TSurface* s) {
    s->AddVertex(0, 0, 0, 0, 0, 0);
    s->AddVertex(0, 2, 0, 0, 0, 0);
    s->AddVertex(4, 0, 2, 0, 0, 0);
    for (int v = 0; v < 3; ++v) s->VertexNormal(v, 1, 1, 1);
    s->AddTriangle(0, 1, 2);
}

// Reads the raw array instead of the accessors, so a wrong sign in storage can't be hidden by an
// accessor turning it back. The cut at 3 * no_verts keeps out whatever the array holds beyond the
// counted vertices.
Floats Coords(const TSurface* s) {
    return Floats(s->vert_coords.begin(), s->vert_coords.begin() + 3 * s->no_verts);
}
Floats Norms(const TSurface* s) {
    return Floats(s->vert_norm.begin(), s->vert_norm.begin() + 3 * s->no_verts);
}
Corners Tris(const TSurface* s) { return Corners(s->tris.begin(), s->tris.begin() + 3 * s->no_tris); }

void ExpectFloats(const Floats& got, const Floats& want, const std::string& what) {
    // A fatal check, because the loop below indexes `got` by the size of `want`. It leaves only
    // this helper; the calling test goes on with its other checks.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " [" << i << "]";
}

// One row of the table: the call to make and the complete state expected afterwards, so a row also
// pins down what the operation must leave alone. The name becomes part of the test's name and
// therefore has to be unique and made of letters, digits or underscores.
struct Operation {
    std::string name;
    std::function<void(TMesh*)> apply;
    Floats coords, norms;  // stored, after
    Corners tris;
    float red;         // surface brush red after, 0..1
    int vbo;           // reset_vbo of the changed surface, from 0
    int bounds, tree;  // reset_bounds and reset_col_tree, from 0
    bool wholeList;    // reaches surfaces beyond the mesh's own count
};

// The face normal (4, 0, 8) has length sqrt(80) = 4 * root5, which makes the unit normal (1 /
// root5, 0, 2 / root5). It has to stand above `operations`, since globals of one source file are
// initialised in the order of their definitions.
const float root5 = std::sqrt(5.0f);

// Takes a point p to 2p + (1, 2, 3): the scale, applied last to the matrix, acts first on the
// point. The stored corner (4, 0, -2) becomes (9, 2, -1); with the two calls swapped the
// translation would be doubled as well.
TMatrix Shifted() {
    TMatrix m;
    m.LoadIdentity();
    m.Translate(1, 2, 3);
    m.Scale(2, 2, 2);
    return m;
}

// Expected values are in stored form. FitMesh, for example, maps extents 4, 2, 2 onto 2, 4, 1, so
// its scales are 0.5, 2, 0.5: interface corner (4, 0, 2) goes to (12, 20, 31), stored with z -31,
// and the normals are divided by the scales to (2, 0.5, -2). A yaw of 90 takes (x, z) to (-z, x).
// TransformMesh is the exception in two ways: its matrix acts directly on stored values, without a
// z negation, and it raises none of the flags.
const std::vector<Operation> operations = {
    {"FlipMesh",
     [](TMesh* m) { FlipMesh(m); },
     storedCoords,
     {-1, -1, 1, -1, -1, 1, -1, -1, 1},
     {0, 1, 2},
     1,
     TSurface::dirtyNormals | TSurface::dirtyTriangles,
     0,
     1,
     true},
    {"PaintMesh", [](TMesh* m) { PaintMesh(m, TBrush::CreateBrush(0, 255, 0)); }, storedCoords, storedNorms,
     storedTris, 0, 0, 0, 0, true},
    {"FitMesh",
     [](TMesh* m) { FitMesh(m, 10, 20, 30, 2, 4, 1, 0); },
     {10, 20, -30, 10, 24, -30, 12, 20, -31},
     {2, 0.5f, -2, 2, 0.5f, -2, 2, 0.5f, -2},
     storedTris,
     1,
     TSurface::dirtyPositions | TSurface::dirtyNormals,
     1,
     1,
     false},
    {"ScaleMesh",
     [](TMesh* m) { ScaleMesh(m, 2, 3, -1); },
     {0, 0, 0, 0, 6, 0, 8, 0, 2},
     storedNorms,
     storedTris,
     1,
     TSurface::dirtyPositions,
     1,
     1,
     false},
    {"RotateMesh",
     [](TMesh* m) { RotateMesh(m, 0, 90, 0); },
     {0, 0, 0, 0, 2, 0, -2, 0, -4},
     {-1, 1, -1, -1, 1, -1, -1, 1, -1},
     storedTris,
     1,
     TSurface::dirtyPositions | TSurface::dirtyNormals,
     1,
     1,
     false},
    {"PositionMesh",
     [](TMesh* m) { PositionMesh(m, 1, 2, 3); },
     {1, 2, -3, 1, 4, -3, 5, 2, -5},
     storedNorms,
     storedTris,
     1,
     TSurface::dirtyPositions,
     1,
     1,
     false},
    // Face normal of the stored corners: (stored v1 - v2) x (v0 - v1) = (4, 0, 8).
    {"UpdateNormals",
     [](TMesh* m) { UpdateNormals(m); },
     storedCoords,
     {1 / root5, 0, 2 / root5, 1 / root5, 0, 2 / root5, 1 / root5, 0, 2 / root5},
     storedTris,
     1,
     TSurface::dirtyNormals,
     0,
     0,
     false},
    {"TransformMesh",
     [](TMesh* m) { m->TransformMesh(Shifted()); },
     {1, 2, 3, 1, 6, 3, 9, 2, -1},
     {2, 2, -2, 2, 2, -2, 2, 2, -2},
     storedTris,
     1,
     0,
     0,
     0,
     false},
};

class MeshGeometry : public ::testing::TestWithParam<Operation> {
  protected:
    // Runs after a failed ASSERT too, so entities left in the global lists don't reach the next
    // test.
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }
};

// The operation runs on an instance whose surface count is 1 while the shared list has grown a second
// surface since it was copied: only FlipMesh and PaintMesh reach that one.
TEST_P(MeshGeometry, ChangesTheStoredArraysAndMarksWhatItInvalidates) {
    const Operation& op = GetParam();
    TMesh* source = CreateMesh(nullptr);
    Fill(source->CreateSurface(TBrush::CreateBrush(255, 0, 0)));
    // The copy has to be taken between the two CreateSurface calls. It shares the surface list but
    // keeps its own count, so the later surface appears in its list while its count stays 1.
    TMesh* instance = dynamic_cast<TMesh*>(CopyEntity(source, nullptr));
    Fill(source->CreateSurface(TBrush::CreateBrush(255, 0, 0)));
    ASSERT_EQ(instance->CountSurfaces(), 1);
    // Settles the bounds so that reset_bounds starts at 0; rows that expect 0 afterwards depend on
    // it.
    instance->GetBounds();
    // Goes over the shared list, not the instance's count, so the second surface starts without
    // dirty flags as well. Filling the surfaces would otherwise leave bits that hide what the
    // operation itself sets.
    for (const auto& s : *instance->surf_list) s->reset_vbo = 0;
    instance->col_tree->reset_col_tree = 0;

    op.apply(instance);
    TSurface* first = instance->GetSurface(1);
    ExpectFloats(Coords(first), op.coords, "positions");
    ExpectFloats(Norms(first), op.norms, "normals");
    EXPECT_EQ(Tris(first), op.tris);
    EXPECT_EQ(first->brush->red, op.red);
    EXPECT_EQ(first->reset_vbo, op.vbo);
    EXPECT_EQ(instance->reset_bounds, op.bounds);
    EXPECT_EQ(instance->col_tree->reset_col_tree, op.tree);

    // Surface numbers start at 1. This one lies past the instance's count and is reached through
    // the shared list.
    TSurface* beyond = instance->GetSurface(2);
    // Both surfaces were filled alike, so an operation that covers the whole list must leave them
    // alike; their exact values were already checked on the first.
    if (op.wholeList) {
        EXPECT_EQ(Tris(beyond), Tris(first));
        EXPECT_EQ(Norms(beyond), Norms(first));
        EXPECT_EQ(beyond->brush->red, first->brush->red);
    } else {
        // An operation bounded by the count must leave this surface exactly as Fill stored it,
        // with no flag raised.
        EXPECT_EQ(Coords(beyond), storedCoords);
        EXPECT_EQ(Norms(beyond), storedNorms);
        EXPECT_EQ(beyond->reset_vbo, 0);
    }
}

// The generator replaces the numeric suffix by the row's name, so a failure names the operation.
INSTANTIATE_TEST_SUITE_P(Operations, MeshGeometry, ::testing::ValuesIn(operations),
                         [](const auto& info) { return info.param.name; });

// For cases that don't fit the table: repeated calls, special shapes and null arguments. Most of
// them read results back through the interface, where z has the sign the caller gave.
class MeshOperation : public ::testing::Test {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }

    // A mesh of one surface holding the fixture triangle.
    TMesh* Triangle() {
        TMesh* mesh = CreateMesh(nullptr);
        Fill(mesh->CreateSurface(nullptr));
        return mesh;
    }

    // A mesh of one surface with one vertex at each interface position, its normal (1, 1, 1).
    TMesh* Points(std::initializer_list<std::array<float, 3>> points) {
        TMesh* mesh = CreateMesh(nullptr);
        TSurface* s = mesh->CreateSurface(nullptr);
        // AddVertex returns the new vertex's index, which goes straight into VertexNormal. No
        // triangle is made: moving, turning and fitting work on vertices alone.
        for (const auto& p : points) s->VertexNormal(s->AddVertex(p[0], p[1], p[2], 0, 0, 0), 1, 1, 1);
        return mesh;
    }

    // Interface values, unlike Coords: a vertex stored with z -2 reads as 2 here.
    static std::array<float, 3> At(TSurface* s, int v) {
        return {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
    }
    static std::array<float, 3> NormalAt(TSurface* s, int v) {
        return {s->VertexNX(v), s->VertexNY(v), s->VertexNZ(v)};
    }
};

void ExpectPoint(const std::array<float, 3>& got, const std::array<float, 3>& want) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-5f) << "axis " << k;
}

// Flipping negates normals and swaps corners, and both undo themselves without rounding, so the
// comparison can be exact.
TEST_F(MeshOperation, FlipTwiceRestoresTrianglesAndNormals) {
    TMesh* mesh = Triangle();
    FlipMesh(mesh);
    FlipMesh(mesh);
    EXPECT_EQ(Tris(mesh->GetSurface(1)), storedTris);
    EXPECT_EQ(Norms(mesh->GetSurface(1)), storedNorms);
}

TEST_F(MeshOperation, RotateTurnsLikeAnEntityOfTheSameAngles) {
    struct Row {
        float pitch, yaw, roll;
        std::array<float, 3> moved;
    };
    for (const Row& row : {Row{0, 90, 0, {-1, 0, 0}}, Row{90, 0, 0, {0, -1, 0}}, Row{0, 0, 90, {0, 0, 1}}}) {
        // A fresh mesh for each row, since RotateMesh changes the vertices in place and the angles
        // would add up.
        TMesh* mesh = Points({{0, 0, 1}});
        RotateMesh(mesh, row.pitch, row.yaw, row.roll);
        ExpectPoint(At(mesh->GetSurface(1), 0), row.moved);
        // The entity turned the same way puts the same local point in the same world place.
        TMesh* turned = CreateMesh(nullptr);
        RotateEntity(turned, row.pitch, row.yaw, row.roll, 0);
        // From the entity's space to the world, as the target is null. The result is kept globally
        // and read through TFormedX, TFormedY and TFormedZ, so no other transform may come
        // between.
        TFormPoint(0, 0, 1, turned, nullptr);
        ExpectPoint({TFormedX(), TFormedY(), TFormedZ()}, row.moved);
    }
}

// Mirroring one axis while keeping the corner order turns the triangle's facing around. ScaleMesh
// leaves that to the caller, who can follow it with FlipMesh.
TEST_F(MeshOperation, ScaleMirrorsButLeavesNormalsAndWindingAlone) {
    TMesh* mesh = Triangle();
    ScaleMesh(mesh, 1, 1, -1);
    TSurface* s = mesh->GetSurface(1);
    ExpectPoint(At(s, 2), {4, 0, -2});
    EXPECT_EQ(Norms(s), storedNorms);
    EXPECT_EQ(Tris(s), storedTris);
}

TEST_F(MeshOperation, PositionMovesEveryInterfaceZ) {
    TMesh* mesh = Triangle();
    PositionMesh(mesh, 0, 0, 1);
    TSurface* s = mesh->GetSurface(1);
    // Interface z goes from 0, 0, 2 to 1, 1, 3. As storage is negated, this holds only if the
    // offset is negated too.
    for (int v = 0; v < 3; ++v) EXPECT_FLOAT_EQ(s->VertexZ(v), (v == 2 ? 2.0f : 0.0f) + 1);
}

// The lowest vertex lands on the box's lower face, the highest on its upper face; the normals are scaled
// by the inverse. Where the fit would divide by zero, the axis stays as it was and nothing turns to NaN.
TEST_F(MeshOperation, FitMapsTheBoundsOntoTheBox) {
    using Point = std::array<float, 3>;
    // `box` holds x, y, z, width, height, depth in FitMesh's argument order. `first` and `last`
    // are vertices 0 and 1 after the fit, and `firstNormal` belongs to vertex 0.
    struct Row {
        std::string what;
        std::initializer_list<Point> points;
        float box[6];
        int uniform;
        Point first, last, firstNormal;
    };
    // A uniform fit takes the smallest usable scale and centres the rest. Extents 2, 1, 1 in a box
    // of 4 allow 2, 4, 4, so 2 is used: y and z become 2 long and run from 1 to 3, and the normals
    // are halved. A flat axis differs by mode: the first row moves y to the box's lower face and
    // zeroes that normal component, while "flat in z, uniform" keeps z at 7 and its normal at 1.
    const Row rows[] = {
        {"flat in y", {{0, 5, 0}, {2, 5, 1}}, {0, 0, 0, 4, 4, 4}, 0, {0, 0, 0}, {4, 0, 4}, {0.5f, 0, 0.25f}},
        {"uniform, extents 2, 1, 1",
         {{-1, 0, 0}, {1, 1, 1}},
         {0, 0, 0, 4, 4, 4},
         1,
         {0, 1, 1},
         {4, 3, 3},
         {0.5f, 0.5f, 0.5f}},
        {"zero width", {{3, 0, 0}, {5, 2, 2}}, {0, 0, 0, 0, 4, 4}, 0, {3, 0, 0}, {5, 4, 4}, {1, 0.5f, 0.5f}},
        {"zero width, uniform",
         {{3, 0, 0}, {5, 2, 1}},
         {0, 0, 0, 0, 4, 4},
         1,
         {3, 0, 1},
         {5, 4, 3},
         {1, 0.5f, 0.5f}},
        {"flat in z, uniform",
         {{0, 0, 7}, {2, 1, 7}},
         {0, 0, 0, 4, 4, 4},
         1,
         {0, 1, 7},
         {4, 3, 7},
         {0.5f, 0.5f, 1}},
        {"a single point, uniform",
         {{1, 2, 3}, {1, 2, 3}},
         {0, 0, 0, 4, 4, 4},
         1,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TMesh* mesh = Points(row.points);
        FitMesh(mesh, row.box[0], row.box[1], row.box[2], row.box[3], row.box[4], row.box[5], row.uniform);
        TSurface* s = mesh->GetSurface(1);
        ExpectPoint(At(s, 0), row.first);
        ExpectPoint(At(s, 1), row.last);
        ExpectPoint(NormalAt(s, 0), row.firstNormal);
        // Covers the second vertex's normal as well, which has no expected value in the table.
        for (float f : Coords(s)) EXPECT_TRUE(std::isfinite(f));
        for (float f : Norms(s)) EXPECT_TRUE(std::isfinite(f));
    }
}

TEST_F(MeshOperation, SmoothingACubeOfOneSurfaceJoinsTheCorners) {
    TMesh* cube = CreateCube(nullptr);
    UpdateNormals(cube);
    TSurface* s = cube->GetSurface(1);
    // Corner (-1, -1, -1): two triangles of the z = -1 face, one of y = -1, one of x = -1.
    const float l = std::sqrt(6.0f);
    // The three vertices are separate entries at one position. Their face normals add up to (-1,
    // -1, -2), of length sqrt(6), so smoothing goes by position within the surface and not by
    // vertex number.
    for (int v : {0, 12, 20}) ExpectPoint(NormalAt(s, v), {-1 / l, -1 / l, -2 / l});
}

// Rebuilds the cube with one surface per face. Corners of neighbouring faces still coincide, but
// now belong to different surfaces, and smoothing must not join them.
TEST_F(MeshOperation, SmoothingACubeOfSixSurfacesKeepsHardEdges) {
    TSurface* cube = CreateCube(nullptr)->GetSurface(1);
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* faces[6];
    for (TSurface*& f : faces) f = mesh->CreateSurface(nullptr);
    for (int t = 0; t < 12; ++t) {
        // The cube lists its triangles in pairs per face, so triangles 2k and 2k + 1 go to surface
        // k.
        TSurface* face = faces[t / 2];
        int corner[3];
        for (int k = 0; k < 3; ++k) {
            const int v = cube->TriangleVertex(t, k);
            // Three new vertices per triangle, even where the pair shares a corner. A face thus
            // holds six, and its second triangle starts at vertex 3.
            corner[k] = face->AddVertex(cube->VertexX(v), cube->VertexY(v), cube->VertexZ(v), 0, 0, 0);
        }
        face->AddTriangle(corner[0], corner[1], corner[2]);
    }
    UpdateNormals(mesh);
    for (int t = 0; t < 12; ++t) {
        TSurface* face = faces[t / 2];
        const int v = 3 * (t % 2);
        // The triangle normal is divided by its length before the comparison, because vertex
        // normals are unit length.
        const float l = std::sqrt(face->TriangleNX(t % 2) * face->TriangleNX(t % 2) +
                                  face->TriangleNY(t % 2) * face->TriangleNY(t % 2) +
                                  face->TriangleNZ(t % 2) * face->TriangleNZ(t % 2));
        // Everything joined inside one face is coplanar, so the result must equal the face normal.
        // Joining across surfaces would tilt it.
        ExpectPoint(NormalAt(face, v),
                    {face->TriangleNX(t % 2) / l, face->TriangleNY(t % 2) / l, face->TriangleNZ(t % 2) / l});
    }
}

TEST_F(MeshOperation, AFixedCullRadiusSurvivesScaling) {
    TMesh* cube = CreateCube(nullptr);
    MeshCullRadius(cube, 5);
    ScaleMesh(cube, 10, 10, 10);
    // The cube is 2 wide, hence 20. Asking for the width first brings the bounds up to date, which
    // must not replace the fixed radius.
    EXPECT_EQ(MeshWidth(cube), 20);
    // A radius set by hand is kept negated; the sign tells it from a computed one.
    EXPECT_EQ(cube->cull_radius, -5);
}

TEST_F(MeshOperation, CommandsWithNoMeshDoNothing) {
    EXPECT_EQ(FlipMesh(nullptr), 0);
    EXPECT_EQ(PaintMesh(nullptr, TBrush::CreateBrush(1, 2, 3)), 0);
    // PaintMesh needs both arguments, so a valid mesh with a null brush is refused too.
    EXPECT_EQ(PaintMesh(Triangle(), nullptr), 0);
    EXPECT_EQ(FitMesh(nullptr, 0, 0, 0, 1, 1, 1, 1), 0);
    EXPECT_EQ(ScaleMesh(nullptr, 1, 1, 1), 0);
    EXPECT_EQ(RotateMesh(nullptr, 1, 1, 1), 0);
    EXPECT_EQ(PositionMesh(nullptr, 1, 1, 1), 0);
    EXPECT_EQ(UpdateNormals(nullptr), 0);
}

}  // namespace
