// The generated ring under the game's collision rules: the boxers walk into its ropes and slide along
// them into the corners, as they do in a match.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "tests/tools/B3DWalker.h"
#include "tests/tools/DataFiles.h"
#include "tests/tools/EngineMesh.h"

namespace toolstest {
namespace {

// World units of the ring the generator builds: top ropes at height 0 on x = +-22 and z = +-19.5.
constexpr float ropeX = 22, ropeZ = 19.5f, ropeRadius = 0.22f, boxerRadius = 3;

class RingCollisions : public ::testing::Test {
  protected:
    void SetUp() override { TGlobal::ClearWorld(1, 0, 0); }
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }

    // The ring as the ring state sets it up: scaled, placed, collision type 3.
    static TMesh* Ring() {
        B3DContent model;
        std::string error;
        EXPECT_TRUE(WalkB3D(ReadBytes(AppFile("models/ring.b3d")), model, error)) << error;
        TMesh* ring = MeshFromB3D(model, nullptr);
        ScaleEntity(ring, 1.5f, 0.5f, 1.5f, 0);
        PositionEntity(ring, 18, 0, -10, 0);
        EntityType(ring, 3, 0);
        return ring;
    }

    static TPivot* Boxer(int type, float x, float z) {
        TPivot* boxer = TPivot::CreatePivot(nullptr);
        PositionEntity(boxer, x, 0, z, 0);
        EntityType(boxer, type, 0);
        EntityRadius(boxer, boxerRadius, 0);
        return boxer;
    }
};

}  // namespace

TEST_F(RingCollisions, BoxersSlideAlongTheRopesIntoTheCornersAndNeverLeaveTheRing) {
    TMesh* ring = Ring();
    Collisions(1, 3, 2, 4);
    Collisions(2, 3, 2, 4);
    // From the match's start positions each walks diagonally into the rope behind the other.
    TPivot* boxer1 = Boxer(1, -16.7f, 11);
    TPivot* boxer2 = Boxer(2, 17.5f, -12.5f);
    const float side = 0.1f, ahead = 0.4f;
    const float stopX = ropeX - ropeRadius - boxerRadius, stopZ = ropeZ - ropeRadius - boxerRadius;
    for (int frame = 0; frame < 600; ++frame) {
        TranslateEntity(boxer1, side, 0, ahead, 0);
        TranslateEntity(boxer2, -side, 0, -ahead, 0);
        UpdateWorld(1);
        for (TPivot* boxer : {boxer1, boxer2}) {
            const float x = EntityX(boxer, 1), y = EntityY(boxer, 1), z = EntityZ(boxer, 1);
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) << "frame " << frame;
            // The facets of the rope lie a little inside its round radius.
            ASSERT_LT(std::fabs(x), stopX + 0.01f) << "frame " << frame;
            ASSERT_LT(std::fabs(z), stopZ + 0.01f) << "frame " << frame;
            ASSERT_NEAR(y, 0, 0.01f) << "frame " << frame;
        }
        if (frame == 59) {
            // On the rope since about frame 15 and 10, each kept the whole sideways step of every frame.
            EXPECT_NEAR(EntityX(boxer1, 1), -16.7f + 60 * side, 0.05f);
            EXPECT_NEAR(EntityX(boxer2, 1), 17.5f - 60 * side, 0.05f);
            for (TPivot* boxer : {boxer1, boxer2}) {
                EXPECT_NEAR(std::fabs(EntityZ(boxer, 1)), stopZ, 0.05f);
                ASSERT_EQ(CountCollisions(boxer), 1);
                EXPECT_EQ(CollisionEntity(boxer, 1), ring);
                EXPECT_EQ(EntityCollided(boxer, 3), ring);
            }
        }
    }
    EXPECT_NEAR(EntityX(boxer1, 1), stopX, 0.05f);
    EXPECT_NEAR(EntityZ(boxer1, 1), stopZ, 0.05f);
    EXPECT_NEAR(EntityX(boxer2, 1), -stopX, 0.05f);
    EXPECT_NEAR(EntityZ(boxer2, 1), -stopZ, 0.05f);
}

}  // namespace toolstest
