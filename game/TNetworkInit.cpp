/*
 * Builds three menu labels on entering, puts a match's players into the ring state in the first
 * update, and frees the labels on leaving. The flag initCalled ties these together: OnUpdate sets
 * it after InitPlayers and OnLeaveGameState clears it, so each visit prepares the players once.
 */
#include "game/TNetworkInit.h"

#include "framework/TGame.h"
#include "framework/TTarnIni.h"
#include "game/MatchPlayers.h"
#include "game/MenuEntry.h"
#include "game/MenuText.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "gui/vv_TLabel.h"
#include "platform/Clock.h"

int TNetworkInit::OnSetGameState(std::shared_ptr<TGameState>) {
    start = static_cast<std::int32_t>(platform::Millisecs());
    const std::shared_ptr<TFontResource> font = GameFont("fnt_28");
    CreateCenteredMenuEntry(host_button, *this, font.get(), "HOST", 210, entryHeight, HostClick);
    CreateCenteredMenuEntry(join_button, *this, font.get(), "JOIN", 280, entryHeight, HostClick);
    CreateCenteredMenuEntry(back_button, *this, font.get(), "BACK", 485, entryHeight, BackMenuOptionClicked);
    return 0;
}

int TNetworkInit::OnUpdate() {
    // The flag is set even when InitPlayers returned early, so a ring that is absent now is not
    // tried again until the next visit.
    if (initCalled == 0) {
        InitPlayers();
        initCalled = 1;
    }
    return 0;
}

int TNetworkInit::OnRender2D() {
    DrawMenuText(*this, "fnt_36", "NETWORK", 75);
    return 0;
}

int TNetworkInit::OnLeaveGameState(std::shared_ptr<TGameState>) {
    initCalled = 0;
    FreeMenuEntry(back_button);
    FreeMenuEntry(host_button);
    FreeMenuEntry(join_button);
    return 0;
}

int TNetworkInit::InitPlayers() {
    std::shared_ptr<TGameState> ring = TGame::GetGameState(boxingRingKey);
    // All three are dereferenced below; if one is absent, no player is added.
    if (!ring || !TGame::game || !TGame::game->settings) return 0;
    matchplayers::AddWhiteKeyboardPlayer(*ring, *TGame::game->settings);
    matchplayers::AddWhiteJoystick(*ring, joystickPort);
    matchplayers::AddComputerPlayer(*ring);
    return 0;
}

int TNetworkInit::HostClick(vv_TGadget*, int) { return 0; }
