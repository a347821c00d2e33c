// The camera pass's choices: the render list's order, the distance fade and which meshes are drawn.
#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

#include "engine/TGlobal.h"
#include "tests/engine/RenderFixture.h"

// Meshes of given orders and squared distances (0: opaque) inserted one after another.
class RenderList : public EngineWindow {
  protected:
    struct Entry {
        int order;
        float alphaOrder;
    };

    // The insertion numbers (0-based) of the meshes in draw order.
    std::vector<int> DrawOrder(std::initializer_list<Entry> entries) {
        std::vector<TMesh*> meshes;
        std::list<TMesh*> list;
        for (const Entry& e : entries) {
            TMesh* mesh = CreateMesh(nullptr);
            mesh->order = e.order;
            mesh->alpha_order = e.alphaOrder;
            meshes.push_back(mesh);
            TGlobal::RenderListAdd(mesh, list);
        }
        std::vector<int> order = Numbers(meshes, {list.begin(), list.end()});
        // The camera pass sorts once; it must give the order of the insertions one by one.
        std::vector<TMesh*> sorted = meshes;
        TGlobal::SortRenderList(sorted);
        EXPECT_EQ(Numbers(meshes, sorted), order);
        return order;
    }

    static std::vector<int> Numbers(const std::vector<TMesh*>& meshes, const std::vector<TMesh*>& drawn) {
        std::vector<int> order;
        for (TMesh* mesh : drawn) {
            for (std::size_t i = 0; i < meshes.size(); ++i)
                if (meshes[i] == mesh) order.push_back(static_cast<int>(i));
        }
        return order;
    }
};

// Many meshes of mixed orders and distances, with many equal ones: one sort gives the order of the
// insertions one by one.
TEST_F(RenderList, OneSortGivesTheOrderOfTheInsertions) {
    std::vector<TMesh*> meshes;
    std::list<TMesh*> list;
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 300; ++i) {
        TMesh* mesh = CreateMesh(nullptr);
        mesh->order = static_cast<int>(next(7)) - 3;
        mesh->alpha_order = next(3) == 0 ? 0.0f : static_cast<float>(next(6));
        meshes.push_back(mesh);
        TGlobal::RenderListAdd(mesh, list);
    }
    std::vector<TMesh*> sorted = meshes;
    TGlobal::SortRenderList(sorted);
    EXPECT_EQ(sorted, std::vector<TMesh*>(list.begin(), list.end()));
}

TEST_F(RenderList, OpaqueMeshesDrawInReverse) {
    EXPECT_EQ(DrawOrder({{0, 0}, {0, 0}, {0, 0}}), (std::vector<int>{2, 1, 0}));
}

