/*
 * A one-shot timer: the first pass notes the clock, and later passes compare against it until the
 * limit is exceeded.
 */
#include "framework/TGameStateTimeoutAnimator.h"

#include "framework/TGameState.h"
#include "platform/Convert.h"

int TGameStateTimeoutAnimator::OnAnimate(TGameState* state, int ms) {
    if (done == 1) return 0;
    if (start == 0) start = ms;
    // Right across the clock's wrap.
    if (platform::ClockDiff(static_cast<std::uint32_t>(ms), static_cast<std::uint32_t>(start)) > timeout) {
        // Set before OnTimeout runs, so a pass that comes before the removal cannot fire again.
        done = 1;
        state->QueueAnimatorForDeletion(obj_key);
        OnTimeout(state);
    }
    return 0;
}

int TGameStateTimeoutAnimator::SetTimeout(int ms) {
    timeout = ms;
    return 0;
}
