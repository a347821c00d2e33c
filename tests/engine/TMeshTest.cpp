/*
 * Covers a mesh built in memory: its surfaces and counts, lazily computed bounds, the choice of
 * what to blend, copying and freeing. Adding a surface marks the bounds and the collision tree as
 * stale, and GetBounds recomputes only while the mark is set, so many tests clear or set the marks
 * by hand before they act. Copies share the surface list and the collision tree with their source
 * but hold their own surface count, bounds, brush and animation surfaces, which lets an instance
 * and its source disagree after an edit. Entities live in a global list that is cleared after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"
#include "tests/engine/CopyExpect.h"
#include "tests/engine/MatrixExpect.h"

namespace {

class Mesh : public ::testing::Test {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }

    // Compares addresses and never reads the entity, so it can be asked about one that has been
    // given to FreeEntity.
    static bool Listed(const TEntity* ent) {
        return std::find(TEntity::entity_list.begin(), TEntity::entity_list.end(), ent) !=
               TEntity::entity_list.end();
    }

    // A surface with one vertex per given position.
    static TSurface* SurfaceWith(TMesh* mesh, std::initializer_list<std::array<float, 3>> points) {
        TSurface* s = mesh->CreateSurface(nullptr);
        for (const auto& p : points) s->AddVertex(p[0], p[1], p[2], 0, 0, 0);
        return s;
    }
};

TEST_F(Mesh, CreateMeshMakesAnEmptyListedMesh) {
    TPivot* parent = CreatePivot(nullptr);
    PositionEntity(parent, 1, 2, 3, 0);
    TMesh* mesh = CreateMesh(parent);
    EXPECT_EQ(mesh->EntityClass(), "Mesh");
    EXPECT_TRUE(Listed(mesh));
    EXPECT_EQ(mesh->GetParent(), parent);
    EXPECT_EQ(CountSurfaces(mesh), 0);
    EXPECT_TRUE(mesh->surf_list->empty());
    // Bounds start out stale, so the first GetBounds computes them. The tree starts unmarked and
    // unbuilt; it is the first added surface that marks it.
    EXPECT_EQ(mesh->reset_bounds, 1);
    ASSERT_NE(mesh->col_tree, nullptr);
    EXPECT_EQ(mesh->col_tree->reset_col_tree, 0);
    EXPECT_EQ(mesh->col_tree->c_col_tree, nullptr);
    ASSERT_NE(mesh->brush, nullptr);
    // CompareBrushes gives 1 for equal content, so two separate default brushes count as the same.
    EXPECT_EQ(TBrush::CompareBrushes(mesh->brush, std::make_shared<TBrush>()), 1);
    // The new mesh takes on its parent's world matrix at creation; no update call is needed in
    // between.
    matrixexpect::ExpectGrid(mesh->mat, parent->mat);
    EXPECT_FLOAT_EQ(EntityZ(mesh, 1), 3);
}

TEST_F(Mesh, CreateSurfaceCopiesTheBrushAndMarksBoundsAndTree) {
    TMesh* mesh = CreateMesh(nullptr);
    // A new mesh already has this mark set, so it must be cleared for the next check to prove
    // anything.
    mesh->reset_bounds = 0;
    auto brush = TBrush::CreateBrush(255, 0, 0);
    TSurface* painted = CreateSurface(mesh, brush);
    EXPECT_EQ(mesh->reset_bounds, 1);
    EXPECT_EQ(mesh->col_tree->reset_col_tree, 1);
    // The surface keeps its own copy of the brush passed in, and null gives it a default one.
    EXPECT_NE(painted->brush, brush);
    EXPECT_EQ(TBrush::CompareBrushes(painted->brush, brush), 1);
    TSurface* plain = CreateSurface(mesh, nullptr);
    EXPECT_EQ(TBrush::CompareBrushes(plain->brush, std::make_shared<TBrush>()), 1);
    EXPECT_EQ(CountSurfaces(mesh), 2);
    // Surface numbers start at 1 and follow the order of creation; 0, negative numbers and those
    // past the end give null.
    EXPECT_EQ(GetSurface(mesh, 1), painted);
    EXPECT_EQ(GetSurface(mesh, 2), plain);
    EXPECT_EQ(GetSurface(mesh, 0), nullptr);
    EXPECT_EQ(GetSurface(mesh, 3), nullptr);
    EXPECT_EQ(GetSurface(mesh, -1), nullptr);
}

TEST_F(Mesh, FindSurfaceGivesTheFirstEqualBrush) {
    TMesh* mesh = CreateMesh(nullptr);
    auto red = TBrush::CreateBrush(255, 0, 0);
    // A surface with another brush comes first, so the search has to pass over a mismatch before
    // it finds the first of two equal ones.
    CreateSurface(mesh, nullptr);
    TSurface* first = CreateSurface(mesh, red);
    CreateSurface(mesh, red);
    // The brush asked for is a new object, so a match rests on content and not on identity.
    EXPECT_EQ(FindSurface(mesh, TBrush::CreateBrush(255, 0, 0)), first);
    EXPECT_EQ(FindSurface(mesh, TBrush::CreateBrush(0, 0, 255)), nullptr);
}

TEST_F(Mesh, CountsSumTheCountedSurfaces) {
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* a = SurfaceWith(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    a->AddTriangle(0, 1, 2);
    TSurface* b = SurfaceWith(mesh, {{0, 0, 0}, {1, 0, 0}});
    // Triangles that repeat a corner are counted like others: 1 here and 2 there give 3, as 3 and
    // 2 vertices give 5.
    b->AddTriangle(0, 1, 1);
    b->AddTriangle(1, 0, 0);
    EXPECT_EQ(mesh->CountVertices(), 5);
    EXPECT_EQ(mesh->CountTriangles(), 3);
}

TEST_F(Mesh, BoundsAndRadiusAreRecomputedOnlyWhenStale) {
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* s = SurfaceWith(mesh, {{-1, 0, 2}, {3, 1, -2}});
    SurfaceWith(mesh, {{0, -5, 0}});
    mesh->GetBounds();
    EXPECT_EQ(mesh->reset_bounds, 0);
    EXPECT_EQ(mesh->min_x, -1);
    EXPECT_EQ(mesh->max_x, 3);
    EXPECT_EQ(mesh->min_y, -5);
    EXPECT_EQ(mesh->max_y, 1);
    EXPECT_EQ(mesh->min_z, -2);  // interface z
    EXPECT_EQ(mesh->max_z, 2);
    // Largest extent 6 (y): half of it 3, and sqrt(3 * 9).
    EXPECT_FLOAT_EQ(mesh->cull_radius, std::sqrt(27.0f));
    // Each size is maximum minus minimum over both surfaces: 3 - (-1) = 4, 1 - (-5) = 6 and 2 -
    // (-2) = 4.
    EXPECT_EQ(MeshWidth(mesh), 4);
    EXPECT_EQ(MeshHeight(mesh), 6);
    EXPECT_EQ(MeshDepth(mesh), 4);

    // A vertex edited on the surface does not mark the bounds.
    s->VertexCoords(0, -10, 0, 0);
    EXPECT_EQ(MeshWidth(mesh), 4);
    EXPECT_FLOAT_EQ(mesh->cull_radius, std::sqrt(27.0f));
    // A new surface does.
    CreateSurface(mesh, nullptr);
    // The recompute also picks up the earlier vertex edit: x now runs from -10 to 3, which is 13,
    // and half of that, 6.5, goes into the radius.
    EXPECT_EQ(MeshWidth(mesh), 13);
    EXPECT_FLOAT_EQ(mesh->cull_radius, std::sqrt(3 * 6.5f * 6.5f));
}

TEST_F(Mesh, EmptyMeshBounds) {
    TMesh* mesh = CreateMesh(nullptr);
    mesh->GetBounds();
    // With no vertex to narrow them, the limits keep their starting values, minimum 1e9 and
    // maximum -1e9. Each size is then -1e9 - 1e9 = -2e9, so code that uses the size of an empty
    // mesh must expect a negative number.
    EXPECT_EQ(mesh->min_x, 1e9f);
    EXPECT_EQ(mesh->max_z, -1e9f);
    EXPECT_EQ(mesh->MeshWidth(), -2e9f);
    EXPECT_EQ(mesh->MeshHeight(), -2e9f);
    EXPECT_EQ(mesh->MeshDepth(), -2e9f);
    // Half the extent is -1e9, but squaring drops the sign: sqrt(3 * 1e18). Neighbouring floats
    // are 128 apart at this size, hence the wide tolerance.
    EXPECT_NEAR(mesh->cull_radius, 1.7320508e9f, 1e3f);
}

TEST_F(Mesh, MeshCullRadiusIsKeptUntilZeroOrNegativeIsGiven) {
    TMesh* mesh = CreateMesh(nullptr);
    SurfaceWith(mesh, {{-1, -1, -1}, {1, 1, 1}});
    MeshCullRadius(mesh, 5);
    // The radius is stored with its sign flipped, and a negative value marks it as set by hand, so
    // GetBounds does not replace it.
    EXPECT_EQ(mesh->cull_radius, -5);
    mesh->GetBounds();
    EXPECT_EQ(mesh->cull_radius, -5);
    // Adding a surface makes the bounds stale again. Without that GetBounds would do nothing, and
    // the check would not show that a recompute keeps the radius.
    CreateSurface(mesh, nullptr);
    mesh->GetBounds();
    EXPECT_EQ(mesh->cull_radius, -5);

    MeshCullRadius(mesh, 0);  // -0: not negative, so the automatic radius returns
    EXPECT_TRUE(std::signbit(mesh->cull_radius));
    CreateSurface(mesh, nullptr);
    mesh->GetBounds();
    // The corners span 2 on each axis, so half the extent is 1 and the automatic radius is
    // sqrt(3).
    EXPECT_FLOAT_EQ(mesh->cull_radius, std::sqrt(3.0f));

    MeshCullRadius(mesh, -4);
    // Flipping -4 gives +4, which is not marked as set by hand: it holds only until the next
    // recompute overwrites it.
    EXPECT_EQ(mesh->cull_radius, 4);
    CreateSurface(mesh, nullptr);
    mesh->GetBounds();
    EXPECT_FLOAT_EQ(mesh->cull_radius, std::sqrt(3.0f));
    EXPECT_EQ(MeshCullRadius(nullptr, 1), 0);
}

TEST_F(Mesh, AlphaMarksTheFirstBlendedSurfaceAndEveryLaterOne) {
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* s1 = CreateSurface(mesh, nullptr);
    TSurface* s2 = CreateSurface(mesh, nullptr);
    TSurface* s3 = CreateSurface(mesh, nullptr);
    s2->brush->alpha = 0.5f;
    EXPECT_EQ(mesh->Alpha(), 1);
    EXPECT_EQ(s1->alpha_enable, 0);
    EXPECT_EQ(s2->alpha_enable, 1);
    // The third brush is opaque, yet its surface is marked too: once one surface needs blending,
    // those after it in the list are marked with it.
    EXPECT_EQ(s3->alpha_enable, 1);

    s2->brush->alpha = 1;
    // The call writes the marks anew, so those left by the last call are cleared once nothing
    // blends.
    EXPECT_EQ(mesh->Alpha(), 0);
    for (TSurface* s : {s1, s2, s3}) EXPECT_EQ(s->alpha_enable, 0);
    s3->brush = nullptr;  // a surface without brush is passed over
    EXPECT_EQ(mesh->Alpha(), 0);
}

TEST_F(Mesh, AlphaTestsEveryReasonForBlending) {
    // One change to a default brush and the result expected from Alpha. Lambdas without captures
    // convert to the plain function pointer, so the same change can be applied to the entity's
    // brush and to a surface's.
    struct Case {
        const char* reason;
        void (*set)(TBrush&);
        int expected;
    };
    const Case cases[] = {
        {"opaque", [](TBrush&) {}, 0},
        {"alpha below 1", [](TBrush& b) { b.alpha = 0.99f; }, 1},
        {"blend 1", [](TBrush& b) { b.blend = TBrush::blendAlpha; }, 0},
        {"blend 2", [](TBrush& b) { b.blend = TBrush::blendMultiply; }, 1},
        {"blend 3", [](TBrush& b) { b.blend = TBrush::blendAdd; }, 1},
        {"fx 32", [](TBrush& b) { b.fx = TBrush::fxFullBright | TBrush::fxForceAlpha; }, 1},
        {"fx without 32",
         [](TBrush& b) {
             // These flags are set together to show that none of them asks for blending.
             b.fx = TBrush::fxFullBright | TBrush::fxVertexColors | TBrush::fxFlat | TBrush::fxNoFog |
                    TBrush::fxNoCulling;
         },
         0},
        {"alpha texture in slot 0",
         [](TBrush& b) {
             b.tex[0] = std::make_shared<TTexture>();
             // A second flag is set beside the alpha one, so a test for equality instead of a
             // single bit would miss this texture.
             b.tex[0]->flags = TTexture::flagAlpha | TTexture::flagMipmapped;
         },
         1},
        {"alpha texture in slot 1",
         [](TBrush& b) {
             b.tex[1] = std::make_shared<TTexture>();
             // The same alpha flag in slot 1 does not count; only the texture in slot 0 decides.
             b.tex[1]->flags = TTexture::flagAlpha;
         },
         0},
    };
    // Each case gets new meshes, so no brush change carries over to the next.
    for (const auto& c : cases) {
        TMesh* onEntity = CreateMesh(nullptr);
        TSurface* s = CreateSurface(onEntity, nullptr);
        c.set(*onEntity->brush);
        EXPECT_EQ(onEntity->Alpha(), c.expected) << "entity brush, " << c.reason;
        // The surface's own brush is still the default; the entity's brush alone is enough to mark
        // it.
        EXPECT_EQ(s->alpha_enable, c.expected) << c.reason;

        TMesh* onSurface = CreateMesh(nullptr);
        c.set(*CreateSurface(onSurface, nullptr)->brush);
        EXPECT_EQ(onSurface->Alpha(), c.expected) << "surface brush, " << c.reason;
    }
}

TEST_F(Mesh, AlphaWithFadeMarksEverySurface) {
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* s = CreateSurface(mesh, nullptr);
    // The fade is set directly while both brushes stay opaque, so it is the only reason to blend.
    mesh->fade_alpha = 0.25f;
    EXPECT_EQ(mesh->Alpha(), 1);
    EXPECT_EQ(s->alpha_enable, 1);

    TMesh* bare = CreateMesh(nullptr);  // no surfaces: the entity brush alone decides
    bare->fade_alpha = 0.25f;
    EXPECT_EQ(bare->Alpha(), 0);
    bare->brush->alpha = 0.5f;
    EXPECT_EQ(bare->Alpha(), 1);
}

TEST_F(Mesh, EntityBlendReachesEverySurfaceBrush) {
    TMesh* mesh = CreateMesh(nullptr);
    for (int i = 0; i < 3; ++i) CreateSurface(mesh, nullptr);
    // A gap in the middle shows that the loop passes over a surface without a brush and still
    // reaches the third.
    GetSurface(mesh, 2)->brush = nullptr;
    EntityBlend(mesh, TBrush::blendAdd);
    EXPECT_EQ(mesh->brush->blend, TBrush::blendAdd);
    EXPECT_EQ(GetSurface(mesh, 1)->brush->blend, TBrush::blendAdd);
    EXPECT_EQ(GetSurface(mesh, 3)->brush->blend, TBrush::blendAdd);

    EntityFX(mesh, TBrush::fxNoCulling);
    EXPECT_EQ(mesh->brush->fx, TBrush::fxNoCulling);
    // Unlike the blend, effect flags stay on the entity's brush and are not handed to the
    // surfaces.
    EXPECT_EQ(GetSurface(mesh, 1)->brush->fx, 0);
}

TEST_F(Mesh, CopyEntitySharesSurfacesAndTreeButNotBoundsOrBrush) {
    TMesh* mesh = CreateMesh(nullptr);
    SurfaceWith(mesh, {{0, 0, 0}, {2, 0, 0}});
    // Computed before copying, so the copy starts with bounds that are valid and need no pass of
    // its own.
    mesh->GetBounds();
    mesh->EntityColor(255, 0, 0);
    mesh->EntityAutoFade(5, 10);
    mesh->anim_seqs_first = {0, 4};
    mesh->anim_seqs_last = {3, 9};
    mesh->no_seqs = 1;
    mesh->anim_speed = 2;

    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, nullptr));
    ASSERT_NE(copy, mesh);
    EXPECT_EQ(copy->EntityClass(), "Mesh");
    EXPECT_TRUE(Listed(copy));
    // Both pointers lead to the same list and tree: a surface added through one mesh is in the
    // list of the other.
    EXPECT_EQ(copy->surf_list, mesh->surf_list);
    EXPECT_EQ(copy->col_tree, mesh->col_tree);
    EXPECT_EQ(copy->CountSurfaces(), 1);
    EXPECT_NE(copy->brush, mesh->brush);
    EXPECT_EQ(copy->brush->green, 0.0f);
    EXPECT_EQ(copy->auto_fade, 1);
    EXPECT_EQ(copy->fade_far, 10);
    EXPECT_EQ(copy->anim_seqs_last, mesh->anim_seqs_last);
    EXPECT_EQ(copy->no_seqs, 1);
    EXPECT_EQ(copy->anim_speed, 2);
    EXPECT_EQ(copy->reset_bounds, 0);
    EXPECT_EQ(copy->max_x, 2);

    // Bounds are the instance's own.
    CreateSurface(copy, nullptr)->AddVertex(10, 0, 0, 0, 0, 0);
    // The new surface sits in the shared list, but only the mesh it was added through is marked.
    // The copy's width becomes 10 - 0 = 10, while the source keeps its maximum of 2.
    EXPECT_EQ(MeshWidth(copy), 10);
    EXPECT_EQ(mesh->reset_bounds, 0);
    EXPECT_EQ(mesh->max_x, 2);
    copy->EntityColor(0, 0, 255);
    EXPECT_EQ(mesh->brush->red, 1.0f);
}

TEST_F(Mesh, ASurfaceAddedAfterCopyingShowsInTheCopy) {
    TMesh* mesh = CreateMesh(nullptr);
    CreateSurface(mesh, nullptr);
    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, nullptr));
    // Clears the copy's mark, so the check below can show that adding to the source does not set
    // it.
    copy->GetBounds();
    TSurface* later = CreateSurface(mesh, nullptr);
    EXPECT_EQ(copy->surf_list->size(), 2u);
    EXPECT_EQ(copy->GetSurface(2), later);
    // The count is each mesh's own number, taken at copying, while GetSurface reaches into the
    // shared list. So surface 2 can be fetched from a copy that counts 1.
    EXPECT_EQ(CountSurfaces(copy), 1);
    EXPECT_EQ(copy->reset_bounds, 0);
    EXPECT_EQ(CountSurfaces(mesh), 2);
}

TEST_F(Mesh, CopyOfAHiddenOrderedMeshIsShownAndKeepsItsOrder) {
    TMesh* mesh = CreateMesh(nullptr);
    mesh->HideEntity();
    mesh->EntityOrder(3);
    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, nullptr));
    EXPECT_EQ(copy->hide, 0);
    EXPECT_EQ(copy->order, 3);
    // Inserted as order 0: after the source, which sat at the end of the zero orders.
    EXPECT_EQ(TEntity::entity_list.back(), copy);
}

TEST_F(Mesh, CopiesGetTheWorldMatricesOfTheirOwnTransform) {
    TPivot* parent = CreatePivot(nullptr);
    PositionEntity(parent, 10, 0, 0, 0);
    // The turned, shifted parent gives the source a world position unlike the copy's. A world
    // matrix carried over from the source would fail the checks under the new parent.
    TurnEntity(parent, 0, 90, 0, 0);
    TMesh* mesh = CreateMesh(parent);
    PositionEntity(mesh, 0, 0, 5, 0);
    TMesh* child = CreateCube(mesh);
    PositionEntity(child, 1, 0, 0, 0);

    TPivot* target = CreatePivot(nullptr);
    PositionEntity(target, 0, 3, 0, 0);
    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, target));
    // Under the unturned target at (0, 3, 0): the copy's local (0, 0, 5) and its child one step along x.
    EXPECT_NEAR(EntityX(copy, 1), 0, 1e-5);
    EXPECT_NEAR(EntityY(copy, 1), 3, 1e-5);
    EXPECT_NEAR(EntityZ(copy, 1), 5, 1e-5);
    // Children are copied along and hang under the new copy, so their positions build on it: (0,
    // 3, 5) and one step along x.
    ASSERT_EQ(copy->CountChildren(), 1);
    TEntity* childCopy = copy->GetChild(1);
    EXPECT_EQ(childCopy->EntityClass(), "Mesh");
    EXPECT_NEAR(EntityX(childCopy, 1), 1, 1e-5);
    EXPECT_NEAR(EntityY(childCopy, 1), 3, 1e-5);
    EXPECT_NEAR(EntityZ(childCopy, 1), 5, 1e-5);
}

TEST_F(Mesh, CopyGivesEachInstanceItsOwnAnimationSurfaces) {
    TMesh* mesh = CreateMesh(nullptr);
    auto anim = std::make_shared<TSurface>();
    anim->AddVertex(1, 2, 3, 0, 0, 0);
    anim->vert_bone1_no = {2};
    anim->vert_weight1 = {0.75f};
    anim->vbo_enabled = 1;
    anim->vmin = 0;
    anim->vmax = 0;
    // Made-up buffer numbers, there only to show that the copy does not take them over. They are
    // set back to zeros at the end of the test.
    anim->vbo_id = {7, 7, 7, 7, 7, 7};
    // Marked clean here, so the full set of marks on the copy must come from the copying.
    anim->reset_vbo = 0;
    mesh->anim_surf_list.push_back(anim);

    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, nullptr));
    ASSERT_EQ(copy->anim_surf_list.size(), 1u);
    const TSurface& own = *copy->anim_surf_list[0];
    EXPECT_NE(&own, anim.get());
    EXPECT_EQ(own.no_verts, 1);
    EXPECT_EQ(own.vert_coords, anim->vert_coords);
    EXPECT_EQ(own.vert_bone1_no, anim->vert_bone1_no);
    EXPECT_EQ(own.vert_weight1, anim->vert_weight1);
    EXPECT_EQ(own.vbo_enabled, 1);
    EXPECT_EQ(own.vmin, 0);
    EXPECT_EQ(own.vert_array_size, anim->vert_array_size);
    // A copy without buffers has to send everything at its first upload, so all marks are set
    // although the source was clean.
    EXPECT_EQ(own.reset_vbo, TSurface::dirtyAll);
    EXPECT_EQ(own.vbo_id[0], 0u);  // buffers of its own at its first upload
    // Writing to the copy's coordinates leaves the source at 1: the arrays are copied, not shared.
    // Instances can then hold different poses.
    copy->anim_surf_list[0]->vert_coords[0] = 99;
    EXPECT_EQ(anim->vert_coords[0], 1);
    anim->vbo_id = {};
}

TEST_F(Mesh, FreeingAnInstanceLeavesTheSharedSurfaces) {
    TMesh* mesh = CreateCube(nullptr);
    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, nullptr));
    // Gives the instance an animation surface of its own, so that freeing it has something to
    // clear besides the shared cube.
    copy->anim_surf_list.push_back(std::make_shared<TSurface>());
    FreeEntity(copy);
    EXPECT_FALSE(Listed(copy));
    EXPECT_TRUE(copy->anim_surf_list.empty());
    // The cube's vertices are still there, because the source still holds the shared list.
    EXPECT_EQ(mesh->CountVertices(), 24);
    EXPECT_EQ(mesh->GetSurface(1)->VertexX(2), 1);
}

TEST_F(Mesh, FreeEntityFreesTheWholeSubtree) {
    TMesh* mesh = CreateMesh(nullptr);
    TMesh* child = CreateCube(mesh);
    // The third level shows that freeing goes all the way down and does not stop at direct
    // children.
    TPivot* grandchild = CreatePivot(child);
    FreeEntity(mesh);
    EXPECT_FALSE(Listed(mesh));
    EXPECT_FALSE(Listed(child));
    EXPECT_FALSE(Listed(grandchild));
    EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(Mesh, CommandsWithNoMeshDoNothing) {
    // A null mesh gives 0 where a number is returned and null where a surface is.
    EXPECT_EQ(MeshWidth(nullptr), 0);
    EXPECT_EQ(CountSurfaces(nullptr), 0);
    EXPECT_EQ(GetSurface(nullptr, 1), nullptr);
    EXPECT_EQ(CreateSurface(nullptr, nullptr), nullptr);
    EXPECT_EQ(FindSurface(nullptr, nullptr), nullptr);
}

}  // namespace

// Every field a mesh's copy takes by value, set to a value no mesh starts with.
TEST_F(Mesh, CopyTakesEveryMeshField) {
    using copyexpect::Field;
    // Members of the base TEntity can stand in a table for TMesh, since a pointer to a base member
    // converts to one of the derived class. A new field that copies should carry over needs a row
    // here or in the next table to be checked.
    const std::initializer_list<Field<TMesh, int>> ints = {
        {"auto_fade", &TEntity::auto_fade},     {"anim", &TEntity::anim},
        {"anim_render", &TEntity::anim_render}, {"anim_mode", &TEntity::anim_mode},
        {"anim_seq", &TEntity::anim_seq},       {"anim_trans", &TEntity::anim_trans},
        {"anim_dir", &TEntity::anim_dir},       {"no_seqs", &TEntity::no_seqs},
        {"anim_update", &TEntity::anim_update}, {"no_surfs", &TMesh::no_surfs}};
    const std::initializer_list<Field<TMesh, float>> floats = {
        {"fade_near", &TMesh::fade_near}, {"fade_far", &TMesh::fade_far},
        {"anim_time", &TMesh::anim_time}, {"anim_speed", &TMesh::anim_speed},
        {"min_x", &TMesh::min_x},         {"min_y", &TMesh::min_y},
        {"min_z", &TMesh::min_z},         {"max_x", &TMesh::max_x},
        {"max_y", &TMesh::max_y},         {"max_z", &TMesh::max_z}};
    TMesh* mesh = CreateMesh(nullptr);
    // The fields are written directly, so no_surfs no longer matches the empty surface list. The
    // test compares fields and must not ask this mesh to walk its surfaces.
    copyexpect::SetDistinct(*mesh, ints, 3);
    copyexpect::SetDistinct(*mesh, floats, 1.5f);
    // A new mesh starts at 1, so 0 in the copy shows that the mark was copied; it also keeps the
    // bounds set above from being recomputed.
    mesh->reset_bounds = 0;
    mesh->anim_seqs_first = {0, 2};
    mesh->anim_seqs_last = {1, 5};
    mesh->EntityColor(10, 20, 30);

    auto* copy = static_cast<TMesh*>(CopyEntity(mesh, nullptr));
    copyexpect::ExpectCopied(*copy, *mesh, ints);
    copyexpect::ExpectCopied(*copy, *mesh, floats);
    EXPECT_EQ(copy->reset_bounds, 0);
    EXPECT_EQ(copy->anim_seqs_first, mesh->anim_seqs_first);
    EXPECT_EQ(copy->anim_seqs_last, mesh->anim_seqs_last);
    EXPECT_EQ(copy->surf_list, mesh->surf_list);
    EXPECT_EQ(copy->col_tree, mesh->col_tree);
    EXPECT_EQ(TBrush::CompareBrushes(copy->brush, mesh->brush), 1);
}
