#pragma once

#include <memory>

#include "game/TPugnaroGameState.h"

class vv_TLabel;

// The state "Credits": who made the game, in three groups of lines under their headings, and BACK to
// the title menu.
class TCreditsScreen : public TPugnaroGameState {
  public:
    static constexpr int entryHeight = 40;

    std::shared_ptr<vv_TLabel> back_button;  // "BACK"

    // Makes BACK anew.
    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    // The title, the headings and their lines, from the top down.
    int OnRender2D() override;
    // Frees BACK.
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;
};
