/*
 * Damages and removes files in a folder of game data that is the working directory, then compares
 * with the originals the folder was filled from to show that they stay whole.
 */
#include "tests/game/harness/GameDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

TEST(GameDataFolder, HoldsEveryGeneratedFileAndDropsOrBreaksOneWithoutTouchingTheBuild) {
    gametest::GameDataFolder app;
    ASSERT_FALSE(gametest::GameDataFolder::Files().empty());
    EXPECT_EQ(fs::current_path(), app.Path());
    // The bare relative names find these files because the folder is the current path, as just
    // checked.
    for (const std::string& file : gametest::GameDataFolder::Files())
        EXPECT_TRUE(fs::exists(file)) << file;

    std::string original = app.Read("images/shade1.png");
    app.Write("images/shade1.png", "broken");
    app.Remove("sounds/hit.ogg");
    EXPECT_EQ(app.Read("images/shade1.png"), "broken");
    EXPECT_FALSE(fs::exists("sounds/hit.ogg"));
    EXPECT_TRUE(fs::exists(gametest::GameDataFolder::Original("sounds/hit.ogg")));
    // Binary mode keeps the PNG's bytes from being translated as line ends on platforms that do
    // so.
    std::ifstream kept(gametest::GameDataFolder::Original("images/shade1.png"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), original);
}

}  // namespace
