#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TDebug.h"
#include "engine/TPivot.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

// The real backend on the Xvfb window.
class GameOnScreen : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        InitEngineModule();
        vv_InitModule();
        ResetFrameworkModule();
        RegisterFrameworkClasses();
        RegisterGameRootClasses();
        platform::SetDebugSink([this](const std::string& line) { debug.push_back(line); });
    }
    void TearDown() override {
        platform::SetDebugSink(nullptr);
        ResetFrameworkModule();
        vv_ResetModule();
        TDebug::Reset();
        ClearWorld(1, 1, 1);
    }

    testsupport::TempAppFolder folder;
    std::vector<std::string> debug;
};

// The game class of this test accepts no 1152x864.
class PickyGame : public TGame {
  public:
    int IsSupportedGraphicsMode(int width, int height, int depth) override {
        return width == 1152 ? 0 : TGame::IsSupportedGraphicsMode(width, height, depth);
    }
};

TEST_F(GameOnScreen, RefusedModeNotifiesOnceAndOpensTheDefaultWindow) {
    auto game = TGame::New<PickyGame>();
    EXPECT_EQ(game->InitGraphics(1152, 864, 0, 2), 1);
    EXPECT_EQ(std::count_if(debug.begin(), debug.end(),
                            [](const std::string& line) {
                                return line.find("Unsupported graphics mode.  Defaulting to 800x600") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_EQ(platform::GraphicsWidth(), 800);
    EXPECT_EQ(platform::GraphicsHeight(), 600);
    EXPECT_EQ(platform::GraphicsDepth(), 0);
    EXPECT_EQ(game->SX(800), 800);
}

// Opens 640x480 in its first update, clears with its colour, and ends the game in its third frame
// after looking at what it drew.
class OpeningState : public TGameState {
  public:
    int frames = 0;
    testsupport::Rgba centre;

    int OnUpdate() override {
        if (++frames == 1) {
            TGame::game->InitGraphics(640, 480, 0, 2);
            TGame::game->_SetClsColor(_SCOLOR(200, 40, 90, 255).get());
        }
        return 0;
    }
    int OnPostRender() override {
        if (frames == 3) {
            centre = Probe(320, 240);
            SetNextState("");
        }
        return 0;
    }
    std::function<testsupport::Rgba(int, int)> Probe;
};

TEST_F(GameOnScreen, StateOpensGraphicsDrawsItsClearColourAndEndsTheGame) {
    auto game = TGame::New();
    auto state = std::make_shared<OpeningState>();
    state->Probe = [](int x, int y) { return ReadPixel(x, y); };
    TGame::AddGameState("open", state);
    TGame::SetGameState("open");
    EXPECT_EQ(game->Run(), 0);
    EXPECT_EQ(state->frames, 3);
    EXPECT_EQ(state->centre, (testsupport::Rgba{200, 40, 90, 255}));
    EXPECT_EQ(TGame::GetCurrentGameState(), nullptr);
    EXPECT_EQ(game->bGraphicsInit, 0);
    EXPECT_FALSE(platform::GraphicsOpen());
}

// Opens graphics in its first update and hits keypad + right after; from then on it runs the debug
// display's inspector in its 2D pass, noting the selection and what the toolkit's table says of the
// key, and ends the game in its third frame.
class InspectingState : public TGameState {
  public:
    TEntity* inspected = nullptr;
    std::vector<int> selections;
    std::vector<int> toolkitHits;

    int OnUpdate() override {
        toolkitHits.push_back(vv_TVelvarn::IsKeyHit(TDebug::keyNextEntity));
        if (selections.empty() && !TGame::game->bGraphicsInit) {
            TGame::game->InitGraphics(640, 480, 0, 2);
            platform::InjectKey(TDebug::keyNextEntity, true);
            platform::InjectKey(TDebug::keyNextEntity, false);
        }
        return 0;
    }
    int OnRender2D() override {
        TDebug::DebugEntity(inspected, nullptr);
        selections.push_back(TDebug::cno);
        if (selections.size() == 3) SetNextState("");
        return 0;
    }
};

TEST_F(GameOnScreen, DebugDisplayReadsTheToolkitsKeyTable) {
    // The toolkit takes the platform's hit counts in its Render, after the state's 2D pass: an inspector
    // asking the platform there would take the hit before the toolkit sees it.
    auto game = TGame::New();
    auto state = std::make_shared<InspectingState>();
    state->inspected = CreatePivot(nullptr);
    CreatePivot(state->inspected);
    TGame::AddGameState("inspect", state);
    TGame::SetGameState("inspect");
    platform::ResetInput();
    game->Run();
    // Frame 1 draws before the toolkit has seen the hit; frame 2 sees it in the toolkit's table; frame 3
    // no more.
    EXPECT_EQ(state->toolkitHits, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(state->selections, (std::vector<int>{0, 1, 1}));
}

}  // namespace
