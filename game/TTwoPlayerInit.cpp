/*
 * Puts both boxers of a two-person match into the ring, white before black, each with its keyboard
 * player first and its joystick second.
 */
#include "game/TTwoPlayerInit.h"

#include "framework/TGameState.h"
#include "framework/TTarnIni.h"
#include "game/MatchPlayers.h"

int TTwoPlayerInit::InitPlayers() {
    const matchplayers::SetUpTarget target = matchplayers::FindRing(*this);
    // The settings pointer is followed only after a ring was found.
    if (!target.ring) return 0;
    TTarnIni& settings = *target.settings;
    matchplayers::AddWhiteKeyboardPlayer(*target.ring, settings);
    matchplayers::AddWhiteJoystick(*target.ring, matchplayers::JoystickPort(settings, gamesettings::white));
    matchplayers::AddBlackKeyboardPlayer(*target.ring, settings);
    matchplayers::AddBlackJoystick(*target.ring, matchplayers::JoystickPort(settings, gamesettings::black));
    return 0;
}
