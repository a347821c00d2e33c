#pragma once

#include <cstdint>
#include <memory>

#include "framework/TGameStateTimeoutAnimator.h"

// After the result: back to the title menu in the first pass more than its timeout after its first.
class TBackToMainMenuAnimator : public TGameStateTimeoutAnimator {
  public:
    // A return after `timeout` ms.
    static std::shared_ptr<TBackToMainMenuAnimator> Create(std::int32_t timeout);
    // Asks the state for the title menu, at the end of this frame.
    int OnTimeout(TGameState* state) override;
};
