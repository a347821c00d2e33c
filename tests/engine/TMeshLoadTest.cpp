/*
 * Checks what comes back when a model file is missing, empty or named ".3ds", and how mesh data is
 * baked, collapsed and merged. The loading tests tell "not found" from "found but empty" by the
 * result: a missing file gives a cube, a header-only file gives null. The baking tests build small
 * meshes in memory with positions chosen so that each transform on the way leaves its own mark in
 * the vertices. Entities land in one global list, which some tests count exactly, so the world is
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"
#include "tests/support/DebugLines.h"
#include "tests/support/TempAppFolder.h"

namespace {

class MeshLoad : public ::testing::Test {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }

    // A model file of nothing but its header: the reader makes no entity of it.
    static void Touch(const std::filesystem::path& path) {
        // A bare name such as "empty.b3d" has no folder part, so there is no directory to create
        // for it.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        // The length is given because the literal holds zero bytes, at which a C string would end:
        // 4 letters and 8 more bytes make 12. The temporary stream closes at the end of the
        // statement, so the file is complete before a loader opens it.
        std::ofstream(path, std::ios::binary).write("BB3D\0\0\0\0\1\0\0\0", 12);
    }

    // A surface of one vertex at (x, y, z) with the given brush.
    static TSurface* Point(TMesh* mesh, const std::shared_ptr<TBrush>& brush, float x, float y, float z) {
        TSurface* s = mesh->CreateSurface(brush);
        s->AddVertex(x, y, z, 0, 0, 0);
        // Vertex 0 exists only after the line before. Its normal has length 1, so a scale baked
        // into it can be read off directly.
        s->VertexNormal(0, 0, 0, 1);
        return s;
    }

    testsupport::TempAppFolder folder;
};

TEST_F(MeshLoad, AMissingFileGivesACubeAtTheRoot) {
    TPivot* parent = CreatePivot(nullptr);
    testsupport::DebugLines lines;
    TMesh* mesh = LoadAnimMesh("no such model.b3d", parent);
    EXPECT_EQ(lines.All(),
              std::vector<std::string>{"LoadAnimMesh: cannot find 'no such model.b3d', a cube instead"});
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetParent(), nullptr);
    EXPECT_EQ(parent->CountChildren(), 0);
    EXPECT_EQ(CountSurfaces(mesh), 1);
    // Six faces with 4 corners of their own give 24 vertices, and two triangles per face give 12.
    EXPECT_EQ(mesh->CountVertices(), 24);
    EXPECT_EQ(mesh->CountTriangles(), 12);
}

TEST_F(MeshLoad, LoadMeshOfAMissingFileGivesACubeShapedMeshUnderTheParent) {
    TPivot* parent = CreatePivot(nullptr);
    PositionEntity(parent, 0, 5, 0, 0);
    TMesh* mesh = LoadMesh("no such model.b3d", parent);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->EntityClass(), "Mesh");
    EXPECT_EQ(mesh->GetParent(), parent);
    EXPECT_EQ(mesh->CountChildren(), 0);
    // The 1 asks for the world position, so the parent's height of 5 shows through.
    EXPECT_FLOAT_EQ(EntityY(mesh, 1), 5);
    ASSERT_EQ(CountSurfaces(mesh), 1);
    TSurface* s = GetSurface(mesh, 1);
    EXPECT_EQ(s->CountVertices(), 24);
    EXPECT_EQ(s->CountTriangles(), 12);
    // Position and normal of vertex 4 both point to +z; a flattening that flipped the sign of z in
    // either would fail here.
    EXPECT_EQ(s->VertexZ(4), 1.0f);
    EXPECT_EQ(s->VertexNZ(4), 1.0f);
    EXPECT_EQ(s->VertexU(0, 1), 0.0f);
    EXPECT_EQ(s->VertexV(0, 1), 1.0f);
    EXPECT_EQ(s->TriangleVertex(2, 0), 6);
    EXPECT_EQ(MeshWidth(mesh), 2);
    // The loaded cube was freed: only the parent and the new mesh are left.
    EXPECT_EQ(TEntity::entity_list.size(), 2u);
}

TEST_F(MeshLoad, AFileTheReaderGivesNothingForLoadsNoMesh) {
    Touch("empty.b3d");
    TPivot* parent = CreatePivot(nullptr);
    EXPECT_EQ(LoadAnimMesh("empty.b3d", parent), nullptr);
    EXPECT_EQ(LoadMesh("empty.b3d", parent), nullptr);
    // Only the parent is left, so neither failed load leaves an entity behind in the list.
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_EQ(parent->CountChildren(), 0);
}

TEST_F(MeshLoad, A3dsNameIsReadAsB3d) {
    // The reader gives none for these files, while a name that is not found gives a cube.
    Touch("robot.b3d");
    // This file is found only under its unchanged name. Were the inner ".3ds" replaced, the loader
    // would look for "x.b3d.b3d", miss it and return a cube.
    Touch("x.3ds.b3d");
    // The folder itself is called "a.b3d". "a.3ds/b.3ds" reaches this file only if both parts are
    // replaced; with just one replaced the result would be a cube and not null.
    Touch("a.b3d/b.b3d");
    EXPECT_EQ(LoadAnimMesh("robot.3ds", nullptr), nullptr);
    EXPECT_EQ(LoadAnimMesh("a.3ds/b.3ds", nullptr), nullptr);  // every ".3ds" is replaced
    EXPECT_EQ(LoadAnimMesh("x.3ds.b3d", nullptr), nullptr);    // not at the end: unchanged
    // Non-null means the cube for a missing file: the name was not turned into "robot.b3d", which
    // does exist.
    EXPECT_NE(LoadAnimMesh("robot.3DS", nullptr), nullptr);    // the case must match
    EXPECT_NE(LoadAnimMesh("robot.3ds.x", nullptr), nullptr);
}

TEST_F(MeshLoad, CollapseBakesEveryMeshOfTheHierarchyDepthFirst) {
    auto red = TBrush::CreateBrush(255, 0, 0);
    auto blue = TBrush::CreateBrush(0, 0, 255);
    TMesh* root = CreateMesh(nullptr);
    PositionEntity(root, 1, 0, 0, 0);
    Point(root, red, 0, 0, 0);
    TPivot* pivot = CreatePivot(root);
    PositionEntity(pivot, 0, 1, 0, 0);
    // Offsets add up along the chain: x 1 from the root, y 1 from the pivot and z 1 from this mesh
    // put its vertices at (1, 1, 1).
    TMesh* deep = CreateMesh(pivot);
    PositionEntity(deep, 0, 0, 1, 0);
    Point(deep, red, 0, 0, 0);
    Point(deep, blue, 0, 0, 0);
    TMesh* side = CreateMesh(root);
    Point(side, nullptr, 0, 0, -1);

    // The root's own position is baked in as well. The pivot adds no surface, yet its transform
    // counts for the mesh below it.
    TMesh* flat = root->CollapseAnimMesh(nullptr);
    ASSERT_EQ(flat->CountSurfaces(), 3);
    TSurface* s1 = flat->GetSurface(1);  // root's red, with the deep mesh's red merged in
    TSurface* s2 = flat->GetSurface(2);  // the deep mesh's blue
    TSurface* s3 = flat->GetSurface(3);  // the side mesh's default brush
    ASSERT_EQ(s1->CountVertices(), 2);
    EXPECT_FLOAT_EQ(s1->VertexX(0), 1);
    EXPECT_FLOAT_EQ(s1->VertexX(1), 1);
    EXPECT_FLOAT_EQ(s1->VertexY(1), 1);
    EXPECT_FLOAT_EQ(s1->VertexZ(1), 1);
    EXPECT_EQ(TBrush::CompareBrushes(s1->brush, red), 1);
    // Equal in content but another object: the collapsed surface holds its own brush.
    EXPECT_NE(s1->brush, red);
    EXPECT_EQ(TBrush::CompareBrushes(s2->brush, blue), 1);
    EXPECT_FLOAT_EQ(s2->VertexZ(0), 1);
    EXPECT_FLOAT_EQ(s3->VertexX(0), 1);
    EXPECT_FLOAT_EQ(s3->VertexZ(0), -1);
    EXPECT_EQ(flat->GetParent(), nullptr);
    EXPECT_EQ(flat->EntityClass(), "");
    delete flat;  // a collapse made without a destination is nobody's entity yet
}

TEST_F(MeshLoad, TransformMeshBakesTranslationScaleAndTheNormalsThreeByThree) {
    TPivot* frame = CreatePivot(nullptr);
    PositionEntity(frame, 1, 2, 3, 0);
    ScaleEntity(frame, 2, 2, 2, 0);
    TMesh* mesh = CreateMesh(nullptr);
    Point(mesh, nullptr, 1, 1, 1);
    // Both marks are cleared first, so that the checks at the end can show TransformMesh leaves
    // them alone.
    mesh->GetSurface(1)->reset_vbo = 0;
    mesh->reset_bounds = 0;
    mesh->TransformMesh(frame->mat);
    TSurface* s = mesh->GetSurface(1);
    // Scale comes before translation: 1 * 2 + 1 = 3, then 2 + 2 = 4 and 2 + 3 = 5.
    EXPECT_FLOAT_EQ(s->VertexX(0), 3);
    EXPECT_FLOAT_EQ(s->VertexY(0), 4);
    EXPECT_FLOAT_EQ(s->VertexZ(0), 5);
    EXPECT_FLOAT_EQ(s->VertexNX(0), 0);
    EXPECT_FLOAT_EQ(s->VertexNZ(0), 2);  // not normalised
    EXPECT_EQ(s->reset_vbo, 0);
    EXPECT_EQ(mesh->reset_bounds, 0);
}

TEST_F(MeshLoad, AddMeshMergesIntoTheDestinationsEarlierSurfaces) {
    auto green = TBrush::CreateBrush(0, 255, 0);
    TMesh* source = CreateMesh(nullptr);
    // Both surfaces have equal brushes and the same layout; x = i tells which of them a merged
    // vertex came from.
    for (int i = 0; i < 2; ++i) {
        TSurface* s = source->CreateSurface(green);
        s->AddVertex(i, 0, 0, 0, 0, 0);
        s->AddVertex(i, 1, 0, 0, 0, 0);
        s->VertexColor(1, 10, 20, 30, 0.5f);
        s->VertexTexCoords(1, 0.25f, 0.75f, 0, 1);
        s->AddTriangle(0, 1, 1);
    }
    TMesh* destination = CreateMesh(nullptr);
    TSurface* d = destination->CreateSurface(green);
    d->AddVertex(9, 9, 9, 0, 0, 0);
    d->AddVertex(8, 8, 8, 0, 0, 0);
    // Cleared by hand, so that the marks checked below can come only from AddMesh.
    d->reset_vbo = 0;
    destination->reset_bounds = 0;
    destination->col_tree->reset_col_tree = 0;

    source->AddMesh(destination);
    ASSERT_EQ(destination->CountSurfaces(), 1);
    // The 2 vertices already there and 2 from each source surface make 6. Source index n of the
    // first surface becomes n + 2, of the second n + 4.
    ASSERT_EQ(d->CountVertices(), 6);
    ASSERT_EQ(d->CountTriangles(), 2);
    EXPECT_EQ(d->TriangleVertex(0, 0), 2);
    EXPECT_EQ(d->TriangleVertex(0, 1), 3);
    EXPECT_EQ(d->TriangleVertex(1, 0), 4);  // offset past the first source surface too
    EXPECT_EQ(d->TriangleVertex(1, 2), 5);
    EXPECT_FLOAT_EQ(d->VertexX(4), 1);
    // Vertex 5 is vertex 1 of the second source surface (4 + 1), the one given a colour and a
    // second set of texture coordinates.
    EXPECT_FLOAT_EQ(d->VertexGreen(5), 20);
    EXPECT_FLOAT_EQ(d->VertexAlpha(5), 0.5f);
    EXPECT_FLOAT_EQ(d->VertexV(5, 1), 0.75f);
    EXPECT_EQ(d->reset_vbo, TSurface::dirtyAll);
    EXPECT_EQ(destination->reset_bounds, 1);
    EXPECT_EQ(destination->col_tree->reset_col_tree, 1);
}

TEST_F(MeshLoad, SurfacesAddedInOneCallAreNoMergeCandidates) {
    // Two equal brushes of one node, nothing to match in the destination: they stay two surfaces.
    auto green = TBrush::CreateBrush(0, 255, 0);
    TMesh* source = CreateMesh(nullptr);
    Point(source, green, 1, 0, 0);
    Point(source, green, 2, 0, 0);
    TMesh* destination = CreateMesh(nullptr);
    source->AddMesh(destination);
    ASSERT_EQ(destination->CountSurfaces(), 2);
    EXPECT_EQ(destination->GetSurface(1)->CountVertices(), 1);
    EXPECT_FLOAT_EQ(destination->GetSurface(2)->VertexX(0), 2);
}

TEST_F(MeshLoad, AddMeshGivesANewSurfaceACopyOfTheSourceBrush) {
    TMesh* source = CreateMesh(nullptr);
    TSurface* s = source->CreateSurface(TBrush::CreateBrush(0, 0, 255));
    TMesh* destination = CreateMesh(nullptr);
    // The default brush does not match the blue one, so AddMesh has to add a surface instead of
    // merging.
    destination->CreateSurface(nullptr);
    source->AddMesh(destination);
    ASSERT_EQ(destination->CountSurfaces(), 2);
    TSurface* added = destination->GetSurface(2);
    EXPECT_NE(added->brush, s->brush);
    EXPECT_EQ(TBrush::CompareBrushes(added->brush, s->brush), 1);
    // Recolouring the source afterwards must not reach the added surface, whose red stays 0.
    s->brush->BrushColor(255, 255, 255);
    EXPECT_EQ(added->brush->red, 0.0f);
}

}  // namespace
