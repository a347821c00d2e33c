/*
 * Finds the ring and the settings, then adds the keyboard player and the computer's player.
 */
#include "game/TSinglePlayerInit.h"

#include "framework/TGameState.h"
#include "game/MatchPlayers.h"

int TSinglePlayerInit::InitPlayers() {
    const matchplayers::SetUpTarget target = matchplayers::FindRing(*this);
    // Tested before either pointer is dereferenced; without a ring no player is added.
    if (!target.ring) return 0;
    matchplayers::AddWhiteKeyboardPlayer(*target.ring, *target.settings);
    matchplayers::AddComputerPlayer(*target.ring);
    return 0;
}
