#pragma once

#include <memory>

#include "game/GameSettings.h"

class TGameState;
class TPugnaroGameState;
class TTarnIni;

// The players and controllers a match set-up puts into the ring state before entering it. Each adds
// under fixed keys, replacing what the ring still holds under them.
namespace matchplayers {

// What a set-up fills: the registered ring state and the game's settings.
struct SetUpTarget {
    std::shared_ptr<TGameState> ring;
    std::shared_ptr<TTarnIni> settings;
};
// The ring state of the set-up's game, or none (said on the debug channel) when it has none. A game
// without a settings object reads every key as its default.
SetUpTarget FindRing(TPugnaroGameState& setUp);

// "player1" and the keyboard controller "player1_key_controller" of the white boxer, with the key codes
// of settings.ini's [white] section.
void AddWhiteKeyboardPlayer(TGameState& ring, TTarnIni& settings);
// "player2" and the keyboard controller "player2_key_controller" of the black boxer, with [black]'s codes.
void AddBlackKeyboardPlayer(TGameState& ring, TTarnIni& settings);
// "player2" and the computer's controller, under "player2_key_controller" like a human's.
void AddComputerPlayer(TGameState& ring);
// A joystick controller of the white boxer ("player1_joy_controller") or the black one
// ("player2_joy_controller") on the port given.
void AddWhiteJoystick(TGameState& ring, int port);
void AddBlackJoystick(TGameState& ring, int port);
// The port in the boxer's JOYSTICK setting.
int JoystickPort(TTarnIni& settings, const gamesettings::BoxerControls& controls);

}  // namespace matchplayers
