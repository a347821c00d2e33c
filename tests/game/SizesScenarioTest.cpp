// The four sizes as a player sets them, from the program's start-up without settings.ini: OPTIONS, the
// resolution stepped on, APPLY, each size opened in the Xvfb window and saved, full screen at the X
// screen's own size, and a second start of the program opening what the file says.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameColours.h"
#include "game/StateKeys.h"
#include "game/TOptionsScreen.h"
#include "platform/Window.h"
#include "tests/game/MenuScreens.h"

namespace {

using gametest::GraphicsRequest;
using testsupport::Rgba;

constexpr int windowed = 2;
constexpr int fullScreen = 1;

class Sizes : public gametest::MenuScreens {
  protected:
    Sizes() : MenuScreens(true) {}

    std::shared_ptr<TOptionsScreen> Options() {
        return std::dynamic_pointer_cast<TOptionsScreen>(TGame::GetGameState(optionsStateKey));
    }

    // APPLY, and the options screen back in the new mode with a frame drawn.
    void Apply() {
        ASSERT_TRUE(ClickLabel("APPLY"));
        ASSERT_TRUE(RunUntilState(optionsStateKey));
        RunFrames(1);
    }

    // The gold pixels of the band of the heading "OPTIONS" (design y 75, 36 high at 800x600) in the
    // next frame, scaled to the size open.
    int GoldInHeading() {
        const int h = platform::GraphicsHeight();
        const int top = 75 * h / 600;
        const int rows = 36 * h / 600;
        int gold = 0;
        backend->beforePresent = [&] {
            const std::vector<Rgba> band = ReadRect(0, top, platform::GraphicsWidth(), rows);
            gold = static_cast<int>(std::count(band.begin(), band.end(),
                                               Rgba{static_cast<std::uint8_t>(menuGold.red),
                                                    static_cast<std::uint8_t>(menuGold.green),
                                                    static_cast<std::uint8_t>(menuGold.blue), 255}));
        };
        RunFrames(1);
        backend->beforePresent = nullptr;
        return gold;
    }

    static bool WindowIsFullScreen() {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    }
};

struct SizeRow {
    int width, height;
};

TEST_F(Sizes, EachSizeIsAppliedSavedAndOpenedAgainAtTheNextStart) {
    StartToTitle();
    ASSERT_FALSE(std::filesystem::exists(app.Path() / "settings.ini"));
    Open("OPTIONS", optionsStateKey);
    // From 800x600 the resolution steps through the others and back.
    for (const SizeRow& size : {SizeRow{1024, 768}, SizeRow{1280, 1024}, SizeRow{640, 480}, SizeRow{800, 600}}) {
        const std::string text = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(text);
        ASSERT_TRUE(ClickLabel(Options()->res_toggle->GetText()));
        ASSERT_EQ(Options()->res_toggle->GetText(), text);
        Apply();
        EXPECT_EQ(backend->graphicsRequests.back(), (GraphicsRequest{size.width, size.height, 0, windowed, 60}));
        EXPECT_EQ(platform::GraphicsWidth(), size.width);
        EXPECT_EQ(platform::GraphicsHeight(), size.height);
        EXPECT_EQ(app.Read("settings.ini"), "[video]\r\nresolution=" + text + "\r\n\r\n");
        EXPECT_GT(GoldInHeading(), 100);
    }

    // Full screen at the X screen's own size.
    ASSERT_TRUE(ClickLabel(Options()->res_toggle->GetText()));
    ASSERT_TRUE(ClickLabel(Options()->res_toggle->GetText()));
    ASSERT_TRUE(ClickLabel(Options()->fs_toggle->GetText()));
    ASSERT_EQ(Options()->res_toggle->GetText(), "1280x1024");
    ASSERT_EQ(Options()->fs_toggle->GetText(), "ON");
    Apply();
    const std::string saved = "[video]\r\nfullscreen=true\r\nresolution=1280x1024\r\n\r\n";
    EXPECT_EQ(app.Read("settings.ini"), saved);
    EXPECT_EQ(backend->graphicsRequests.back(), (GraphicsRequest{1280, 1024, 0, fullScreen, 60}));
    EXPECT_EQ(platform::GraphicsWidth(), 1280);
    EXPECT_EQ(platform::GraphicsHeight(), 1024);
    EXPECT_TRUE(WindowIsFullScreen());
    EXPECT_GT(GoldInHeading(), 100);

    // The program started again opens what the file says, in its first frame.
    StartGameAgain();
    RunFrames(1);
    EXPECT_EQ(backend->graphicsRequests, (std::vector<GraphicsRequest>{{1280, 1024, 0, fullScreen, 60}}));
    EXPECT_EQ(platform::GraphicsWidth(), 1280);
    EXPECT_TRUE(WindowIsFullScreen());
    ASSERT_TRUE(RunUntilState(titleScreenKey, splashFrameMs));
    Open("OPTIONS", optionsStateKey);
    EXPECT_EQ(Options()->res_toggle->GetText(), "1280x1024");
    EXPECT_EQ(Options()->fs_toggle->GetText(), "ON");
    EXPECT_EQ(app.Read("settings.ini"), saved);
}

}  // namespace
