#pragma once

#include <cstdint>
#include <memory>

#include "game/TPugnaroGameState.h"

class vv_TLabel;

// The state "NetworkInit": a screen titled "NETWORK" with HOST and JOIN, which do nothing, and BACK.
// In its first update after being entered it prepares in the ring state a local match of the white
// boxer (keyboard, and a joystick on port 1) against the computer, but it never enters the ring; what
// it puts there stays until the ring is left. No menu entry leads here.
class TNetworkInit : public TPugnaroGameState {
  public:
    static constexpr int entryHeight = 40;
    // The white boxer's joystick here, whatever the settings say.
    static constexpr int joystickPort = 1;

    std::shared_ptr<vv_TLabel> back_button;  // "BACK"
    std::shared_ptr<vv_TLabel> host_button;  // "HOST"
    std::shared_ptr<vv_TLabel> join_button;  // "JOIN"
    std::int32_t frameDelay = 500;           // ms counted from start; nothing follows when it has passed
    std::int32_t start = 0;                  // the clock when the screen was last entered
    std::int32_t initCalled = 0;             // 1 once InitPlayers has run since the screen was entered

    // Notes the time and makes the entries anew.
    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    // The players, in the first update after entering.
    int OnUpdate() override;
    // The title.
    int OnRender2D() override;
    // Frees the entries; the next entering prepares the players again.
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;

    // Puts "player1", "player1_key_controller", "player1_joy_controller", "player2" and the computer's
    // "player2_key_controller" into the ring state, replacing what it holds under those keys.
    virtual int InitPlayers();
    // HOST and JOIN: nothing.
    static int HostClick(vv_TGadget* gadget, int button);
};
