// Whole runs of the game on damaged data, from the program's start-up through the menus as a player goes:
// a missing folder or font still leads to a match, a malformed settings.ini is read as far as it parses,
// and a ring model that is no model file ends the program at the ring's door.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TTarnIni.h"
#include "game/GameSettings.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "game/TOptionsScreen.h"
#include "tests/game/MenuScreens.h"
#include "tests/game/RingHarness.h"

namespace {

using gametest::GraphicsRequest;

class BadDataRun : public gametest::RingHarness<gametest::MenuScreens> {
  protected:
    // Every generated file under the folder taken away.
    void RemoveFolder(const std::string& folder) {
        for (const std::string& file : gametest::GameDataFolder::Files())
            if (file.rfind(folder + "/", 0) == 0) app.Remove(file);
    }

    // From the start-up through the title's "1 PLAYER" into the ring, and a second of the match.
    void PlayOnePlayerMatch() {
        MenuScreens::StartToTitle();
        Open("1 PLAYER", singlePlayerInitKey);
        ASSERT_TRUE(RunUntilState(boxingRingKey));
        RunFrames(60);
        ASSERT_EQ(CurrentStateKey(), boxingRingKey);
        ASSERT_NE(gametest::RingBoxer(whiteBoxerKey), nullptr);
        ASSERT_NE(gametest::RingBoxer(blackBoxerKey), nullptr);
    }
};

struct AbsentRow {
    const char* name;
    const char* folder;  // taken away whole
    const char* file;    // or this one file
    const char* said;    // on the debug channel
};

void PrintTo(const AbsentRow& row, std::ostream* out) { *out << row.name; }

class AbsentData : public BadDataRun, public ::testing::WithParamInterface<AbsentRow> {};

TEST_P(AbsentData, TheGameStillReachesAMatchAndSaysWhatIsMissing) {
    const AbsentRow& row = GetParam();
    if (row.folder) RemoveFolder(row.folder);
    if (row.file) app.Remove(row.file);
    PlayOnePlayerMatch();
    EXPECT_FALSE(DebugLinesWith(row.said).empty()) << row.said;
}

INSTANTIATE_TEST_SUITE_P(
    Missing, AbsentData,
    ::testing::Values(AbsentRow{"Theme", "theme", nullptr, "[gui] no theme file theme/theme.ini"},
                      AbsentRow{"Sounds", "sounds", nullptr, "sounds/"},
                      AbsentRow{"Font", nullptr, sharedFontFile, sharedFontFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadDataRun, WithoutSoundsTheMatchIsSilent) {
    RemoveFolder("sounds");
    PlayOnePlayerMatch();
    for (const char* key : sharedSoundKeys) EXPECT_EQ(game->GameResources.at(key), nullptr) << key;
    EXPECT_TRUE(SoundsStarted().empty());
}

TEST_F(BadDataRun, WithoutTheFontEveryTextIsInTheBuiltInFont) {
    app.Remove(sharedFontFile);
    PlayOnePlayerMatch();
    for (const char* key : sharedFontKeys) {
        EXPECT_EQ(game->GameResources.at(key), nullptr) << key;
        EXPECT_GT(GameFont(key)->GetTextWidth("White"), 0) << key;
    }
}

// A byte 0 ends a line as a line feed does.
constexpr char binaryBytes[] = "[white]\nKB_PUNCH=32\nKB_UP=\"\xff\x00\x01garbage\n[video]\nresolution=640x480\n";

struct MalformedRow {
    const char* name;
    std::string bytes;
    GraphicsRequest opened;
    const char* whitePunch;
    const char* saidOf;  // the fault on the debug channel
};

void PrintTo(const MalformedRow& row, std::ostream* out) { *out << row.name; }

class MalformedSettings : public BadDataRun, public ::testing::WithParamInterface<MalformedRow> {};

// Read up to the fault or past the line it drops; what is not read reads as its default. The first save
// over the file (an APPLY) keeps the old bytes beside it.
TEST_P(MalformedSettings, AreReadAsFarAsTheyParseAndKeptAsABackupAtTheFirstSave) {
    const MalformedRow& row = GetParam();
    app.Write("settings.ini", row.bytes);
    MenuScreens::StartToTitle();
    ASSERT_FALSE(backend->graphicsRequests.empty());
    EXPECT_EQ(backend->graphicsRequests.front(), row.opened);
    EXPECT_EQ(gamesettings::Read(*game->settings, gamesettings::white.punch), row.whitePunch);
    EXPECT_EQ(gamesettings::Read(*game->settings, gamesettings::black.up), gamesettings::black.up.defaultValue);
    EXPECT_EQ(DebugLinesWith(row.saidOf).size(), 1u);

    Open("OPTIONS", optionsStateKey);
    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_TRUE(RunUntilState(optionsStateKey));
    EXPECT_EQ(app.Read("settings.ini.bak"), row.bytes);
    EXPECT_EQ(app.Read("settings.ini"), game->settings->GetIniText());

    // Only the first save keeps one.
    std::filesystem::remove(app.Path() / "settings.ini.bak");
    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_TRUE(RunUntilState(optionsStateKey));
    EXPECT_FALSE(std::filesystem::exists(app.Path() / "settings.ini.bak"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedSettings,
    ::testing::Values(MalformedRow{"KeyBeforeAnySection", "resolution=640x480\n[video]\nresolution=1024x768\n",
                                   {800, 600, 0, 2, 60}, "13", "outside a named section"},
                      MalformedRow{"UnclosedQuote",
                                   "[video]\nresolution=640x480\nfullscreen=\"true\n[white]\nKB_PUNCH=32\n",
                                   {640, 480, 0, 2, 60}, "32", "unclosed quote"},
                      MalformedRow{"BinaryBytes", std::string(binaryBytes, sizeof binaryBytes - 1),
                                   {640, 480, 0, 2, 60}, "32", "unclosed quote"}),
    [](const auto& info) { return std::string(info.param.name); });

using BadRingModel = BadDataRun;

// The ring model is one of the files the game cannot do without: entering the ring ends the program
// with the model reader's message, and the settings file is left as it was.
TEST_F(BadRingModel, EndsTheProgramOnEnteringTheRingWithStatus255AndLeavesTheSettingsAlone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string settings = "[video]\r\nresolution=800x600\r\n\r\n[views]\r\ndefault=front_view\r\n\r\n";
    app.Write("settings.ini", settings);
    app.Write("models/ring.b3d", "this is no model file at all");
    EXPECT_EXIT(
        {
            MenuScreens::StartToTitle();
            Open("1 PLAYER", singlePlayerInitKey);
            RunUntilState(boxingRingKey);
        },
        ::testing::ExitedWithCode(255), "Invalid b3d file");
    EXPECT_EQ(app.Read("settings.ini"), settings);
}

}  // namespace
