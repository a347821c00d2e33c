// The options screen in the running game: the toggles and what they keep in memory, and APPLY, which
// saves the settings and reopens the screen in the mode they ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Recti.h"
#include "framework/TFontResource.h"
#include "framework/TTarnIni.h"
#include "game/GameSettings.h"
#include "game/SharedResources.h"
#include "game/TOptionsScreen.h"
#include "platform/Draw2DRecorder.h"
#include "platform/ImageFont.h"
#include "tests/game/MenuScreens.h"

namespace {

using gametest::GraphicsRequest;

// Plays the options screen and compares the places where a choice can stand: the entry's text, the
// settings in memory and settings.ini on disk. Clicking a toggle changes the text and the memory;
// APPLY also writes the file and passes through the init state, where the graphics mode is opened
// again and the fonts are replaced, before the screen returns. The backend's list of graphics
// requests shows which modes were asked for, the first one coming from start-up. The entries are
// made on entering the screen, so OpenOptions has to run before their fields are read.
std::string InMemory(const gamesettings::Key& key) { return gamesettings::Read(*TGame::game->settings, key); }

// The state object is looked up on each call. After an APPLY the label fields must be read through
// it again, since a label pointer taken earlier belongs to the entries made before.
std::shared_ptr<TOptionsScreen> Options() {
    return std::dynamic_pointer_cast<TOptionsScreen>(TGame::GetGameState(optionsStateKey));
}

class OptionsScreen : public gametest::MenuScreens {
  protected:
    void OpenOptions(const char* settings = nullptr) {
        StartToTitle(settings);
        Open("OPTIONS", optionsStateKey);
    }

