// The program's start-up on the game's own data, in simulated time: the settings read, the mode
// opened, the shared fonts and sounds, the hand-over to the splash and from there to the title menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Recti.h"
#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TSoundResource.h"
#include "framework/TTarnIni.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "game/TPugnaro.h"
#include "game/TPugnaroGameInit.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "tests/game/harness/GameHarness.h"

namespace {

using gametest::GraphicsRequest;

constexpr const char* notice = "Unsupported graphics mode.  Defaulting to 800x600";

// The pixel size of each shared font as the 2D layer draws with it, in key order.
std::vector<int> DrawnFontSizes() {
    // Sizes are gathered through a recorder rather than from the font objects, so the result shows
    // what reaches the 2D layer. The vector keeps one entry for each key, which lets a test
    // compare it whole with an expected list.
    std::vector<int> sizes;
    platform::Draw2DRecorder recorder;
    for (const char* key : sharedFontKeys) {
        // Without the clear, the second font would see two records and fail the test for exactly
        // one.
        recorder.Clear();
        GameFont(key)->DrawText("Pugnaro", 0, 0, nullptr);
        const auto& records = recorder.Records();
        const bool drawn = records.size() == 1 && records[0].state.font;
        // A font that drew nothing, drew more than once or left no font in the state counts as 0,
        // a size in none of the expected lists, so the mismatch shows at that key's position.
        sizes.push_back(drawn ? records[0].state.font->PixelSize() : 0);
    }
    return sizes;
}

// One settings file and what the start-up must make of it. The fonts are listed apart from the
// mode because they follow the width in the file, even when another mode is opened.
struct StartUpRow {
    const char* name;
    const char* settings;  // none: no settings.ini
    GraphicsRequest opened;
    bool notice;
    std::vector<int> fonts;
};

// GoogleTest finds this overload through the row's type and prints the name in failure messages
// instead of the raw bytes.
void PrintTo(const StartUpRow& row, std::ostream* out) { *out << row.name; }

class StartUp : public gametest::GameHarness, public ::testing::WithParamInterface<StartUpRow> {
  protected:
    // The size of the picture the splash draws in its first frame; 0 x 0 when it draws none.
    std::pair<int, int> SplashPicture() {
        // The recorder has to exist before the frame runs, as it sees only what is drawn during
        // its lifetime. Calling this therefore moves the simulated time on by one frame.
        platform::Draw2DRecorder recorder;
        RunFrames(1);
        for (const platform::DrawRecord& record : recorder.Records())
            if (record.op == platform::DrawOp::Image && record.image)
                return {record.image->Width(), record.image->Height()};
        return {0, 0};
    }
};

TEST_P(StartUp, OpensTheModeOfTheSettingsWithFontsFollowingTheWidthAskedFor) {
    const StartUpRow& row = GetParam();
    // The file must be in place before StartGame, which reads the settings. A null pointer writes
    // nothing, unlike a file without entries.
    if (row.settings) app.Write("settings.ini", row.settings);
    StartGame();
    RunFrames(1);
    // Comparing the whole list also proves that the mode was opened exactly once, with no failed
    // attempt before the fallback.
    ASSERT_EQ(backend->graphicsRequests, std::vector<GraphicsRequest>{row.opened});
    EXPECT_EQ(game->screenRect->_width, row.opened.width);
    EXPECT_EQ(game->screenRect->_height, row.opened.height);
    EXPECT_EQ(DebugLinesWith(notice).size(), row.notice ? 1u : 0u);
    EXPECT_EQ(DrawnFontSizes(), row.fonts);
    for (const char* key : sharedSoundKeys) EXPECT_NE(GameSound(key)->GetResource(), nullptr) << key;

    ASSERT_TRUE(RunUntilState(splashStateKey));
    // The splash has to follow the opened mode, not the one asked for: the 1600x1200 rows expect
    // an 800x600 picture.
    EXPECT_EQ(SplashPicture(), std::make_pair(row.opened.width, row.opened.height));
}

// Expected for a width of 800 in the settings or for no settings file.
const std::vector<int> fonts800{40, 32, 28, 24, 20, 13};
// Expected for the widths 1024 and 1280.
const std::vector<int> fontsLarge{48, 40, 36, 32, 24, 15};
// Expected for the other widths used here, 640 and 1600. The latter opens 800x600 and still gets
// these sizes, not those of fonts800.
const std::vector<int> fontsOther{36, 28, 24, 20, 18, 11};

// Only the lower-case "true" changes the fourth field of the request to 1; "TRUE" and "yes" leave
// it at 2. "NoX" gives a width without a height, so the mode falls back to 800x600 while the fonts
// stay those of 1024. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    SettingsFiles, StartUp,
    ::testing::Values(
        StartUpRow{"NoFile", nullptr, {800, 600, 0, 2, 60}, false, fonts800},
        StartUpRow{"Small", "[video]\nresolution=640x480\n", {640, 480, 0, 2, 60}, false, fontsOther},
        StartUpRow{"FullScreenInCapitals", "[video]\nresolution=1024x768\nfullscreen=TRUE\n", {1024, 768, 0, 2, 60},
                   false, fontsLarge},
        StartUpRow{"FullScreenYes", "[video]\nresolution=1024x768\nfullscreen=yes\n", {1024, 768, 0, 2, 60}, false,
                   fontsLarge},
        StartUpRow{"FullScreen", "[video]\nresolution=1280x1024\nfullscreen=true\n", {1280, 1024, 0, 1, 60}, false,
                   fontsLarge},
        StartUpRow{"Unsupported", "[video]\nresolution=1600x1200\n", {800, 600, 0, 2, 60}, true, fontsOther},
        StartUpRow{"UnsupportedFullScreen", "[video]\nresolution=1600x1200\nfullscreen=true\n", {800, 600, 0, 1, 60},
                   true, fontsOther},
        StartUpRow{"ThirdPartIgnored", "[video]\nresolution=1024x768x32\n", {1024, 768, 0, 2, 60}, false, fontsLarge},
        StartUpRow{"NoX", "[video]\nresolution=1024\n", {800, 600, 0, 2, 60}, true, fontsLarge}),
    [](const ::testing::TestParamInfo<StartUpRow>& info) { return info.param.name; });

