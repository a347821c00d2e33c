/*
 * Stores a delay in the timeout base class and, when that delay has run out, asks the state to
 * switch to the title screen.
 */
#include "game/TBackToMainMenuAnimator.h"

#include "framework/TGameState.h"
#include "game/StateKeys.h"

std::shared_ptr<TBackToMainMenuAnimator> TBackToMainMenuAnimator::Create(std::int32_t timeout) {
    auto animator = std::make_shared<TBackToMainMenuAnimator>();
    animator->SetTimeout(timeout);
    return animator;
}

int TBackToMainMenuAnimator::OnTimeout(TGameState* state) {
    if (state) state->SetNextState(titleScreenKey);
    return 0;
}
