/*
 * Shows the resolution and full-screen settings as clickable labels and writes each click into the
 * settings in memory. The toggle handlers work from the label's text: they read what is shown,
 * derive the next value, then change the label and the setting together. SaveClick saves the file,
 * checks it against memory, and from the result picks how the start-up state is reset before
 * switching to it. Without a settings object, reads give the defaults and writes do nothing.
 */
#include "game/TOptionsScreen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "framework/AtomicFile.h"
#include "framework/TGame.h"
#include "framework/TTarnIni.h"
#include "game/GameSettings.h"
#include "game/MenuEntry.h"
#include "game/MenuText.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "game/TPugnaroGameInit.h"
#include "gui/vv_TLabel.h"
#include "platform/Log.h"

namespace {

constexpr const char* entryFont = "fnt_28";

// Keep these equal to TPugnaro::screenSizes: a size listed only here could be chosen, but
// IsSupportedGraphicsMode would refuse it.
constexpr std::array<const char*, 4> resolutionCycle{"640x480", "800x600", "1024x768", "1280x1024"};
// Where a size outside the cycle goes on a click.
constexpr const char* resolutionOutsideCycle = "800x600";

constexpr MenuText headings[] = {
    {"fnt_36", "OPTIONS", 75},
    {entryFont, "RESOLUTION", 180},
    {entryFont, "FULLSCREEN", 340},
};

// Null when there is no game object or it holds no settings, so callers test the result.
TTarnIni* Settings() { return TGame::game ? TGame::game->settings.get() : nullptr; }

void Write(const gamesettings::Key& key, const std::string& value) {
    if (TTarnIni* settings = Settings()) gamesettings::Write(*settings, key, value);
}

std::string Read(const gamesettings::Key& key) {
    TTarnIni* settings = Settings();
    return settings ? gamesettings::Read(*settings, key) : std::string(key.defaultValue);
}

// Null for a gadget of another class, in which case the toggle handlers change nothing.
vv_TLabel* AsLabel(vv_TGadget* gadget) { return dynamic_cast<vv_TLabel*>(gadget); }

// Whether settings.ini now holds exactly the settings in memory. A save reports no failure of its own.
bool SavedWhole(TTarnIni& settings) {
    // The whole text is compared, so a file that cannot be read and one with only part of the
    // settings both count as not saved.
    const std::optional<std::string> written = ReadWholeFile(settings.Filename);
    return written && *written == settings.GetIniText();
}

// The resolution that follows the one the entry shows.
std::string NextResolution(const std::string& shown) {
    const auto* at = std::find(resolutionCycle.begin(), resolutionCycle.end(), shown);
    if (at == resolutionCycle.end()) return resolutionOutsideCycle;
    // Steps past the match and wraps at the end: "640x480" gives "800x600", and "1280x1024" gives
    // "640x480".
    return *(++at == resolutionCycle.end() ? resolutionCycle.begin() : at);
}

}  // namespace

int TOptionsScreen::OnSetGameState(std::shared_ptr<TGameState>) {
    const std::shared_ptr<TFontResource> font = GameFont(entryFont);
    // Any stored value other than fullscreenOn is shown as "OFF".
    const bool fullScreen = Read(gamesettings::fullscreen) == gamesettings::fullscreenOn;
    CreateCenteredMenuEntry(fs_toggle, *this, font.get(), fullScreen ? fullScreenShown : windowShown, 370,
                            entryHeight, ToggleFullscreenClick);
    CreateCenteredMenuEntry(res_toggle, *this, font.get(), Read(gamesettings::resolution), 210, entryHeight,
                            ToggleResolutionClick);
    CreateMenuEntry(save_button, *this, font.get(), "APPLY", 235, 485, entryHeight, SaveClick);
    CreateMenuEntry(cancel_button, *this, font.get(), "BACK", 435, 485, entryHeight, BackMenuOptionClicked);
    return 0;
}

int TOptionsScreen::OnUpdate() { return 0; }

int TOptionsScreen::OnRender2D() {
    DrawMenuTexts(*this, headings);
    return 0;
}

int TOptionsScreen::OnLeaveGameState(std::shared_ptr<TGameState>) {
    FreeMenuEntry(cancel_button);
    FreeMenuEntry(save_button);
    FreeMenuEntry(fs_toggle);
    FreeMenuEntry(res_toggle);
    return 0;
}

int TOptionsScreen::SaveClick(vv_TGadget*, int) {
    TTarnIni* settings = Settings();
    auto init = std::dynamic_pointer_cast<TPugnaroGameInit>(TGame::GetGameState(initStateKey));
    // Tested before saving, so without the start-up state the file is left alone and the screen
    // stays.
    if (!settings || !init) return 0;
    settings->Save(1);
    // Reset reads the file again, so it may run only when the file holds the new choices;
    // otherwise the old values would replace them in memory.
    if (SavedWhole(*settings)) {
        init->Reset();
    } else {
        platform::DebugLog(
            "[options] " + settings->Filename +
            " could not be written: the new settings are used but not kept for the next start");
        init->ResetKeepingSettings();
    }
    // Either reset has cleared initCalled, without which the start-up state would keep the present
    // graphics mode.
    return SwitchCurrentStateTo(initStateKey);
}

int TOptionsScreen::ToggleFullscreenClick(vv_TGadget* gadget, int) {
    vv_TLabel* label = AsLabel(gadget);
    if (!label) return 0;
    const bool toFullScreen = label->GetText() == windowShown;
    label->SetText(toFullScreen ? fullScreenShown : windowShown);
    Write(gamesettings::fullscreen, toFullScreen ? gamesettings::fullscreenOn : gamesettings::fullscreenOff);
    return 0;
}

int TOptionsScreen::ToggleResolutionClick(vv_TGadget* gadget, int) {
    vv_TLabel* label = AsLabel(gadget);
    if (!label) return 0;
    const std::string next = NextResolution(label->GetText());
    label->SetText(next);
    Write(gamesettings::resolution, next);
    return 0;
}
