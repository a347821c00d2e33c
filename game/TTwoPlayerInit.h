#pragma once

#include "game/TMatchSetUpState.h"

// The state "TwoPlayerInit": sets up a match of two people, each boxer on a keyboard set and a joystick
// of its own ([white] for the white boxer, [black] for the black one).
class TTwoPlayerInit : public TMatchSetUpState {
  public:
    // "player1" and "player2", each with a keyboard and a joystick controller, in the ring state.
    int InitPlayers() override;
};