TEST_F(RenderList, TransparentMeshesDrawFarthestFirstAndEqualOnesAsMet) {
    EXPECT_EQ(DrawOrder({{0, 4}, {0, 9}, {0, 1}}), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(DrawOrder({{0, 4}, {0, 4}}), (std::vector<int>{0, 1}));
}

TEST_F(RenderList, PositiveOrdersFirstHighestFirstNewcomerAheadOfItsEquals) {
    EXPECT_EQ(DrawOrder({{2, 0}, {5, 0}, {5, 0}}), (std::vector<int>{2, 1, 0}));
}

TEST_F(RenderList, NegativeOrdersLastHighestFirstNewcomerBehindItsEquals) {
    EXPECT_EQ(DrawOrder({{-1, 0}, {-3, 0}, {-1, 0}}), (std::vector<int>{0, 2, 1}));
}

// Whatever the order of insertion: background, opaque, transparent farthest first, overlay.
TEST_F(RenderList, GroupsFollowEachOther) {
    EXPECT_EQ(DrawOrder({{-1, 0}, {0, 4}, {0, 0}, {1, 0}, {0, 9}, {0, 0}, {-2, 0}, {3, 0}}),
              (std::vector<int>{7, 3, 5, 2, 4, 1, 0, 6}));
}

// A transparent background mesh stays ahead of the scene's transparent meshes, however near it is.
TEST_F(RenderList, TransparentMeshStaysBehindATransparentBackground) {
    EXPECT_EQ(DrawOrder({{1, 4}, {0, 100}}), (std::vector<int>{0, 1}));
    EXPECT_EQ(DrawOrder({{2, 1}, {1, 4}, {0, 100}, {0, 50}}), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RenderList, FadeRampsBetweenNearAndFar) {
    struct Row {
        float fadeNear, fadeFar, distance, alpha;
    };
    const Row rows[] = {
        {10, 20, 5, 0},  {10, 20, 10, 0},    {10, 20, 15, 0.5f}, {10, 20, 20, 1}, {10, 20, 30, 1},
        {10, 10, 10, 0}, {10, 10, 10.5f, 1}, {10, 5, 7, 0},      {10, 5, 12, 1},  // no ramp
    };
    TCamera* cam = CreateCamera(nullptr);
    TMesh* mesh = CreateMesh(nullptr);
    for (const Row& row : rows) {
        PositionEntity(mesh, 0, row.distance, 0, 0);
        mesh->fade_near = row.fadeNear;
        mesh->fade_far = row.fadeFar;
        TGlobal::AutoFade(cam, mesh);
        EXPECT_FLOAT_EQ(mesh->fade_alpha, row.alpha)
            << row.fadeNear << ".." << row.fadeFar << " at " << row.distance;
    }
}

using CameraPass = RenderScene;

// A brush alpha of exactly 0 drops the mesh before the fade and the distance; any other alpha keeps it.
TEST_F(CameraPass, BrushAlphaOfExactlyZeroIsNotDrawnNorFaded) {
    CameraAt(5);
    TMesh* gone = FlatCube(0, 0, 0, 255, 0, 0);
    EntityAlpha(gone, 0);
    EntityAutoFade(gone, 1, 2);
    gone->alpha_order = 7;
    gone->fade_alpha = 0.25f;
    TMesh* faint = FlatCube(0, 0, 0, 255, 0, 0);
    EntityAlpha(faint, 0.001f);
    Frame();
    EXPECT_FLOAT_EQ(gone->alpha_order, 7);
    EXPECT_FLOAT_EQ(gone->fade_alpha, 0.25f);
    EXPECT_FLOAT_EQ(faint->alpha_order, 25);  // drawn, transparent, 5 units from the camera
    EXPECT_TRUE(Near(At(400, 300), black, 1));
}

TEST_F(CameraPass, FadedMeshIsTransparentAtItsSquaredDistance) {
    CameraAt(5);
    TMesh* cube = FlatCube(0, 0, 1, 255, 0, 0);
    EntityAutoFade(cube, 3, 9);  // 6 units away: faded by half
    Frame();
    EXPECT_FLOAT_EQ(cube->fade_alpha, 0.5f);
    EXPECT_FLOAT_EQ(cube->alpha_order, 36);
    EXPECT_TRUE(Near(At(400, 300), Rgb{128, 0, 0}));
}

// At the camera's own position the squared distance is 0: placed like an opaque mesh, still blended.
TEST_F(CameraPass, TransparentMeshAtTheCameraIsPlacedAsOpaqueButBlended) {
    TCamera* cam = CameraAt(5);
    TMesh* glass = FlatCube(0, 0, -5, 0, 0, 255);
    ScaleEntity(glass, 3, 3, 3, 0);
    EntityFX(glass, TBrush::fxFullBright | TBrush::fxNoCulling);  // seen from inside
    EntityAlpha(glass, 0.5f);
    FlatCube(0, 0, 0, 255, 0, 0);
    Frame();
    EXPECT_FLOAT_EQ(glass->alpha_order, 0);
    EXPECT_EQ(EntityDistance(cam, glass), 0);
    // Met first, so drawn after the red cube: blue at half over red.
    EXPECT_TRUE(Near(At(400, 300), Rgb{128, 0, 128}));
}

// What the engine starts with, after whatever ran before: half ambient light and no anti-aliasing. A red
// cube without lights shows half its red, and its slanted edges have no colours between.
class EngineStart : public RenderScene {};

TEST_F(EngineStart, AnUnlitMeshShowsHalfItsColourAndEdgesAreNotSmoothed) {
    AmbientLight(255, 255, 255);
    AntiAlias(4);
    ResetEngineModule();
    Graphics3D(800, 600, 0, 2, 60);
    CameraAt(5);
    TMesh* cube = CreateCube(nullptr);
    EntityColor(cube, 255, 0, 0);
    RotateEntity(cube, 0, 0, 20, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{128, 0, 0}));
    int between = 0;
    for (const auto& pixel : ReadRect(250, 150, 300, 300))
        if (pixel.r > 10 && pixel.r < 118) ++between;
    EXPECT_EQ(between, 0);
}

// The pass walks an array of the meshes kept between passes: after any change to the entity list it holds
// the meshes of the list, in its order, and nothing freed.
TEST_F(CameraPass, ItsMeshesFollowEveryChangeToTheEntityList) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    TMesh* first = CreateCube(nullptr);
    TPivot* parent = CreatePivot(nullptr);
    CreateCube(parent);
    const Change changes[] = {
        {"a mesh made", [] { CreateCube(nullptr); }},
        {"a pivot made", [] { CreatePivot(nullptr); }},
        {"a mesh copied", [first] { CopyEntity(first, nullptr); }},
        {"a mesh of positive order made", [] { EntityOrder(CreateCube(nullptr), 3); }},
        {"a mesh freed", [first] { FreeEntity(first); }},
        {"a parent freed with its mesh", [parent] { FreeEntity(parent); }},
        {"a mesh freed twice over, then one made",
         [] {
             TMesh* twice = CreateCube(nullptr);
             FreeEntity(twice);
             FreeEntity(twice);
             CreateCube(nullptr);
         }},
        {"the world cleared", [] { ClearWorld(1, 1, 1); }},
        {"a mesh made after the clear", [] { CreateCube(nullptr); }},
    };
    for (const Change& change : changes) {
        TGlobal::PassMeshes();  // taken before the change
        change.apply();
        std::vector<TMesh*> listed;
        for (TEntity* ent : TEntity::entity_list)
            if (TMesh* mesh = ent->AsMesh()) listed.push_back(mesh);
        EXPECT_EQ(TGlobal::PassMeshes(), listed) << change.what;
    }
}