class StartUpTiming : public gametest::GameHarness, public ::testing::WithParamInterface<int> {};

// The first frame at or after `delay` ms from a moment, in frames of `frameMs`.
std::uint32_t FirstFrameAfter(std::uint32_t from, int delay, int frameMs) {
    // Integer division rounds the delay up to whole frames: 500 ms in frames of 33 gives 532 / 33
    // = 16 frames, or 528 ms. A delay that is an exact multiple is not pushed a frame further: 500
    // ms in frames of 20 stays 500.
    return from + static_cast<std::uint32_t>((delay + frameMs - 1) / frameMs * frameMs);
}

TEST_P(StartUpTiming, SetsUpInTheFirstFrameAndHandsOverInTheFirstFrameOfEachTimeout) {
    const int frameMs = GetParam();
    StartGame();
    // Read before any frame has run, since the wait counts from entering the state and not from
    // its first frame.
    const std::uint32_t entered = clock.Now();
    RunFrames(1, frameMs);
    EXPECT_EQ(backend->graphicsRequests.size(), 1u);
    for (const char* key : sharedFontKeys) EXPECT_NE(GameFont(key)->GetResource(), nullptr) << key;
    EXPECT_EQ(game->clsColor->ToString(), "107|158|66|255");

    // The switch is asked for in the first frame 500 ms after entering and made at its end.
    ASSERT_TRUE(RunUntilState(splashStateKey, frameMs));
    EXPECT_EQ(clock.Now(), FirstFrameAfter(entered, 500, frameMs));
    EXPECT_EQ(backend->graphicsRequests.size(), 1u);
    EXPECT_EQ(game->clsColor->ToString(), "0|0|0|255");

    const std::uint32_t splashEntered = clock.Now();
    ASSERT_TRUE(RunUntil([&] { return CurrentStateKey() != splashStateKey; }, frameMs));
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
    // Counted from the frame that entered the splash, so the rounding of the first wait does not
    // carry over. Frames of 33 ms give 304 frames, or 10032 ms.
    EXPECT_EQ(clock.Now(), FirstFrameAfter(splashEntered, 10000, frameMs));
    EXPECT_EQ(game->clsColor->ToString(), "107|158|66|255");
    // The timeout must be gone once it has fired, or it would still be there when the splash is
    // entered again.
    EXPECT_EQ(TGame::GetGameState(splashStateKey)->animators.count("next_screen"), 0u);
}

