#pragma once

#include <string>

#include "framework/AnimatorMark.h"
#include "framework/TGameBase.h"

class TGameState;

// A per-frame behaviour of a state (the ring's clock, start delay, end test, punch resolution), run in
// the state's sequences at the end of its update pass.
class TGameStateAnimator : public TGameBase {
  public:
    std::string obj_key;  // set by AddAnimator
    AnimatorMark mark;

    // 0 lets the pass go on; anything else ends it for this frame.
    virtual int OnAnimate(TGameState* state, int ms);
    // Called when the animator is removed from its state.
    virtual int Destroy();
};
