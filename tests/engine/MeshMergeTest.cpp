// Appending meshes to meshes, and copying a mesh into a new one.
#include <gtest/gtest.h>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"

namespace {

// Builds strips of quads with predictable vertex and triangle numbers, merges or copies them, and
// checks where the geometry lands. Strip fills a new surface, AddMesh or CopyMesh does the work,
// and ExpectStrip confirms that the appended corners were shifted by the number of vertices
// already there. The cases cover a source that shares surfaces with its destination, brushes that
// match by value, and the vertex limit of a surface. Meshes are left to the world clearing after
// the test, which also runs when an assertion ends a test early.
class MeshMerge : public ::testing::Test {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }

    // A strip of `quads` quads along x on a new surface: 2 * quads + 2 vertices, 2 triangles per quad.
    static TSurface* Strip(TMesh* mesh, const std::shared_ptr<TBrush>& brush, int quads) {
        TSurface* s = mesh->CreateSurface(brush);
        for (int i = 0; i <= quads; ++i) {
            s->AddVertex(static_cast<float>(i), 0, 0, 0, 0, 0);
            s->AddVertex(static_cast<float>(i), 1, 0, 0, 0, 0);
        }
        for (int i = 0; i < quads; ++i) {
            // Vertex 2i is the lower and 2i + 1 the upper end of edge i, so quad 0 gives (0, 1, 3)
            // and (0, 3, 2). Corner 1 of the last quad's second triangle is the strip's highest
            // vertex.
            s->AddTriangle(2 * i, 2 * i + 1, 2 * i + 3);
            s->AddTriangle(2 * i, 2 * i + 3, 2 * i + 2);
        }
        return s;
    }

    // Every triangle of `s` from `first` on is the source strip's, its corners moved by `offset`.
    static void ExpectStrip(const TSurface* s, int first, int quads, int offset) {
        // `first` counts triangles and `offset` counts vertices: appending to a strip of 2 quads
        // means first 4 and offset 6. The check is fatal because the loop would otherwise read
        // triangles that don't exist.
        ASSERT_GE(s->CountTriangles(), first + 2 * quads);
        for (int i = 0; i < quads; ++i) {
            const int t = first + 2 * i;
            EXPECT_EQ(s->TriangleVertex(t, 0), offset + 2 * i) << "triangle " << t;
            EXPECT_EQ(s->TriangleVertex(t, 2), offset + 2 * i + 3) << "triangle " << t;
            EXPECT_EQ(s->TriangleVertex(t + 1, 1), offset + 2 * i + 3) << "triangle " << t + 1;
        }
    }
};

TEST_F(MeshMerge, AMeshAddedToItselfAppendsOneCopy) {
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* s = Strip(mesh, nullptr, 2);
    // Source and destination are one surface, so the counts have to be taken before appending; a
    // loop bounded by the growing count would go on copying its own output.
    AddMesh(mesh, mesh);
    ASSERT_EQ(mesh->CountSurfaces(), 1);
    EXPECT_EQ(s->CountVertices(), 12);
    EXPECT_EQ(s->CountTriangles(), 8);
    ExpectStrip(s, 0, 2, 0);
    ExpectStrip(s, 4, 2, 6);
    // Vertex 10 is vertex 4 of the appended copy (10 - 6), the lower end of edge 2, so x is 2.
    EXPECT_FLOAT_EQ(s->VertexX(10), 2);
}

TEST_F(MeshMerge, AMeshAddedToItsInstanceAppendsOneCopy) {
    TMesh* mesh = CreateMesh(nullptr);
    Strip(mesh, TBrush::CreateBrush(255, 0, 0), 1);
    Strip(mesh, TBrush::CreateBrush(0, 255, 0), 1);
    // The instance is another entity over the same surface list, so comparing mesh pointers
    // wouldn't reveal that source and destination coincide.
    auto* instance = dynamic_cast<TMesh*>(CopyEntity(mesh, nullptr));
    AddMesh(mesh, instance);
    // The two share their surfaces: each got its own geometry once more, and nothing new was made.
    ASSERT_EQ(mesh->surf_list->size(), 2u);
    for (TMesh* m : {mesh, instance}) {
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(m->GetSurface(n)->CountVertices(), 8);
            ExpectStrip(m->GetSurface(n), 2, 1, 4);
        }
    }
    // Has to be read before the MeshWidth call below, which brings the bounds up to date.
    EXPECT_EQ(instance->reset_bounds, 1);
    EXPECT_EQ(MeshWidth(instance), 1);
}

