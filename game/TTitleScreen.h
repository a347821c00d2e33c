#pragma once

#include <memory>

#include "game/TPugnaroGameState.h"

class vv_TLabel;

// The state "TitleScreen", the game's main menu: the title and version, and five entries: a one-player
// match, a two-player match, the options, the credits and quitting. The entries exist only while the
// screen is current. It takes no keyboard input.
class TTitleScreen : public TPugnaroGameState {
  public:
    static constexpr int entryHeight = 55;

    std::shared_ptr<vv_TLabel> quit_button;           // "QUIT GAME"
    std::shared_ptr<vv_TLabel> options_button;        // "OPTIONS"
    std::shared_ptr<vv_TLabel> single_player_button;  // "1 PLAYER"
    std::shared_ptr<vv_TLabel> two_player_button;     // "2 PLAYERS"
    // Never made: no entry leads to the network screen.
    std::shared_ptr<vv_TLabel> multi_player_button;
    std::shared_ptr<vv_TLabel> credits_button;  // "CREDITS"

    // Makes the five entries anew.
    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    int OnUpdate() override;
    // The title and "VERSION " with the game's version; the toolkit draws the entries after them.
    int OnRender2D() override;
    // Frees the entries.
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;

    // Each asks for its screen at the end of the frame; any button.
    static int CreditsButtonClicked(vv_TGadget* gadget, int button);
    static int OptionsButtonClicked(vv_TGadget* gadget, int button);
    static int SinglePlayerButtonClicked(vv_TGadget* gadget, int button);
    static int TwoPlayerButtonClicked(vv_TGadget* gadget, int button);
    // Carried by no entry.
    static int NetworkButtonClicked(vv_TGadget* gadget, int button);
};
