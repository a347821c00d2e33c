// Models read from files, drawn: a loaded mesh where its vertices and node say, and a skinned bar
// where its posed bone puts it.
#include <cmath>

#include "engine/commands/AnimationCommands.h"
#include "tests/engine/B3DFiles.h"
#include "tests/engine/TextureFixture.h"

using namespace b3dfiles;

namespace {

// A bar 4 long and 1 high from the node's origin along +x, its front towards -z.
std::vector<Vertex> Bar() { return {{0, 0.5f, 0}, {4, 0.5f, 0}, {4, -0.5f, 0}, {0, -0.5f, 0}}; }

}  // namespace

// One unit is 80 pixels at the plane z = 0 for the camera at z = -5: the origin is the pixel (400, 300).
class ModelPicture : public TextureWindow {
  protected:
    void SetUp() override {
        TextureWindow::SetUp();
        CameraAt(5);
    }

    TMesh* LoadFile(const std::vector<uint8_t>& bytes) {
        Save("m.b3d", bytes);
        TMesh* mesh = LoadAnimMesh("m.b3d", nullptr);
        if (mesh) EntityFX(mesh, 1);
        return mesh;
    }
};

TEST_F(ModelPicture, ALoadedMeshIsDrawnWhereItsNodeAndVerticesSay) {
    TMesh* mesh = LoadFile(File([](b3d::B3DWriter& w) {
        Brus(w, 0, {{"green", 0, 1, 0, 1, 0, 1, 0}});
        Node(w, "bar", {-1, 1, 0}, {1, 1, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
            Mesh(w, 0, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, Bar());
                Tris(w, -1, {{0, 1, 2}, {0, 2, 3}});
            });
        });
    }));
    ASSERT_NE(mesh, nullptr);
    Frame();
    // x from -1 to 3 (320..640), y from 0.5 to 1.5 (180..260).
    EXPECT_TRUE(Near(At(330, 220), green));
    EXPECT_TRUE(Near(At(630, 220), green));
    EXPECT_TRUE(Near(At(310, 220), black));
    EXPECT_TRUE(Near(At(650, 220), black));
    EXPECT_TRUE(Near(At(480, 190), green));
    EXPECT_TRUE(Near(At(480, 170), black));
    EXPECT_TRUE(Near(At(480, 270), black));
}

// The bar is skinned to one bone that turns a quarter about z by frame 10: from pointing right it
// comes to point down (left-handed: +x turns towards -y).
TEST_F(ModelPicture, ASkinnedMeshIsDrawnInItsPose) {
    const float c = std::sqrt(0.5f);
    TMesh* mesh = LoadFile(File([c](b3d::B3DWriter& w) {
        Brus(w, 0, {{"red", 1, 0, 0, 1, 0, 1, 0}});
        Node(w, "bar", [c](b3d::B3DWriter& w) {
            Mesh(w, 0, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, Bar());
                Tris(w, -1, {{0, 1, 2}, {0, 2, 3}});
            });
            Anim(w, 10);
            Node(w, "bone", [c](b3d::B3DWriter& w) {
                Bone(w, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
                Keys(w, 4, {{0}, {10, {}, {}, {c, 0, 0, c}}});
            });
        });
    }));
    ASSERT_NE(mesh, nullptr);
    Frame();
    EXPECT_TRUE(Near(At(600, 300), red));  // at rest: to the right
    EXPECT_TRUE(Near(At(400, 450), black));
    SetAnimTime(mesh, 10, 0);
    Frame();
    EXPECT_TRUE(Near(At(600, 300), black));
    EXPECT_TRUE(Near(At(400, 450), red));    // posed: downwards, 0..4 below the origin (300..620)
    EXPECT_TRUE(Near(At(450, 450), black));  // 1 wide: 360..440
    EXPECT_TRUE(Near(At(400, 250), black));
    // Played: half way there, the bar lies along the diagonal down and right.
    Animate(mesh, 1, 1, 0, 0);
    for (int i = 0; i < 6; ++i) UpdateWorld(1);
    Frame();
    EXPECT_TRUE(Near(At(400 + 113, 300 + 113), red));
    EXPECT_TRUE(Near(At(600, 300), black));
}
