#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/TGameBase.h"

// One screen or scene of the game. The main loop calls its hooks once per frame in a fixed order
// (TGame::Run); a switch asked for with SetNextState happens at the very end of the frame.
class TGameState : public TGameBase {
  public:
    std::string state_key;        // set by TGame::AddGameState
    std::string currentGameView;  // empty: no current view
    std::string prev_state_key;   // the state this one was entered from
    std::string nextState;
    std::int32_t pendingNextState = 0;

    // Asks for a switch at the end of this frame; the last request of a frame wins, "" ends the game.
    virtual int SetNextState(const std::string& key);
    // Entered, after the previous state (or none) was left.
    virtual int OnSetGameState(std::shared_ptr<TGameState> previous);
    virtual int OnPreUpdate();
    // The game objects' and animators' update pass.
    virtual int UpdateObjects();
    virtual int OnUpdate();
    virtual int OnPostUpdate();
    // Every object's post-update, then the queued removals.
    virtual int PostUpdateObjects();
    virtual int OnPreRender();
    virtual int OnRender3D();
    virtual int OnRender2D();
    virtual int OnPostRender();
    // The current view's 3D hooks, then OnRender3D.
    int Render3D();
    // The current view's 2D hooks, then OnRender2D.
    int Render2D();
    // Left for the next state, or none when the game ends.
    virtual int OnLeaveGameState(std::shared_ptr<TGameState> next);
    // The frame timer's current speed factor.
    virtual float GetSpeedFactor();
};
