#pragma once

#include <cstdint>
#include <memory>

#include "game/TPugnaroGameState.h"

// What the one- and two-player set-ups share: in the first frame of each visit the players and
// controllers of the coming match go into the ring state, which is not yet current; the first frame
// frameDelay ms or more after entering switches to the ring. Leaving ends the visit, so every visit makes
// new players. Nothing of its own is drawn.
class TMatchSetUpState : public TPugnaroGameState {
  public:
    std::int32_t frameDelay = 500;  // ms from entering to the ring
    std::int32_t start = 0;         // the clock when the state was entered
    std::int32_t initCalled = 0;    // 1 once this visit's players are made

    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    // The switch when due, then the players in the visit's first frame.
    int OnUpdate() override;
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;
    // Draws nothing; none of the framework's hooks.
    virtual int OnRender();
    // The match's players and controllers into the ring state.
    virtual int InitPlayers() = 0;
};