TEST_F(MeshMerge, EqualBrushesOfOneSourceShareTheFirstMatchingSurface) {
    auto red = TBrush::CreateBrush(255, 0, 0);
    TMesh* source = CreateMesh(nullptr);
    Strip(source, red, 1);
    Strip(source, TBrush::CreateBrush(0, 0, 255), 1);
    Strip(source, red, 2);
    TMesh* destination = CreateMesh(nullptr);
    // A separate brush object with the same colour as the source's blue: surfaces are matched by
    // comparing brushes, not by pointer.
    TSurface* blue = Strip(destination, TBrush::CreateBrush(0, 0, 255), 1);
    TSurface* redder = Strip(destination, red, 1);
    AddMesh(source, destination);
    ASSERT_EQ(destination->CountSurfaces(), 2);
    EXPECT_EQ(blue->CountVertices(), 8);
    ExpectStrip(blue, 2, 1, 4);
    // The destination's own 4 vertices, then 4 and 6 from the source's two red strips. The last
    // strip therefore starts at vertex 8 and, after two strips of 2 triangles, at triangle 4.
    ASSERT_EQ(redder->CountVertices(), 4 + 4 + 6);
    ExpectStrip(redder, 2, 1, 4);
    ExpectStrip(redder, 4, 2, 8);
}

// 16-bit corners: a merge that would pass 65,536 vertices goes to a new surface of the same brush.
TEST_F(MeshMerge, AMergePastTheVertexLimitStartsASecondSurface) {
    auto red = TBrush::CreateBrush(255, 0, 0);
    struct Row {
        int destinationQuads, sourceQuads;
        bool merged;
    };
    // 2q + 2 vertices per strip: 32,000 quads give 64,002, 766 give 1,534: 65,536 exactly.
    for (const Row& row : {Row{32000, 766, true}, Row{32000, 767, false}}) {
        SCOPED_TRACE(row.sourceQuads);
        TMesh* destination = CreateMesh(nullptr);
        TSurface* full = Strip(destination, red, row.destinationQuads);
        TMesh* source = CreateMesh(nullptr);
        Strip(source, red, row.sourceQuads);
        AddMesh(source, destination);
        const int fullVerts = 2 * row.destinationQuads + 2;
        if (row.merged) {
            ASSERT_EQ(destination->CountSurfaces(), 1);
            EXPECT_EQ(full->CountVertices(), 65536);
            ExpectStrip(full, 2 * row.destinationQuads, row.sourceQuads, fullVerts);
            // The last corner comes to 64,002 + 2 * 765 + 3 = 65,535, the largest value 16 bits
            // hold, so this also shows that it didn't wrap.
            EXPECT_EQ(full->TriangleVertex(full->CountTriangles() - 1, 1), 65535);
        } else {
            // A merge is all or nothing: the full surface keeps its old count, and the new one
            // numbers its corners from 0.
            ASSERT_EQ(destination->CountSurfaces(), 2);
            EXPECT_EQ(full->CountVertices(), fullVerts);
            TSurface* second = destination->GetSurface(2);
            EXPECT_EQ(TBrush::CompareBrushes(second->brush, red), 1);
            EXPECT_EQ(second->CountVertices(), 2 * row.sourceQuads + 2);
            EXPECT_EQ(second->CountTriangles(), 2 * row.sourceQuads);
            ExpectStrip(second, 0, row.sourceQuads, 0);
        }
        // Summed over the surfaces, so no triangle is lost or doubled in either case.
        EXPECT_EQ(destination->CountTriangles(), 2 * (row.destinationQuads + row.sourceQuads));
    }
}

