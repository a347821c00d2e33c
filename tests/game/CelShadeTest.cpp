#include "game/CelShade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TTexture.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "framework/ValueTypes.h"
#include "platform/Pixmap.h"
#include "tests/game/BoxerScene.h"

namespace {

using CelShade = gametest::BoxerScene;
using testsupport::Rgba;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void ExpectRamps(TEntity* entity) {
    const TBrush& brush = *entity->brush;
    ASSERT_TRUE(brush.tex[1] && brush.tex[2]);
    EXPECT_TRUE(EndsWith(brush.tex[1]->file_abs, "/images/shade1.png")) << brush.tex[1]->file_abs;
    EXPECT_TRUE(EndsWith(brush.tex[2]->file_abs, "/images/shade2.png")) << brush.tex[2]->file_abs;
    EXPECT_EQ(brush.tex[1]->blend, TTexture::blendMultiply);
    EXPECT_EQ(brush.tex[2]->blend, TTexture::blendAdd);
    EXPECT_EQ(brush.tex[1]->flags & TTexture::flagSphereMap, TTexture::flagSphereMap);
    EXPECT_EQ(brush.tex[2]->flags & TTexture::flagSphereMap, TTexture::flagSphereMap);
    EXPECT_EQ(brush.no_texs, 3);
    EXPECT_EQ(brush.fx, TBrush::fxFullBright);
}

TEST_F(CelShade, AppliedTwiceHoldsTheTwoRampsAndRemovedLeavesThePlainUnlitColour) {
    TMesh* cube = CreateCube(nullptr);
    apply_celshade(cube);
    apply_celshade(cube);
    ExpectRamps(cube);

    remove_celshade(cube);
    EXPECT_EQ(cube->brush->tex[1], nullptr);
    EXPECT_EQ(cube->brush->tex[2], nullptr);
    EXPECT_EQ(cube->brush->no_texs, 1);
    EXPECT_EQ(cube->brush->fx, TBrush::fxFullBright);

    apply_celshade(cube);
    ExpectRamps(cube);
}

TEST_F(CelShade, OneCopyOfEachRampServesEveryEntityUntilTheWorldFreesTextures) {
    TMesh* first = CreateCube(nullptr);
    apply_celshade(first);
    ASSERT_EQ(TTexture::tex_list.size(), 2u);
    const std::shared_ptr<TTexture> added = first->brush->tex[2];
    TMesh* second = CreateSphere(8, nullptr);
    for (int pair = 0; pair < 100; ++pair) {
        for (TEntity* entity : {static_cast<TEntity*>(first), static_cast<TEntity*>(second)}) {
            remove_celshade(entity);
            apply_celshade(entity);
        }
    }
    EXPECT_EQ(TTexture::tex_list.size(), 2u);
    EXPECT_EQ(second->brush->tex[2], added);
    ExpectRamps(second);

    ClearWorld(1, 1, 1);
    ASSERT_TRUE(TTexture::tex_list.empty());
    TMesh* later = CreateCube(nullptr);
    apply_celshade(later);
    EXPECT_EQ(TTexture::tex_list.size(), 2u);
    EXPECT_NE(later->brush->tex[2], added);
    ExpectRamps(later);
}

// The remove lowers the count once per slot, also of slots the ramps never filled.
TEST_F(CelShade, AMissingRampLeavesItsSlotEmptyAndSaysSoOnce) {
    for (const std::string ramp : {"images/shade1.png", "images/shade2.png"}) {
        SCOPED_TRACE(ramp);
        world.app.Remove(ramp);
        world.debug.Clear();
        TMesh* cube = CreateCube(nullptr);
        apply_celshade(cube);
        ASSERT_EQ(world.debug.All().size(), 1u);
        EXPECT_EQ(world.debug.All()[0].rfind("ERROR: Cannot find texture: ", 0), 0u) << world.debug.All()[0];
        EXPECT_NE(world.debug.All()[0].find("shade"), std::string::npos) << world.debug.All()[0];
        EXPECT_EQ(cube->brush->tex[ramp == "images/shade1.png" ? 1 : 2], nullptr);
        EXPECT_EQ(cube->brush->no_texs, 3);
        remove_celshade(cube);
        EXPECT_EQ(cube->brush->no_texs, 1);
        ClearWorld(1, 1, 1);
        std::filesystem::create_symlink(gametest::GameDataFolder::Original(ramp), ramp);
    }
}

TEST_F(CelShade, RemovingWithoutShadingNeverDrivesTheCountBelowNothing) {
    TEntity* pivot = CreatePivot(nullptr);
    remove_celshade(pivot);
    EXPECT_EQ(pivot->brush->no_texs, 0);
    world.debug.Clear();
    remove_celshade(nullptr);
    EXPECT_EQ(world.debug.All().size(), 1u);
}

// A cube at the position painted in a red of its own, so that two of them make two surfaces.
TMesh* CubeAt(float x, float y, float z, float red) {
    TMesh* cube = CreateCube(nullptr);
    PositionMesh(cube, x, y, z);
    PaintMesh(cube, CreateBrush(red, 0, 0));
    return cube;
}

TEST_F(CelShade, AnOutlineIsTheMeshPushedOutAlongSmoothNormalsAndTurnedInsideOut) {
    TMesh* mesh = CubeAt(0, 0, 0, 10);
    TMesh* other = CubeAt(5, 0, 0, 200);
    AddMesh(other, mesh);
    FreeEntity(other);
    ASSERT_EQ(CountSurfaces(mesh), 2);
    // The smooth normals the outline is pushed along.
    TMesh* smooth = CopyMesh(mesh, nullptr);
    UpdateNormals(smooth);
    const float width = 0.1f;
    Cel_Outline(mesh, nullptr, width);

    ASSERT_EQ(CountChildren(mesh), 1);
    auto* outline = dynamic_cast<TMesh*>(GetChild(mesh, 1));
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(CountSurfaces(outline), 2);
    for (int s = 1; s <= 2; ++s) {
        TSurface* source = GetSurface(mesh, s);
        TSurface* normals = GetSurface(smooth, s);
        TSurface* hull = GetSurface(outline, s);
        ASSERT_EQ(CountVertices(hull), CountVertices(source));
        for (int v = 0; v < CountVertices(source); ++v) {
            SCOPED_TRACE("surface " + std::to_string(s) + " vertex " + std::to_string(v));
            const float nx = VertexNX(normals, v), ny = VertexNY(normals, v), nz = VertexNZ(normals, v);
            EXPECT_NEAR(VertexX(hull, v), VertexX(source, v) + nx * width, 1e-5);
            EXPECT_NEAR(VertexY(hull, v), VertexY(source, v) + ny * width, 1e-5);
            EXPECT_NEAR(VertexZ(hull, v), VertexZ(source, v) + nz * width, 1e-5);
            // Pushed out, and turned inside out: the normals point in.
            const float cx = s == 1 ? 0.0f : 5.0f;
            EXPECT_GT(nx * (VertexX(source, v) - cx) + ny * VertexY(source, v) + nz * VertexZ(source, v), 0);
            EXPECT_NEAR(VertexNX(hull, v), -nx, 1e-5);
            EXPECT_NEAR(VertexNY(hull, v), -ny, 1e-5);
            EXPECT_NEAR(VertexNZ(hull, v), -nz, 1e-5);
            // Corners the faces share stay shared: the hull has no crack and no pinched corner.
            for (int w = 0; w < v; ++w)
                if (VertexX(source, w) == VertexX(source, v) && VertexY(source, w) == VertexY(source, v) &&
                    VertexZ(source, w) == VertexZ(source, v)) {
                    EXPECT_NEAR(VertexX(hull, w), VertexX(hull, v), 1e-6);
                    EXPECT_NEAR(VertexY(hull, w), VertexY(hull, v), 1e-6);
                    EXPECT_NEAR(VertexZ(hull, w), VertexZ(hull, v), 1e-6);
                }
        }
        // Every triangle's winding reversed.
        ASSERT_EQ(CountTriangles(hull), CountTriangles(source));
        for (int t = 0; t < CountTriangles(source); ++t) {
            std::array<int, 3> reversed{TriangleVertex(source, t, 0), TriangleVertex(source, t, 2),
                                        TriangleVertex(source, t, 1)};
            std::array<int, 3> got{TriangleVertex(hull, t, 0), TriangleVertex(hull, t, 1),
                                   TriangleVertex(hull, t, 2)};
            // The same triangle may start at another corner.
            for (int turn = 0; turn < 3 && got != reversed; ++turn)
                std::rotate(got.begin(), got.begin() + 1, got.end());
            EXPECT_EQ(got, reversed) << "triangle " << t;
        }
    }
    EXPECT_EQ(outline->brush->fx, TBrush::fxFullBright | TBrush::fxNoFog);
    EXPECT_EQ(outline->brush->red, 0.0f);
    EXPECT_EQ(outline->brush->green, 0.0f);
    EXPECT_EQ(outline->brush->blue, 0.0f);
    EXPECT_EQ(EntityName(outline), "");
}

TEST_F(CelShade, AnOutlineIsNamedAfterItsMeshColouredAndPlacedAtItsWorldPosition) {
    TEntity* parent = CreatePivot(nullptr);
    PositionEntity(parent, 1, 2, 3, 0);
    TMesh* mesh = CreateCube(parent);
    PositionEntity(mesh, 3, 0, 0, 0);
    NameEntity(mesh, "ring");
    Cel_Outline(mesh, _SCOLOR(51, 102, 204, 255), 0.075f);

    TEntity* outline = FindChild(mesh, "outline_ring");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(GetParent(outline), mesh);
    EXPECT_NEAR(EntityX(outline, 1), 4, 1e-5);
    EXPECT_NEAR(EntityY(outline, 1), 2, 1e-5);
    EXPECT_NEAR(EntityZ(outline, 1), 3, 1e-5);
    EXPECT_NEAR(EntityX(outline, 0), 0, 1e-5);
    EXPECT_NEAR(outline->brush->red, 0.2f, 1e-6);
    EXPECT_NEAR(outline->brush->green, 0.4f, 1e-6);
    EXPECT_NEAR(outline->brush->blue, 0.8f, 1e-6);

    // It follows its mesh from then on.
    PositionEntity(mesh, 0, 5, 0, 1);
    EXPECT_NEAR(EntityY(outline, 1), 5, 1e-5);
}

// A sphere seen straight on: its centre faces the camera, where both sphere maps read their centre texel.
class CelShadeOnScreen : public CelShade {
  protected:
    void SetUp() override {
        CelShade::SetUp();
        Build();
    }

