#include "game/TRingStartDelayAnimator.h"

#include "game/TBoxingRing.h"

std::shared_ptr<TRingStartDelayAnimator> TRingStartDelayAnimator::Create(std::int32_t timeout) {
    auto animator = std::make_shared<TRingStartDelayAnimator>();
    animator->SetTimeout(timeout);
    return animator;
}

int TRingStartDelayAnimator::OnAnimate(TGameState* state, int ms) {
    // Before anything of a new match is drawn, so the last match's result never shows.
    if (start == 0)
        if (auto* ring = dynamic_cast<TBoxingRing*>(state)) ring->SetStatusMsg(readyText);
    return TGameStateTimeoutAnimator::OnAnimate(state, ms);
}

int TRingStartDelayAnimator::OnTimeout(TGameState* state) {
    if (auto* ring = dynamic_cast<TBoxingRing*>(state)) ring->StartMatch();
    return 0;
}
