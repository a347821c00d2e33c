#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "game/TBoxer.h"
#include "tests/game/BoxerScene.h"

namespace {

using BoxerBadFiles = gametest::BoxerScene;

// A B3D file of its header alone: the tag, the chunk's length and version 1.
const std::string headerOnly{"BB3D\4\0\0\0\1\0\0\0", 12};

// The debug lines that name the file.
std::vector<std::string> LinesNaming(const std::vector<std::string>& lines, const std::string& file) {
    std::vector<std::string> naming;
    for (const std::string& line : lines)
        if (line.find(file) != std::string::npos) naming.push_back(line);
    return naming;
}

struct BadModel {
    const char* file;
    bool missing;  // else its header alone
    int child;
    int loads;  // how many meshes the boxer makes of it
};

// The boxer keeps its twelve children: the mesh of a bad model is the engine's cube, coloured, shaded and
// outlined like any other, and each load says so in one line naming the file.
TEST_F(BoxerBadFiles, AMissingOrEmptyModelIsACube) {
    const std::vector<BadModel> rows{
        {"models/body.b3d", true, TBoxer::childBody, 1},
        {"models/body_hit.b3d", false, TBoxer::childBodyHit, 1},
        {"models/r_arm_resting.b3d", false, TBoxer::childLeftArm, 2},
        {"models/r_arm_block.b3d", true, TBoxer::childRightArmBlock, 2},
    };
    TMesh* cube = CreateCube(nullptr);
    const int cubeVertices = CountVertices(GetSurface(cube, 1));
    FreeEntity(cube);
    for (const BadModel& row : rows) {
        SCOPED_TRACE(row.file);
        if (row.missing)
            world.app.Remove(row.file);
        else
            world.app.Write(row.file, headerOnly);
        world.debug.Clear();
        std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
        TEntity* pivot = boxer->GetNodeObject();
        ASSERT_EQ(CountChildren(pivot), 12);
        auto* mesh = dynamic_cast<TMesh*>(GetChild(pivot, row.child));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(CountSurfaces(mesh), 1);
        EXPECT_EQ(CountVertices(GetSurface(mesh, 1)), cubeVertices);
        EXPECT_EQ(mesh->brush->no_texs, 3);
        EXPECT_NE(FindChild(mesh, "outline_" + EntityName(mesh)), nullptr);
        EXPECT_EQ(LinesNaming(world.debug.All(), row.file).size(), std::size_t(row.loads));
        boxer->Destroy();
        std::filesystem::remove(row.file);
        std::filesystem::create_symlink(gametest::GameDataFolder::Original(row.file), row.file);
    }
}

// Without its ramps a boxer is its plain colour: every mesh has the empty slots and the count of three.
TEST_F(BoxerBadFiles, AMissingRampLeavesTheBoxerPlain) {
    for (const std::string ramp : {"images/shade1.png", "images/shade2.png"}) {
        SCOPED_TRACE(ramp);
        world.app.Remove(ramp);
        world.debug.Clear();
        std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
        TEntity* body = GetChild(boxer->GetNodeObject(), TBoxer::childBody);
        EXPECT_EQ(body->brush->tex[ramp == "images/shade1.png" ? 1 : 2], nullptr);
        EXPECT_EQ(body->brush->no_texs, 3);
        const std::vector<std::string> lines =
            LinesNaming(world.debug.All(), ramp.substr(ramp.find('/') + 1));
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind("ERROR: Cannot find texture: ", 0), 0u) << line;
        boxer->Destroy();
        ClearWorld(1, 1, 1);
        std::filesystem::create_symlink(gametest::GameDataFolder::Original(ramp), ramp);
    }
}

// Only what a boxer needs: the fatal errors end the process before any texture or drawing.
class BoxerDeathTest : public ::testing::Test {
  protected:
    void SetUp() override { world.Start(); }
    void TearDown() override { world.Stop(); }

    gametest::BoxerWorld world;
};

TEST_F(BoxerDeathTest, AModelThatIsNoB3DFileIsFatal) {
    world.app.Write("models/r_arm_hit.b3d", "PNG?not a model at all");
    std::shared_ptr<TBoxer> boxer = world.Add("boxer1", 1);
    EXPECT_EXIT(boxer->Init(nullptr, nullptr), ::testing::ExitedWithCode(255), "^Invalid b3d file\n$");
}

TEST_F(BoxerDeathTest, InitWithoutAKeyIsFatal) {
    std::shared_ptr<TBoxer> boxer = TBoxer::Create(1);
    EXPECT_EXIT(boxer->Init(nullptr, nullptr), ::testing::ExitedWithCode(255), "^Object Key Not Set\n$");
}

}  // namespace