    // A blue background and an unlit sphere.
    void Build() {
        camera = CreateCamera(nullptr);
        PositionEntity(camera, 0, 0, -5, 0);
        CameraClsColor(camera, 0, 0, 255);
        sphere = CreateSphere(32, nullptr);
        EntityColor(sphere, 100, 50, 200);
        EntityFX(sphere, TBrush::fxFullBright);
    }

    static Rgba CentreTexel(const std::string& file) {
        auto pixmap = platform::Pixmap::Load(file)->Convert(platform::PixelFormat::RGBA8888);
        const std::uint8_t* p = pixmap->PixelPtr(pixmap->Width() / 2, pixmap->Height() / 2);
        return {p[0], p[1], p[2], p[3]};
    }

    static void ExpectNear(const Rgba& got, int r, int g, int b) {
        EXPECT_NEAR(got.r, r, 3) << got;
        EXPECT_NEAR(got.g, g, 3) << got;
        EXPECT_NEAR(got.b, b, 3) << got;
    }

    Rgba Centre() {
        RenderWorld();
        return ReadPixel(width / 2, height / 2);
    }

    TCamera* camera = nullptr;
    TMesh* sphere = nullptr;
};

TEST_F(CelShadeOnScreen, TheCentreIsTheColourTimesTheFirstRampPlusTheSecondAndPlainOnceRemoved) {
    const Rgba shade = CentreTexel("images/shade1.png"), light = CentreTexel("images/shade2.png");
    auto expected = [&](int colour, int s, int l) { return std::min(255, colour * s / 255 + l); };
    apply_celshade(sphere);
    ExpectNear(Centre(), expected(100, shade.r, light.r), expected(50, shade.g, light.g),
               expected(200, shade.b, light.b));

    remove_celshade(sphere);
    ExpectNear(Centre(), 100, 50, 200);

    // Freed with the world, the ramps load and draw again.
    ClearWorld(1, 1, 1);
    Build();
    apply_celshade(sphere);
    ExpectNear(Centre(), expected(100, shade.r, light.r), expected(50, shade.g, light.g),
               expected(200, shade.b, light.b));
}

TEST_F(CelShadeOnScreen, TheOutlineRingsTheSilhouette) {
    Cel_Outline(sphere, nullptr, 0.2f);
    RenderWorld();
    // At 5 units the unit sphere spans about 82 pixels from the centre and its outline about 98.
    const int cx = width / 2, cy = height / 2;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
        const Rgba inside = ReadPixel(cx + 60 * dx, cy + 60 * dy);
        EXPECT_EQ(inside, (Rgba{100, 50, 200, 255}));
        EXPECT_EQ(ReadPixel(cx + 90 * dx, cy + 90 * dy), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(ReadPixel(cx + 120 * dx, cy + 120 * dy), (Rgba{0, 0, 255, 255}));
    }
}

}  // namespace
