/*
 * Fills the ring state with the players and controllers of a coming match. FindRing supplies the
 * ring and the settings, and the Add functions then put a keyboard or computer player on a side,
 * with a joystick controller beside it where wanted. Players and controllers are handed the keys
 * of their boxers and of each other, not the objects.
 */
#include "game/MatchPlayers.h"

#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TTarnIni.h"
#include "game/RingKeys.h"
#include "game/StateKeys.h"
#include "game/TAIBoxerController.h"
#include "game/TJoystickBoxerController.h"
#include "game/TKeyboardBoxerController.h"
#include "game/TPlayer.h"
#include "game/TPugnaro.h"
#include "game/TPugnaroGameState.h"
#include "platform/Convert.h"
#include "platform/Log.h"

namespace matchplayers {
namespace {

int ReadCode(TTarnIni& settings, const gamesettings::Key& key) {
    return platform::TextToInt(gamesettings::Read(settings, key));
}

// The codes are read once, here, and handed over as numbers: with no entry for white's up key, the
// default "38" goes in as 38. A setting changed afterwards needs another call to take effect.
void AddKeyboardPlayer(TGameState& ring, TTarnIni& settings, const gamesettings::BoxerControls& controls,
                       const char* playerKey, const char* controllerKey, const char* boxer, const char* other) {
    ring.AddGameObject(playerKey, TPlayer::Create(boxer, controllerKey));
    ring.AddGameObject(controllerKey,
                       TKeyboardBoxerController::Create(boxer, ReadCode(settings, controls.up),
                                                        ReadCode(settings, controls.down),
                                                        ReadCode(settings, controls.left),
                                                        ReadCode(settings, controls.right),
                                                        ReadCode(settings, controls.punch), other));
}

}  // namespace

// On failure both pointers come back null, so test ring before using either.
SetUpTarget FindRing(TPugnaroGameState& setUp) {
    std::shared_ptr<TPugnaro> game = setUp.GetGame();
    SetUpTarget target;
    if (game) target.ring = TGame::GetGameState(boxingRingKey);
    // Covers two cases at once: a set-up without a game, and a game without the ring state
    // registered.
    if (!target.ring) {
        platform::DebugLog("[game] " + setUp.state_key + " finds no state \"" + boxingRingKey +
                           "\" to set up");
        return {};
    }
    // A ring was found only through a game, so game is not null here.
    target.settings = game->settings ? game->settings : TTarnIni::Create("");
    return target;
}

void AddWhiteKeyboardPlayer(TGameState& ring, TTarnIni& settings) {
    AddKeyboardPlayer(ring, settings, gamesettings::white, whitePlayerKey, whiteKeyControllerKey, whiteBoxerKey,
                      blackBoxerKey);
}

void AddBlackKeyboardPlayer(TGameState& ring, TTarnIni& settings) {
    AddKeyboardPlayer(ring, settings, gamesettings::black, blackPlayerKey, blackKeyControllerKey, blackBoxerKey,
                      whiteBoxerKey);
}

// Shares both keys with AddBlackKeyboardPlayer, so whichever runs last decides who plays black.
void AddComputerPlayer(TGameState& ring) {
    ring.AddGameObject(blackPlayerKey, TPlayer::Create(blackBoxerKey, blackKeyControllerKey));
    ring.AddGameObject(blackKeyControllerKey, TAIBoxerController::Create(blackBoxerKey, whiteBoxerKey));
}

// Adds no player, and has a key of its own, so it joins the keyboard controller instead of
// replacing it.
void AddWhiteJoystick(TGameState& ring, int port) {
    ring.AddGameObject(whiteJoystickControllerKey, TJoystickBoxerController::Create(whiteBoxerKey, port, blackBoxerKey));
}

void AddBlackJoystick(TGameState& ring, int port) {
    ring.AddGameObject(blackJoystickControllerKey, TJoystickBoxerController::Create(blackBoxerKey, port, whiteBoxerKey));
}

int JoystickPort(TTarnIni& settings, const gamesettings::BoxerControls& controls) {
    return ReadCode(settings, controls.joystick);
}

}  // namespace matchplayers
