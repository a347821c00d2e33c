/*
 * Compares the mesh made by CreateCube with fixed tables of its 24 vertices and 12 triangles.
 * There are four vertices for each of the six faces, because a corner needs a different normal on
 * each face it touches. The triangles name vertices by index, so the order of the vertex table
 * matters. Most values are read through the accessors, and the raw arrays only where the stored
 * form differs from them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <cmath>

#include "engine/TBrush.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"

namespace {

struct CubeVertex {
    float x, y, z, nx, ny, nz, u, v;
};

// The cube's vertices in order: position, normal, texture coordinates of both sets.
const CubeVertex cubeVertices[24] = {
    {-1, -1, -1, 0, 0, -1, 0, 1}, {-1, 1, -1, 0, 0, -1, 0, 0}, {1, 1, -1, 0, 0, -1, 1, 0},
    {1, -1, -1, 0, 0, -1, 1, 1},  {-1, -1, 1, 0, 0, 1, 1, 1},  {-1, 1, 1, 0, 0, 1, 1, 0},
    {1, 1, 1, 0, 0, 1, 0, 0},     {1, -1, 1, 0, 0, 1, 0, 1},   {-1, -1, 1, 0, -1, 0, 0, 1},
    {-1, 1, 1, 0, 1, 0, 0, 0},    {1, 1, 1, 0, 1, 0, 1, 0},    {1, -1, 1, 0, -1, 0, 1, 1},
    {-1, -1, -1, 0, -1, 0, 0, 0}, {-1, 1, -1, 0, 1, 0, 0, 1},  {1, 1, -1, 0, 1, 0, 1, 1},
    {1, -1, -1, 0, -1, 0, 1, 0},  {-1, -1, 1, -1, 0, 0, 0, 1}, {-1, 1, 1, -1, 0, 0, 0, 0},
    {1, 1, 1, 1, 0, 0, 1, 0},     {1, -1, 1, 1, 0, 0, 1, 1},   {-1, -1, -1, -1, 0, 0, 1, 1},
    {-1, 1, -1, -1, 0, 0, 1, 0},  {1, 1, -1, 1, 0, 0, 0, 0},   {1, -1, -1, 1, 0, 0, 0, 1},
};

struct CubeTriangle {
    int a, b, c;
    float nx, ny, nz;  // direction of the face it belongs to
};

const CubeTriangle cubeTriangles[12] = {
    {0, 1, 2, 0, 0, -1},   {0, 2, 3, 0, 0, -1},   {6, 5, 4, 0, 0, 1},     {7, 6, 4, 0, 0, 1},
    {14, 13, 9, 0, 1, 0},  {10, 14, 9, 0, 1, 0},  {8, 12, 15, 0, -1, 0},  {8, 15, 11, 0, -1, 0},
    {22, 18, 19, 1, 0, 0}, {23, 22, 19, 1, 0, 0}, {16, 17, 21, -1, 0, 0}, {16, 21, 20, -1, 0, 0},
};

class Cube : public ::testing::Test {
  protected:
    // The tests never delete what they create; a first argument of 1 frees the entities, so the
    // next test starts with an empty world.
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }
};

TEST_F(Cube, HasOneSurfaceWithTheTableVertices) {
    TMesh* cube = CreateCube(nullptr);
    EXPECT_EQ(cube->EntityClass(), "Mesh");
    ASSERT_EQ(CountSurfaces(cube), 1);
    // Surfaces are numbered from 1, while vertices, triangles and texture sets count from 0.
    TSurface* s = GetSurface(cube, 1);
    ASSERT_EQ(s->CountVertices(), 24);
    for (int v = 0; v < 24; ++v) {
        const CubeVertex& e = cubeVertices[v];
        EXPECT_EQ(s->VertexX(v), e.x) << "vertex " << v;
        EXPECT_EQ(s->VertexY(v), e.y) << "vertex " << v;
        EXPECT_EQ(s->VertexZ(v), e.z) << "vertex " << v;
        EXPECT_EQ(s->VertexNX(v), e.nx) << "vertex " << v;
        EXPECT_EQ(s->VertexNY(v), e.ny) << "vertex " << v;
        EXPECT_EQ(s->VertexNZ(v), e.nz) << "vertex " << v;
        for (int set = 0; set < 2; ++set) {
            EXPECT_EQ(s->VertexU(v, set), e.u) << "vertex " << v << " set " << set;
            EXPECT_EQ(s->VertexV(v, set), e.v) << "vertex " << v << " set " << set;
        }
        // Red is read on a scale of 0 to 255 but alpha on one of 0 to 1, so both values mean full
        // strength.
        EXPECT_EQ(s->VertexRed(v), 255.0f);
        EXPECT_EQ(s->VertexAlpha(v), 1.0f);
    }
    // Stored form: z negated.
    EXPECT_EQ(s->vert_coords[2], 1.0f);
    // Index 2 is the z part of vertex 0. Its position and its normal both have z = -1 in the table
    // and +1 in memory, because the accessors undo the sign.
    EXPECT_EQ(s->vert_norm[2], 1.0f);
}

TEST_F(Cube, TrianglesFollowTheTableAndFaceOutwards) {
    TMesh* cube = CreateCube(nullptr);
    TSurface* s = GetSurface(cube, 1);
    // Asserted before the loop, which would otherwise read triangles that do not exist.
    ASSERT_EQ(s->CountTriangles(), 12);
    for (int t = 0; t < 12; ++t) {
        const CubeTriangle& e = cubeTriangles[t];
        EXPECT_EQ(s->TriangleVertex(t, 0), e.a) << "triangle " << t;
        EXPECT_EQ(s->TriangleVertex(t, 1), e.b) << "triangle " << t;
        EXPECT_EQ(s->TriangleVertex(t, 2), e.c) << "triangle " << t;
        // Each face is 2 x 2, so each half has area 2 and the unnormalised normal length 4.
        EXPECT_EQ(s->TriangleNX(t), 4 * e.nx) << "triangle " << t;
        EXPECT_EQ(s->TriangleNY(t), 4 * e.ny) << "triangle " << t;
        EXPECT_EQ(s->TriangleNZ(t), 4 * e.nz) << "triangle " << t;
        // Stored reversed.
        EXPECT_EQ(s->tris[3 * t], e.c);
        // Triangle 0 is (0, 1, 2) in the table and 2, 1, 0 in memory. Negating z mirrors the shape
        // and flips its winding, and reversing the corners turns it back, so the two must be
        // changed together.
        EXPECT_EQ(s->tris[3 * t + 2], e.a);
    }
}

TEST_F(Cube, IsPlacedUnderItsParentWithADefaultBrush) {
    TPivot* parent = CreatePivot(nullptr);
    TMesh* cube = CreateCube(parent);
    EXPECT_EQ(cube->GetParent(), parent);
    // CompareBrushes gives 1 for a match, so the surface's brush must equal a newly made one.
    EXPECT_EQ(TBrush::CompareBrushes(GetSurface(cube, 1)->brush, std::make_shared<TBrush>()), 1);
    // The corners lie at -1 and 1 on each axis, which gives a size of 2.
    EXPECT_EQ(MeshWidth(cube), 2);
    EXPECT_EQ(MeshHeight(cube), 2);
    EXPECT_EQ(MeshDepth(cube), 2);
    // The radius reaches from the centre to a corner such as (1, 1, 1), the square root of 1 + 1 +
    // 1. A radius of 1 would touch the faces but leave the corners outside.
    EXPECT_FLOAT_EQ(cube->cull_radius, std::sqrt(3.0f));
}

}  // namespace
