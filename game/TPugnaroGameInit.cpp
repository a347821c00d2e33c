/*
 * Takes the screen size from the settings, opens graphics with it and hands over to another state
 * after a delay. Both resets clear initCalled, and the next OnUpdate then sets up graphics and
 * resources once. The constructor resets too; on a later visit without a reset beforehand,
 * graphics and resources stay as they are.
 */
#include "game/TPugnaroGameInit.h"

#include <sstream>
#include <string>
#include <vector>

#include "framework/TGame.h"
#include "framework/TTarnIni.h"
#include "game/GameColours.h"
#include "game/GameSettings.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "platform/Clock.h"
#include "platform/Convert.h"

namespace {

constexpr const char* settingsFile = "settings.ini";

std::vector<std::string> SplitAtX(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    // "1024x768" gives "1024" and "768"; an empty text gives no parts.
    for (std::string part; std::getline(stream, part, 'x');) parts.push_back(part);
    return parts;
}

}  // namespace

TPugnaroGameInit::TPugnaroGameInit() { Reset(); }

int TPugnaroGameInit::Reset() {
    initCalled = 0;
    start = 0;
    // Without a game object there is nowhere to keep settings, so width and height stay unchanged.
    if (!TGame::game) return 0;
    TGame::game->settings = TTarnIni::Create(settingsFile);
    TGame::game->settings->Load();
    TakeResolution();
    return 0;
}

int TPugnaroGameInit::ResetKeepingSettings() {
    initCalled = 0;
    start = 0;
    if (!TGame::game) return 0;
    if (!TGame::game->settings) TGame::game->settings = TTarnIni::Create(settingsFile);
    TakeResolution();
    return 0;
}

// Dereferences the game and its settings, so both must exist before the call. "800" alone gives
// width 800 and noHeight; an empty text gives 0 and noHeight.
void TPugnaroGameInit::TakeResolution() {
    const std::vector<std::string> parts = SplitAtX(gamesettings::Read(*TGame::game->settings, gamesettings::resolution));
    width = parts.empty() ? 0 : platform::TextToInt(parts[0]);
    height = parts.size() < 2 ? noHeight : platform::TextToInt(parts[1]);
}

int TPugnaroGameInit::OnSetGameState(std::shared_ptr<TGameState>) {
    start = static_cast<std::int32_t>(platform::Millisecs());
    return 0;
}

int TPugnaroGameInit::OnUpdate() {
    // The clock is read before the set-up, so time spent in the set-up counts only from the next
    // update.
    if (platform::ClockDiff(platform::Millisecs(), static_cast<std::uint32_t>(start)) >= frameDelay)
        SetNextState(prev_state_key.empty() ? splashStateKey : prev_state_key);
    if (initCalled == 0) SetUpGraphicsAndResources();
    return 0;
}

void TPugnaroGameInit::SetUpGraphicsAndResources() {
    if (!TGame::game) return;
    TGame& game = *TGame::game;
    if (!game.settings) game.settings = TTarnIni::Create(settingsFile);
    const bool fullScreen = gamesettings::Read(*game.settings, gamesettings::fullscreen) == gamesettings::fullscreenOn;
    game.InitGraphics(width, height, 0, fullScreen ? fullScreenMode : windowMode);
    game._SetClsColor(ToSColor(screenGreen).get());
    CreateSharedResources(game, width);
    // Set last: a return for want of a game object leaves it 0, and the next update tries again.
    initCalled = 1;
}

int TPugnaroGameInit::OnRender() { return 0; }
