/*
 * Runs the data generator into temporary folders and compares its output, byte for byte, with a
 * second run and with the files in the application folder. A missing font must give an empty file
 * list and an error that names the path. The font tests read the built font instead: its bytes,
 * the licence text beside it, and its character map through FreeType.
 */
#include "tests/tools/DataFiles.h"
#include "tools/datagen/GameData.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <string>

namespace toolstest {
namespace {

namespace fs = std::filesystem;

// A fresh folder below the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pugnaro_data_XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real name afterwards. On failure
        // the path stays empty and the destructor removes nothing.
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(GameData, TwoRunsGiveByteIdenticalFilesEqualToTheBuilds) {
    TempDir first, second;
    ASSERT_FALSE(first.Path().empty());
    std::string error;
    const auto files = datagen::GenerateGameData(first.Path(), {PUGNARO_FONT_SOURCE, PUGNARO_FONT_COPYRIGHT}, error);
    ASSERT_FALSE(files.empty()) << error;
    ASSERT_FALSE(datagen::GenerateGameData(second.Path(), {PUGNARO_FONT_SOURCE, PUGNARO_FONT_COPYRIGHT}, error).empty()) << error;
    // 42 files: one added or dropped fails here even when both runs agree.
    EXPECT_EQ(files.size(), 2u + 7u + 2u + 4u + 1u + 21u + 5u);
    for (const std::string& file : files) {
        const auto bytes = ReadBytes(first.Path() + "/" + file);
        // ReadBytes gives nothing for an unreadable file, so without this check two missing files
        // would compare equal.
        ASSERT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes, ReadBytes(second.Path() + "/" + file)) << file;
        EXPECT_EQ(bytes, ReadBytes(AppFile(file))) << file;
    }
}

TEST(GameData, AMissingFontIsReportedByName) {
    TempDir dir;
    std::string error;
    EXPECT_TRUE(datagen::GenerateGameData(dir.Path(), {"/nonexistent/font.ttf", PUGNARO_FONT_COPYRIGHT}, error).empty());
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST(GameFont, IsAByteCopyOfTheFreeFontWithItsLicence) {
    const auto font = ReadBytes(AppFile(datagen::gameFontFile));
    ASSERT_FALSE(font.empty());
    EXPECT_EQ(font, ReadBytes(PUGNARO_FONT_SOURCE));
    const auto licence = ReadBytes(AppFile("fonts/gaming_korvix.LICENSE.txt"));
    const std::string text(licence.begin(), licence.end());
    EXPECT_NE(text.find("DejaVuSans-Bold.ttf"), std::string::npos);
    EXPECT_NE(text.find("Bitstream"), std::string::npos);
}

TEST(GameFont, HasEveryGlyphTheGameDraws) {
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, AppFile(datagen::gameFontFile).c_str(), 0, &face), 0);
    std::string needed = ":&!'.x,;/_";
    for (char c = 'A'; c <= 'Z'; ++c) needed += c;
    for (char c = 'a'; c <= 'z'; ++c) needed += c;
    for (char c = '0'; c <= '9'; ++c) needed += c;
    // FreeType answers 0 for a character the font does not map.
    for (char c : needed) EXPECT_NE(FT_Get_Char_Index(face, static_cast<unsigned char>(c)), 0u) << c;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace
}  // namespace toolstest