TEST_F(MeshMerge, AnOverflowingMergeTakesALaterSurfaceWithRoom) {
    auto red = TBrush::CreateBrush(255, 0, 0);
    TMesh* destination = CreateMesh(nullptr);
    // 65,002 vertices leave room for 534, too few for the source's 2,002. The second red surface,
    // with 4, must be tried before a new one is made.
    Strip(destination, red, 32500);
    TSurface* room = Strip(destination, red, 1);
    TMesh* source = CreateMesh(nullptr);
    Strip(source, red, 1000);
    AddMesh(source, destination);
    EXPECT_EQ(destination->CountSurfaces(), 2);
    EXPECT_EQ(room->CountVertices(), 4 + 2002);
    ExpectStrip(room, 2, 1000, 4);
}

// Both source surfaces carry the same brush. AddMesh would merge them; CopyMesh must keep them
// apart, or surface numbers would differ between original and copy.
TEST_F(MeshMerge, CopyMeshMakesASurfaceForEachAndSharesNothing) {
    auto green = TBrush::CreateBrush(0, 255, 0);
    TPivot* parent = CreatePivot(nullptr);
    TMesh* mesh = CreateMesh(nullptr);
    NameEntity(mesh, "original");
    PositionEntity(mesh, 5, 0, 0, 0);
    TSurface* first = Strip(mesh, green, 1);
    // Vertex 1 gets values unlike the defaults in colour, normal and texture set 1, so an
    // attribute array left out of the copy shows up.
    first->VertexColor(1, 10, 20, 30, 0.5f);
    first->VertexNormal(1, 0, 0, -1);
    first->VertexTexCoords(1, 0.25f, 0.75f, 0, 1);
    Strip(mesh, green, 2);

    TMesh* copy = CopyMesh(mesh, parent);
    EXPECT_EQ(copy->GetParent(), parent);
    EXPECT_EQ(EntityName(copy), "");
    EXPECT_EQ(EntityX(copy, 0), 0);
    EXPECT_EQ(EntityClass(copy), "Mesh");
    ASSERT_EQ(copy->CountSurfaces(), 2);
    EXPECT_NE(copy->surf_list, mesh->surf_list);
    TSurface* s = copy->GetSurface(1);
    EXPECT_NE(s, first);
    // Compares the pointers, while the next line compares the contents: an equal brush, but a
    // separate object.
    EXPECT_NE(s->brush, first->brush);
    EXPECT_EQ(TBrush::CompareBrushes(s->brush, green), 1);
    EXPECT_EQ(s->vert_coords, first->vert_coords);
    EXPECT_EQ(s->tris, first->tris);
    EXPECT_FLOAT_EQ(s->VertexBlue(1), 30);
    EXPECT_FLOAT_EQ(s->VertexAlpha(1), 0.5f);
    EXPECT_FLOAT_EQ(s->VertexNZ(1), -1);
    EXPECT_FLOAT_EQ(s->VertexV(1, 1), 0.75f);
    // A new surface has nothing uploaded yet, so all parts must be marked, whatever the state of
    // the original.
    EXPECT_EQ(s->reset_vbo, TSurface::dirtyAll);
    EXPECT_EQ(copy->reset_bounds, 1);
    EXPECT_EQ(copy->col_tree->reset_col_tree, 1);
    EXPECT_EQ(copy->GetSurface(2)->CountVertices(), 6);
    // Changes to the original reach the copy no more.
    first->VertexCoords(0, 9, 9, 9);
    EXPECT_FLOAT_EQ(s->VertexX(0), 0);
}

TEST_F(MeshMerge, CommandsWithNoMeshDoNothing) {
    TMesh* mesh = CreateMesh(nullptr);
    EXPECT_EQ(AddMesh(nullptr, mesh), 0);
    EXPECT_EQ(AddMesh(mesh, nullptr), 0);
    EXPECT_EQ(CopyMesh(nullptr, nullptr), nullptr);
    // The refused calls must not have added a surface to the valid mesh either.
    EXPECT_EQ(mesh->CountSurfaces(), 0);
}

}  // namespace
