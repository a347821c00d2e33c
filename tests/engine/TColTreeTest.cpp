// The mesh's tree holder: what it reads of the surfaces, when it rebuilds, and meshes beyond the reach of
// 16-bit corner numbers.
#include <gtest/gtest.h>

#include "engine/TColTree.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/collision/Collision.h"
#include "engine/collision/MeshCollider.h"
#include "tests/engine/SceneTest.h"

namespace {

class ColTree : public SceneTest {
  protected:
    static const MeshCollider& Built(TMesh* mesh) {
        mesh->col_tree->TreeCheck(mesh);
        return *mesh->col_tree->c_col_tree;
    }

    // A surface of `verts` vertices on the x axis with triangles naming the given corners.
    static TSurface* Strip(TMesh* mesh, int verts, std::initializer_list<std::array<int, 3>> tris) {
        TSurface* surface = mesh->CreateSurface(nullptr);
        for (int v = 0; v < verts; ++v) surface->AddVertex(static_cast<float>(v), static_cast<float>(v % 2), 1, 0, 0, 0);
        for (const auto& t : tris) surface->AddTriangle(t[0], t[1], t[2]);
        return surface;
    }
};

}  // namespace

TEST_F(ColTree, TrianglesStandInTheOrderAddedAtInterfacePositions) {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    TSurface* surface = mesh->CreateSurface(nullptr);
    surface->AddVertex(0, 0, 5, 0, 0, 0);
    surface->AddVertex(1, 0, 5, 0, 0, 0);
    surface->AddVertex(0, 1, 5, 0, 0, 0);
    surface->AddTriangle(0, 1, 2);
    ASSERT_EQ(surface->tris[0], 2);  // stored reversed, z negated
    const MeshCollider& tree = Built(mesh);
    ASSERT_EQ(tree.triangles.size(), 1u);
    const auto& tri = tree.triangles[0];
    EXPECT_EQ(tri.verts[0], 0);
    EXPECT_EQ(tri.verts[1], 1);
    EXPECT_EQ(tri.verts[2], 2);
    EXPECT_EQ(tree.vertices[1].coords[0], 1);
    EXPECT_EQ(tree.vertices[1].coords[2], 5);
}

TEST_F(ColTree, LaterSurfacesAreOffsetAndNumberedFromOne) {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    Strip(mesh, 10, {{0, 1, 2}});
    mesh->CreateSurface(nullptr);  // empty: skipped, the offset does not move
    Strip(mesh, 20, {{0, 1, 2}, {3, 4, 5}});
    const MeshCollider& tree = Built(mesh);
    ASSERT_EQ(tree.triangles.size(), 3u);
    EXPECT_EQ(tree.vertices.size(), 30u);
    EXPECT_EQ(tree.triangles[1].surface, 3);
    EXPECT_EQ(tree.triangles[1].index, 0);
    EXPECT_EQ(tree.triangles[2].index, 1);
    EXPECT_EQ(tree.triangles[2].verts[0], 13);
}

TEST_F(ColTree, BuiltOnceRebuiltOnlyWhenAGeometryOperationAsksAndSharedByCopies) {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    TSurface* surface = Strip(mesh, 3, {{0, 1, 2}});
    const MeshCollider* first = &Built(mesh);
    surface->VertexCoords(0, 100, 100, 100);
    EXPECT_EQ(&Built(mesh), first);
    EXPECT_EQ(first->vertices[0].coords[0], 0);
    TMesh* copy = mesh->CopyEntity(nullptr);
    EXPECT_EQ(&Built(copy), first);
    mesh->CreateSurface(nullptr);
    EXPECT_EQ(mesh->col_tree->reset_col_tree, 1);
    EXPECT_EQ(Built(copy).vertices[0].coords[0], 100);
    EXPECT_EQ(mesh->col_tree->reset_col_tree, 0);
}

TEST_F(ColTree, CornerNumbersBeyondSixteenBitsOfSignAndOfOffsetStillWork) {
    // One surface of 40,000 vertices whose only triangle uses the last three; and a second surface whose
    // corners, offset by 60,000, pass 65,535.
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    TSurface* big = mesh->CreateSurface(nullptr);
    for (int v = 0; v < 39997; ++v) big->AddVertex(0, 0, 100, 0, 0, 0);
    big->AddVertex(-1, -1, 0, 0, 0, 0);
    big->AddVertex(-1, 1, 0, 0, 0, 0);
    big->AddVertex(1, 0, 0, 0, 0, 0);
    big->AddTriangle(39997, 39998, 39999);
    TSurface* filler = mesh->CreateSurface(nullptr);
    for (int v = 0; v < 20000; ++v) filler->AddVertex(0, 0, 100, 0, 0, 0);
    filler->AddTriangle(0, 1, 2);
    TSurface* far = mesh->CreateSurface(nullptr);
    far->AddVertex(4, -1, 0, 0, 0, 0);
    far->AddVertex(4, 1, 0, 0, 0, 0);
    far->AddVertex(6, 0, 0, 0, 0, 0);
    far->AddTriangle(0, 1, 2);
    far->AddTriangle(0, 1, 7);  // names a vertex the surface does not have: left out
    const MeshCollider& tree = Built(mesh);
    ASSERT_EQ(tree.triangles.size(), 3u);
    EXPECT_EQ(tree.triangles[2].verts[0], 60000);
    for (const float x : {0.0f, 5.0f}) {
        SCOPED_TRACE(x);
        Collision collision;
        ASSERT_TRUE(tree.collide(Line({x, 0, -5}, {0, 0, 10}), 0, Transform(), collision));
        EXPECT_FLOAT_EQ(collision.time, 0.5f);
        EXPECT_EQ(collision.surface, x == 0 ? 1 : 3);
    }
}
