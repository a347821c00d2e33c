// The game's start-up with one of its files missing or broken: a substitute, one debug line naming the
// file, and screens that stay usable.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "game/GameColours.h"
#include "game/MenuEntry.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "gui/vv_TLabel.h"
#include "platform/Draw2DRecorder.h"
#include "tests/game/harness/GameHarness.h"

namespace {

enum class Damage { Missing, Broken };

struct BadSoundRow {
    const char* key;
    Damage damage;
};

void PrintTo(const BadSoundRow& row, std::ostream* out) { *out << row.key; }

class BadSound : public gametest::GameHarness, public ::testing::WithParamInterface<BadSoundRow> {};

TEST_P(BadSound, RegistersNoneThatPlaysNothingAndNamesTheFileOnce) {
    const BadSoundRow& row = GetParam();
    const std::string file = std::string("sounds/") + row.key + ".ogg";
    if (row.damage == Damage::Missing) app.Remove(file);
    else app.Write(file, "OggS but not really");
    StartGame();
    RunFrames(1);
    ASSERT_EQ(game->GameResources.count(row.key), 1u);
    EXPECT_EQ(game->GameResources.at(row.key), nullptr);
    EXPECT_EQ(DebugLinesWith(file).size(), 1u);
    GameSound(row.key)->Play();
    EXPECT_TRUE(SoundsStarted().empty());
    for (const char* other : sharedSoundKeys) {
        if (std::string(other) == row.key) continue;
        EXPECT_NE(GameSound(other)->GetResource(), nullptr) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(SharedSounds, BadSound,
                         ::testing::Values(BadSoundRow{"menu_hover", Damage::Missing},
                                           BadSoundRow{"start_ring_bell", Damage::Broken},
                                           BadSoundRow{"end_ring_bell", Damage::Missing},
                                           BadSoundRow{"block", Damage::Broken}, BadSoundRow{"hit", Damage::Missing}),
                         [](const auto& info) { return std::string(info.param.key); });

using BadFiles = gametest::GameHarness;

TEST_F(BadFiles, WithoutTheHoverSoundAnEntryStillTurnsGreen) {
    app.Remove("sounds/menu_hover.ogg");
    StartGame();
    RunFrames(1);
    TGameState& state = *TGame::GetCurrentGameState();
    std::shared_ptr<vv_TLabel> entry;
    CreateCenteredMenuEntry(entry, state, GameFont("fnt_28").get(), "OPTIONS", 300, 40, nullptr);
    ASSERT_TRUE(PointAt("OPTIONS"));
    EXPECT_EQ(entry->fColor[1], static_cast<float>(menuDarkGreen.green));
    EXPECT_TRUE(SoundsStarted().empty());
    FreeMenuEntry(entry);
}

TEST_F(BadFiles, ABrokenFontLeavesTheBuiltInFontForTextsAndEntries) {
    app.Write(sharedFontFile, "no font at all");
    StartGame();
    RunFrames(1);
    for (const char* key : sharedFontKeys) {
        ASSERT_EQ(game->GameResources.count(key), 1u);
        EXPECT_EQ(game->GameResources.at(key), nullptr) << key;
    }
    // One line for each load of the file: the theme's five (the toolkit's four and the window caption's) and
    // the six shared ones.
    constexpr std::size_t themeFonts = 5;
    EXPECT_EQ(DebugLinesWith(sharedFontFile).size(), themeFonts + sharedFontKeys.size());

    const auto font = GameFont("fnt_28");
    EXPECT_EQ(font->GetResource(), nullptr);
    EXPECT_GT(font->GetTextWidth("BACK"), 0);
    TGameState& state = *TGame::GetCurrentGameState();
    std::shared_ptr<vv_TLabel> entry;
    int clicks = 0;
    CreateCenteredMenuEntry(entry, state, font.get(), "BACK", 300, 40, [&](vv_TGadget*, int) { return ++clicks; });
    EXPECT_GT(entry->w, 0);
    ASSERT_TRUE(ClickLabel("BACK"));
    EXPECT_EQ(clicks, 1);
    FreeMenuEntry(entry);
}

TEST_F(BadFiles, WithoutThePictureForTheSizeTheSplashShowsBlackForItsTenSeconds) {
    app.Remove("splash800x600.png");
    StartGame();
    ASSERT_TRUE(RunUntilState(splashStateKey));
    const std::uint32_t entered = clock.Now();
    EXPECT_EQ(DebugLinesWith("splash800x600.png").size(), 1u);
    EXPECT_EQ(game->clsColor->ToString(), "0|0|0|255");
    platform::Draw2DRecorder recorder;
    ASSERT_TRUE(RunUntil([&] { return CurrentStateKey() != splashStateKey; }));
    EXPECT_EQ(clock.Now() - entered, 10000u);
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
    for (const platform::DrawRecord& record : recorder.Records()) EXPECT_NE(record.op, platform::DrawOp::Image);
}

}  // namespace