    // Clicks the entry and gives what it shows then.
    std::string Click(const std::shared_ptr<vv_TLabel>& entry) {
        // ClickLabel finds an entry by its text, and the click changes that text, so it is copied
        // first. The check is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        const std::string text = entry->GetText();
        EXPECT_TRUE(ClickLabel(text));
        return entry->GetText();
    }
};

TEST_F(OptionsScreen, TheResolutionStepsThroughTheFourSizesAndTheSettingFollows) {
    OpenOptions();
    const std::shared_ptr<vv_TLabel> entry = Options()->res_toggle;
    ASSERT_EQ(entry->GetText(), "800x600");
    // Four clicks make the full round: after 640x480 the cycle starts over at 800x600. The same
    // label object is kept throughout and only its text changes.
    for (const char* next : {"1024x768", "1280x1024", "640x480", "800x600"}) {
        EXPECT_EQ(Click(entry), next);
        EXPECT_EQ(InMemory(gamesettings::resolution), next);
    }
    EXPECT_EQ(backend->graphicsRequests.size(), 1u);  // a toggle opens no mode
}

TEST_F(OptionsScreen, AResolutionOutsideTheCycleShowsAsItIsAndAClickBringsItBack) {
    OpenOptions("[video]\nresolution=1600x1200\n");
    const std::shared_ptr<vv_TLabel> entry = Options()->res_toggle;
    EXPECT_EQ(entry->GetText(), "1600x1200");
    // 1600x1200 has no place in the cycle to step on from, so the click lands on 800x600; the next
    // click steps normally to 1024x768.
    EXPECT_EQ(Click(entry), "800x600");
    EXPECT_EQ(InMemory(gamesettings::resolution), "800x600");
    EXPECT_EQ(Click(entry), "1024x768");
}

TEST_F(OptionsScreen, ApplyOfASizeOutsideTheCycleFallsBackTo800x600AndTheEntryStillShowsIt) {
    OpenOptions("[video]\nresolution=1600x1200\n");
    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_TRUE(RunUntilState(optionsStateKey));
    // Once from start-up and once from the APPLY, as both try to open the 1600x1200 of the
    // settings.
    EXPECT_EQ(DebugLinesWith("Unsupported graphics mode.  Defaulting to 800x600").size(), 2u);
    EXPECT_EQ(backend->graphicsRequests.back(), (GraphicsRequest{800, 600, 0, 2, 60}));
    EXPECT_EQ(Options()->res_toggle->GetText(), "1600x1200");
    // The fallback is not written back: the file keeps the size that was asked for. The save also
    // turns the file's plain line feeds into carriage return and line feed pairs.
    EXPECT_EQ(app.Read("settings.ini"), "[video]\r\nresolution=1600x1200\r\n\r\n");
}

// One case: the value in the file, the text shown on entering, then the text and the stored
// setting after one click. For TRUE the entry shows OFF, and the click gives ON and stores the
// lower-case true.
struct FullScreenRow {
    const char* name;
    const char* value;  // none: no key
    const char* shown;
    const char* clicked;
    const char* stored;
};

class FullScreenToggle : public OptionsScreen, public ::testing::WithParamInterface<FullScreenRow> {};

TEST_P(FullScreenToggle, OnlyTheExactTrueShowsOnAndAClickSwitchesIt) {
    const FullScreenRow& row = GetParam();
    // A null value has to be tested for first, since a std::string cannot be built from a null
    // pointer.
    const std::string settings = row.value ? std::string("[video]\nfullscreen=") + row.value + "\n" : "";
    OpenOptions(settings.c_str());
    const std::shared_ptr<vv_TLabel> entry = Options()->fs_toggle;
    EXPECT_EQ(entry->GetText(), row.shown);
    EXPECT_EQ(Click(entry), row.clicked);
    EXPECT_EQ(InMemory(gamesettings::fullscreen), row.stored);
}

INSTANTIATE_TEST_SUITE_P(Values, FullScreenToggle,
                         ::testing::Values(FullScreenRow{"Missing", nullptr, "OFF", "ON", "true"},
                                           FullScreenRow{"Capitals", "TRUE", "OFF", "ON", "true"},
                                           FullScreenRow{"True", "true", "ON", "OFF", "false"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box stays where it was made; the new text is drawn in its middle.
TEST_F(OptionsScreen, AToggledTextStaysCentredInTheBoxMadeAtEntry) {
    OpenOptions();
    const std::shared_ptr<vv_TLabel> entry = Options()->res_toggle;
    const float x = entry->x;
    const int w = entry->w;
    Click(entry);
    EXPECT_EQ(entry->x, x);
    EXPECT_EQ(entry->w, w);
    // Made after the click, so that it records the frame with the new text.
    platform::Draw2DRecorder recorder;
    RunFrames(1);
    const int textWidth = GameFont("fnt_28")->GetTextWidth("1024x768");
    // The new text must be wider than the box. With equal widths, text drawn from the box's left
    // edge would pass for centred.
    ASSERT_GT(textWidth, w);
    bool drawn = false;
    for (const platform::DrawRecord& record : recorder.Records())
        if (record.op == platform::DrawOp::Text && record.text == "1024x768") {
            drawn = true;
            // The left edge plus half the width should give 400, the middle of an 800-pixel
            // screen; the tolerance of one pixel allows for rounding.
            EXPECT_NEAR(record.x + textWidth / 2.0, 400, 1.0);
        }
    // Without this the test would pass if the text were not drawn at all, as the loop would then
    // check nothing.
    EXPECT_TRUE(drawn);
}

TEST_F(OptionsScreen, AToggleKeptWithBackShowsWhenEnteredAgainWhileTheModeStaysTheSame) {
    OpenOptions();
    Click(Options()->res_toggle);
    ASSERT_TRUE(ClickLabel("BACK"));
    Open("OPTIONS", optionsStateKey);
    EXPECT_EQ(Options()->res_toggle->GetText(), "1024x768");
    // The choice lives in memory only: the screen is still 800 wide, and start-up's request is
    // still the only one.
    EXPECT_EQ(game->screenRect->_width, 800);
    EXPECT_EQ(backend->graphicsRequests.size(), 1u);
}

// The pixel size of each shared font, in key order.
std::vector<int> FontSizes() {
    std::vector<int> sizes;
    for (const char* key : sharedFontKeys) {
        std::shared_ptr<platform::ImageFont> font = GameFont(key)->GetResource();
        // A font without a resource counts as 0, so the sizes stay in line with the keys.
        sizes.push_back(font ? font->PixelSize() : 0);
    }
    return sizes;
}

TEST_F(OptionsScreen, ApplySavesTheSettingsAndComesBackInTheNewModeWithItsFonts) {
    OpenOptions();
    Click(Options()->res_toggle);
    Click(Options()->fs_toggle);
    const std::shared_ptr<TFontResource> oldFont = GameFont("fnt_28");

    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_EQ(CurrentStateKey(), initStateKey);
    // The file is already written when the init state takes over. It lists fullscreen before
    // resolution, although the resolution was clicked first.
    EXPECT_EQ(app.Read("settings.ini"), "[video]\r\nfullscreen=true\r\nresolution=1024x768\r\n\r\n");
    const std::uint32_t entered = clock.Now();
    ASSERT_TRUE(RunUntil([] { return CurrentStateKey() != initStateKey; }));
    EXPECT_EQ(CurrentStateKey(), optionsStateKey);
    // The init state lasts at least 500 ms by the test's clock, counted from the frame in which
    // APPLY took effect.
    EXPECT_GE(clock.Now() - entered, 500u);

    // The fourth number is 1 with full screen on; the requests made with it off have 2 there.
    EXPECT_EQ(backend->graphicsRequests.back(), (GraphicsRequest{1024, 768, 0, 1, 60}));
    EXPECT_EQ(game->screenRect->_width, 1024);
    EXPECT_EQ(FontSizes(), (std::vector<int>{48, 40, 36, 32, 24, 15}));
    // The old font is still held by the test, so a new one cannot share its address.
    EXPECT_NE(GameFont("fnt_28"), oldFont);
    // The entries are made anew with the new fonts, for the new size.
    RunFrames(1);
    const std::shared_ptr<vv_TLabel> back = FindLabel("BACK");
    ASSERT_NE(back, nullptr);
    // Integer arithmetic: 435 * 1024 / 800 is 556.8, cut to 556.
    EXPECT_EQ(back->x, 435 * 1024 / 800);
    EXPECT_EQ(back->w, GameFont("fnt_28")->GetTextWidth("BACK"));
    EXPECT_EQ(Options()->res_toggle->GetText(), "1024x768");
    EXPECT_EQ(Options()->fs_toggle->GetText(), "ON");
    EXPECT_TRUE(DebugLinesWith("[options]").empty());
}

TEST_F(OptionsScreen, ApplyWithoutAChangeOpensTheSameModeAgainAndKeepsTheOtherSections) {
    const std::string file = "[white]\r\nKB_UP=87\r\n\r\n[video]\r\nresolution=640x480\r\n\r\n";
    OpenOptions(file.c_str());
    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_TRUE(RunUntilState(optionsStateKey));
    // The file was written in the form the save produces, line endings included, so an APPLY
    // without a change must leave it the same byte for byte.
    EXPECT_EQ(app.Read("settings.ini"), file);
    EXPECT_EQ(backend->graphicsRequests,
              (std::vector<GraphicsRequest>{{640, 480, 0, 2, 60}, {640, 480, 0, 2, 60}}));
}

// When no save can succeed (a folder with something in it where the save writes its temporary file),
// the choice still takes effect for this run, and the debug channel says it was not kept.
TEST_F(OptionsScreen, ApplyThatCannotBeSavedStillOpensTheChosenMode) {
    const std::string file = "[video]\r\nresolution=800x600\r\n\r\n";
    app.Write("settings.ini", file);
    std::filesystem::create_directories(app.Path() / "settings.ini.tmp" / "inside");
    // Called without settings text, so that the file and the blocking folder set up above are left
    // as they are.
    OpenOptions();
    Click(Options()->res_toggle);
    ASSERT_TRUE(ClickLabel("APPLY"));
    ASSERT_TRUE(RunUntilState(optionsStateKey));
    EXPECT_EQ(backend->graphicsRequests.back(), (GraphicsRequest{1024, 768, 0, 2, 60}));
    EXPECT_EQ(FontSizes(), (std::vector<int>{48, 40, 36, 32, 24, 15}));
    EXPECT_EQ(Options()->res_toggle->GetText(), "1024x768");
    EXPECT_EQ(app.Read("settings.ini"), file);
    EXPECT_EQ(DebugLinesWith("[options] settings.ini could not be written").size(), 1u);
}

}  // namespace
