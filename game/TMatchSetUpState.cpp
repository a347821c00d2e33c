/*
 * Prepares the players on the first update after entry and asks for the boxing ring once
 * frameDelay has passed since entry.
 */
#include "game/TMatchSetUpState.h"

#include "game/StateKeys.h"
#include "platform/Clock.h"
#include "platform/Convert.h"

int TMatchSetUpState::OnSetGameState(std::shared_ptr<TGameState>) {
    start = static_cast<std::int32_t>(platform::Millisecs());
    return 0;
}

int TMatchSetUpState::OnUpdate() {
    if (platform::ClockDiff(platform::Millisecs(), static_cast<std::uint32_t>(start)) >= frameDelay)
        SetNextState(boxingRingKey);
    // The flag limits this to once per stay; leaving clears it, so the next match sets up its
    // players again.
    if (initCalled == 0) {
        InitPlayers();
        initCalled = 1;
    }
    return 0;
}

int TMatchSetUpState::OnLeaveGameState(std::shared_ptr<TGameState>) {
    initCalled = 0;
    return 0;
}

int TMatchSetUpState::OnRender() { return 0; }
