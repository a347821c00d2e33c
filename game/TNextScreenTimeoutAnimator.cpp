/*
 * Fixes a deadline on the millisecond clock at creation and, in each pass from then on, asks the
 * state to switch.
 */
#include "game/TNextScreenTimeoutAnimator.h"

#include "framework/TGameState.h"
#include "platform/Clock.h"
#include "platform/Convert.h"

std::shared_ptr<TNextScreenTimeoutAnimator> TNextScreenTimeoutAnimator::Create(const std::string& nextState,
                                                                               std::int32_t seconds) {
    auto animator = std::make_shared<TNextScreenTimeoutAnimator>();
    // Unsigned arithmetic lets the deadline wrap with the clock; 5 seconds adds 5000.
    animator->timeout =
        static_cast<std::int32_t>(platform::Millisecs() + static_cast<std::uint32_t>(seconds) * 1000u);
    animator->nextState = nextState;
    return animator;
}

int TNextScreenTimeoutAnimator::OnAnimate(TGameState* state, int ms) {
    // Testing the difference, not the two readings, stays right across the clock's wrap.
    if (state && platform::ClockDiff(static_cast<std::uint32_t>(ms), static_cast<std::uint32_t>(timeout)) >= 0)
        state->SetNextState(nextState);
    return 0;
}