// 20 divides both delays, 16 only the 10000 ms and 33 neither, so exact and rounded-up timeouts
// are both covered.
INSTANTIATE_TEST_SUITE_P(FrameTimes, StartUpTiming, ::testing::Values(16, 20, 33));

using StartUpRun = gametest::GameHarness;

TEST_F(StartUpRun, EnteringInitWithoutAResetOnlyWaitsAndReturns) {
    StartGame();
    ASSERT_TRUE(RunUntilState(titleScreenKey));
    // Kept to compare identity later: the same objects afterwards mean that the shared resources
    // were not created again.
    const auto font = GameFont("fnt_28");
    const auto sound = GameSound("hit");
    TGame::GetCurrentGameState()->SetNextState(initStateKey);
    ASSERT_TRUE(RunUntilState(initStateKey));
    const std::uint32_t entered = clock.Now();
    ASSERT_TRUE(RunUntil([&] { return CurrentStateKey() != initStateKey; }));
    EXPECT_EQ(CurrentStateKey(), titleScreenKey);
    EXPECT_EQ(clock.Now(), FirstFrameAfter(entered, 500, defaultFrameMs));
    // Still the one request from the start-up; a second would mean that init had set up graphics
    // again.
    EXPECT_EQ(backend->graphicsRequests.size(), 1u);
    EXPECT_EQ(GameFont("fnt_28"), font);
    EXPECT_EQ(GameSound("hit"), sound);
}

TEST_F(StartUpRun, AResetOpensGraphicsAgainAndReturnsToTheStateItCameFrom) {
    app.Write("settings.ini", "[video]\nresolution=640x480\n");
    StartGame();
    ASSERT_TRUE(RunUntilState(titleScreenKey));
    const auto font = GameFont("fnt_28");
    // Written before Reset, which reads the file at once: the new width and height are checked
    // before another frame runs.
    app.Write("settings.ini", "[video]\nresolution=1024x768\n");
    auto init = std::dynamic_pointer_cast<TPugnaroGameInit>(TGame::GetGameState(initStateKey));
    init->Reset();
    EXPECT_EQ(init->width, 1024);
    EXPECT_EQ(init->height, 768);
    TGame::GetCurrentGameState()->SetNextState(initStateKey);
    ASSERT_TRUE(RunUntilState(initStateKey));
    ASSERT_TRUE(RunUntilState(titleScreenKey));
    // The last request is checked because the 640x480 one from the start-up comes before it in the
    // list.
    EXPECT_EQ(backend->graphicsRequests.back(), (GraphicsRequest{1024, 768, 0, 2, 60}));
    EXPECT_NE(GameFont("fnt_28"), font);
    // The key does not give the size: at a width of 1024 the font "fnt_28" has size 40.
    EXPECT_EQ(GameFont("fnt_28")->size, 40);
    EXPECT_EQ(TGame::GetGameState(initStateKey)->prev_state_key, titleScreenKey);
}

TEST_F(StartUpRun, TheEntryLeavesTheSettingsReadAndInitCurrentWithNoBackLink) {
    app.Write("settings.ini", "[video]\nresolution=640x480\n[white]\nKB_UP=1\n");
    StartGame();
    ASSERT_TRUE(game->settings);
    EXPECT_EQ(game->settings->GetSectionValue("white", "KB_UP", ""), "1");
    EXPECT_EQ(CurrentStateKey(), initStateKey);
    EXPECT_EQ(TGame::GetCurrentGameState()->prev_state_key, "");
    EXPECT_EQ(game->GetVersion(), "1.01");
    // No frame has run yet, and opening the graphics is left to init's first frame.
    EXPECT_EQ(game->bGraphicsInit, 0);
    EXPECT_EQ(TGame::GameStates->size(), 9u);
}

}  // namespace
