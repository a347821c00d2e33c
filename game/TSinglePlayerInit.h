#pragma once

#include "game/TMatchSetUpState.h"

// The state "SinglePlayerInit": sets up a match of the white boxer on the keyboard ([white] keys)
// against the computer's black boxer.
class TSinglePlayerInit : public TMatchSetUpState {
  public:
    // "player1" with its keyboard controller, "player2" with the computer's, in the ring state.
    int InitPlayers() override;
};
