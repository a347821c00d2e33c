// The arm files turned the way the game turns them (RotateMesh on the mesh data) put each glove
// around its hit sphere, on both sides.
#include "engine/EngineModule.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "tests/tools/DataFiles.h"
#include "tests/tools/EngineMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace toolstest {
namespace {

struct ArmCase {
    const char* file;
    float reach;  // the hit sphere's forward position
};

const ArmCase arms[] = {{"models/r_arm_resting.b3d", 1.25f}, {"models/r_arm_punch.b3d", 4.0f},
                        {"models/r_arm_hit.b3d", 6.5f}, {"models/r_arm_block.b3d", 0.75f}};

// The rotations the boxer gives its arm meshes: (pitch, yaw, roll), and the side of the sphere.
struct Side {
    const char* name;
    float pitch, yaw, roll, x;
};

const Side sides[] = {{"right", 0, -90, 0, 2.45f}, {"left", 180, -90, 0, -2.45f}};

class GloveSpheres : public ::testing::Test {
  protected:
    void SetUp() override { InitEngineModule(); }
    void TearDown() override { ClearWorld(1, 1, 1); }

    // The bounds, in the turned mesh's parent space, of the vertices near the sphere centre: the glove
    // (0.65 by 0.65 by 0.8 around the centre) and whatever of the thumb and cuff lies that close.
    static bool GloveHolds(TMesh* mesh, const std::array<float, 3>& centre) {
        std::array<float, 3> lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        int near = 0;
        for (int s = 1; s <= CountSurfaces(mesh); ++s) {
            TSurface* surface = GetSurface(mesh, s);
            for (int v = 0; v < CountVertices(surface); ++v) {
                TFormPoint(VertexX(surface, v), VertexY(surface, v), VertexZ(surface, v), mesh, nullptr);
                const std::array<float, 3> p{TFormedX(), TFormedY(), TFormedZ()};
                const float dx = p[0] - centre[0], dy = p[1] - centre[1], dz = p[2] - centre[2];
                if (std::sqrt(dx * dx + dy * dy + dz * dz) > 1.0f) continue;
                ++near;
                for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
            }
        }
        if (near < 50) return false;
        for (int i = 0; i < 3; ++i)
            if (centre[i] < lo[i] + 0.5f || centre[i] > hi[i] - 0.5f) return false;
        return true;
    }

    static void Turn(TMesh* mesh, const Side& side) { RotateMesh(mesh, side.pitch, side.yaw, side.roll); }
};

TEST_F(GloveSpheres, EachArmFileTurnedForEitherSideHoldsItsSphereInTheGlove) {
    for (const ArmCase& arm : arms) {
        B3DContent model;
        std::string error;
        ASSERT_TRUE(WalkB3D(ReadBytes(AppFile(arm.file)), model, error)) << error;
        for (const Side& side : sides) {
            TMesh* mesh = MeshFromB3D(model, nullptr);
            Turn(mesh, side);
            EXPECT_TRUE(GloveHolds(mesh, {side.x, 0, arm.reach})) << arm.file << " " << side.name;
            // The sphere of the other side is not inside this arm.
            EXPECT_FALSE(GloveHolds(mesh, {-side.x, 0, arm.reach})) << arm.file << " " << side.name;
        }
    }
}

// The same through the engine's own reader, once it reads B3D files.
TEST_F(GloveSpheres, LoadedByTheEngineEachGloveHoldsItsSphere) {
    TMesh* probe = LoadMesh(AppFile(arms[0].file), nullptr);
    if (!probe) GTEST_SKIP() << "waits for the engine's B3D reader";
    FreeEntity(probe);
    for (const ArmCase& arm : arms) {
        for (const Side& side : sides) {
            TMesh* mesh = LoadMesh(AppFile(arm.file), nullptr);
            ASSERT_NE(mesh, nullptr) << arm.file;
            Turn(mesh, side);
            EXPECT_TRUE(GloveHolds(mesh, {side.x, 0, arm.reach})) << arm.file << " " << side.name;
        }
    }
}

}  // namespace
}  // namespace toolstest
