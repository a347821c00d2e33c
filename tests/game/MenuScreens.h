#pragma once

#include <array>
#include <string>

#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "game/GameColours.h"
#include "game/StateKeys.h"
#include "gui/vv_TLabel.h"
#include "tests/game/harness/GameHarness.h"

namespace gametest {

// The menu screens reached as a player reaches them: the game started on a settings file of the test's
// and run through its splash to the title menu.
class MenuScreens : public GameHarness {
  protected:
    static constexpr int splashFrameMs = 500;

    explicit MenuScreens(bool pixels = false) : GameHarness(pixels) {}

    // No settings text: no settings.ini.
    void StartToTitle(const char* settings = nullptr) {
        if (settings) app.Write("settings.ini", settings);
        StartGame();
        ASSERT_TRUE(RunUntilState(titleScreenKey, splashFrameMs));
    }

    // From the title menu through the entry showing the text.
    void Open(const char* entry, const char* key) {
        ASSERT_TRUE(ClickLabel(entry));
        ASSERT_EQ(CurrentStateKey(), key);
    }

    // The network screen, which no entry leads to.
    void OpenNetwork() {
        TGame::GetCurrentGameState()->SetNextState(networkInitKey);
        ASSERT_TRUE(RunUntilState(networkInitKey));
    }

    static std::array<int, 3> TextColour(const vv_TLabel& label) {
        return {static_cast<int>(label.fColor[0]), static_cast<int>(label.fColor[1]),
                static_cast<int>(label.fColor[2])};
    }
    static std::array<int, 3> Colour(const GameColour& colour) {
        return {colour.red, colour.green, colour.blue};
    }
};

}  // namespace gametest
