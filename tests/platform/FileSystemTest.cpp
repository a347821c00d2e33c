/*
 * Checks path queries and changes of the current folder against a small tree built in a temporary
 * folder. The current folder belongs to the whole process, so each step in a test starts where the
 * previous one left it. Backslashes have to work as separators throughout, although the system
 * itself does not treat them so.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempAppFolder.h"

namespace {

class FileSystem : public ::testing::Test {
  protected:
    // Members are constructed before this body runs, so folder_ is already in place and the
    // relative paths below land inside it.
    FileSystem() {
        std::filesystem::create_directories("theme/images");
        std::ofstream("theme/theme.ini") << "[x]";
    }

    testsupport::TempAppFolder folder_;
};

// The result is 0 for nothing, 1 for a regular file and 2 for a folder. /dev/null exists but is
// neither of the two, so it gives 0.
TEST_F(FileSystem, FileTypeTellsNothingFileAndFolderApart) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},          {"missing", 0},      {"theme/missing.ini", 0}, {"theme/theme.ini", 1}, {"theme", 2},
        {"theme/", 2},    {"theme/images", 2}, {"theme\\theme.ini", 1},  {"theme\\images", 2},   {".", 2},
        {"/dev/null", 0},
    };
    for (auto [path, type] : cases) EXPECT_EQ(platform::FileType(path), type) << path;
    EXPECT_EQ(platform::FileType(folder_.Path().string() + "/theme/theme.ini"), 1);
}

// Callers can append "/name" without checking for a separator first, as the next test does.
TEST_F(FileSystem, CurrentDirIsAbsoluteWithSlashesAndNoTrailingOne) {
    const std::string here = platform::CurrentDir();
    EXPECT_EQ(here, std::filesystem::current_path().string());
    EXPECT_EQ(here.front(), '/');
    EXPECT_NE(here.back(), '/');
}

TEST_F(FileSystem, ChangeDirMovesAndReadsBackslashesAsSlashes) {
    const std::string start = platform::CurrentDir();
    EXPECT_TRUE(platform::ChangeDir("theme\\images"));
    EXPECT_EQ(platform::CurrentDir(), start + "/theme/images");
    EXPECT_TRUE(platform::ChangeDir(".."));
    EXPECT_EQ(platform::CurrentDir(), start + "/theme");
    // An absolute path works from any folder, here from one level below the start.
    EXPECT_TRUE(platform::ChangeDir(start));
    EXPECT_EQ(platform::CurrentDir(), start);
}

TEST_F(FileSystem, ChangeDirThatCannotLeavesTheCurrentFolder) {
    const std::string start = platform::CurrentDir();
    // A missing name, a file and an empty path must each fail without moving, otherwise the next
    // path would be tried from the wrong folder.
    for (const char* path : {"missing", "theme/theme.ini", ""}) {
        EXPECT_FALSE(platform::ChangeDir(path)) << path;
        EXPECT_EQ(platform::CurrentDir(), start) << path;
    }
}

// Each backslash becomes one slash and runs are not merged, so two in a row give "//". This needs
// no folder, and the separate suite name is required because GoogleTest does not allow TEST and
// TEST_F in one suite.
TEST(FileSystemPath, ForwardSlashesReplacesEveryBackslash) {
    EXPECT_EQ(platform::ForwardSlashes("C:\\game\\\\models/ring.b3d"), "C:/game//models/ring.b3d");
    EXPECT_EQ(platform::ForwardSlashes(""), "");
}

}  // namespace
