/*
 * Applies the ring's keys to the state once a frame, then records the current view in the
 * settings. Storing comes after the key tests so that it reads the view they leave behind.
 */
#include "game/TBoxingRingKeyInputAnimator.h"

#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TGameView.h"
#include "framework/TTarnIni.h"
#include "game/GameSettings.h"
#include "game/StateKeys.h"
#include "gui/vv_TVelvarn.h"

int TBoxingRingKeyInputAnimator::OnAnimate(TGameState* state, int) {
    if (!state) return 0;
    // Each test is made; none excludes another.
    if (vv_TVelvarn::IsKeyHit(escapeKey)) state->SetNextState(titleScreenKey);
    for (const ViewKey& key : viewKeys)
        if (vv_TVelvarn::IsKeyHit(key.code)) state->SetGameView(key.view);
    StoreCurrentView(*state);
    return 0;
}

void TBoxingRingKeyInputAnimator::StoreCurrentView(TGameState& state) {
    const std::shared_ptr<TGame>& game = TGame::game;
    // With no settings to write to, the keys still work but the choice is not kept.
    if (!game || !game->settings) return;
    // Without a current view the stored one stays.
    if (std::shared_ptr<TGameView> view = state.GetCurrentGameView())
        gamesettings::Write(*game->settings, gamesettings::defaultView, view->obj_key);
    game->settings->Save(1);
}
