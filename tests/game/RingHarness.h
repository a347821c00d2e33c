#pragma once

#include <memory>
#include <string>

#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "game/RingKeys.h"
#include "game/StateKeys.h"
#include "game/TBoxer.h"
#include "game/TBoxingRing.h"
#include "game/TPlayer.h"
#include "tests/game/harness/GameHarness.h"

namespace gametest {

inline std::shared_ptr<TBoxingRing> RingState() {
    return std::dynamic_pointer_cast<TBoxingRing>(TGame::GetGameState(boxingRingKey));
}
inline std::shared_ptr<TBoxer> RingBoxer(const std::string& key) {
    return std::dynamic_pointer_cast<TBoxer>(RingState()->GetGameObject(key));
}
inline std::shared_ptr<TPlayer> RingPlayer(const std::string& key) {
    return std::dynamic_pointer_cast<TPlayer>(RingState()->GetGameObject(key));
}

// The ring reached as a match reaches it: the game started and waiting in the title menu, two players
// (white "player1" on "boxer1", black "player2" on "boxer2") put into the ring state, then the switch.
// After EnterRing the ring has been entered and has not yet run a frame.
template <class Harness>
class RingHarness : public Harness {
  protected:
    using Harness::Harness;

    void StartToTitle() {
        this->StartGame();
        ASSERT_TRUE(this->RunUntilState(titleScreenKey, 500));
    }

    // From the current state (the title menu, or the ring itself for a new match after it is left).
    void EnterRing() {
        if (!this->game) StartToTitle();
        if (Harness::CurrentStateKey() == boxingRingKey) LeaveRing();
        std::shared_ptr<TBoxingRing> state = RingState();
        state->AddGameObject(whitePlayerKey, TPlayer::Create(whiteBoxerKey, "player1_key_controller"));
        state->AddGameObject(blackPlayerKey, TPlayer::Create(blackBoxerKey, "player2_key_controller"));
        TGame::GetCurrentGameState()->SetNextState(boxingRingKey);
        ASSERT_TRUE(this->RunUntilState(boxingRingKey));
    }

    // The ring reached through a match set-up state ("SinglePlayerInit", "TwoPlayerInit"), from the
    // title menu or from the ring itself: the set-up's players and controllers are in the ring state, and
    // the ring has been entered and has not yet run a frame.
    void SetUpMatch(const std::string& setUpKey) {
        if (!this->game) StartToTitle();
        if (Harness::CurrentStateKey() == boxingRingKey) LeaveRing();
        TGame::GetCurrentGameState()->SetNextState(setUpKey);
        ASSERT_TRUE(this->RunUntilState(setUpKey));
        ASSERT_TRUE(this->RunUntilState(boxingRingKey));
    }

    void LeaveRing() {
        RingState()->SetNextState(titleScreenKey);
        ASSERT_TRUE(this->RunUntilState(titleScreenKey));
    }

    // The sounds started so far whose files end so.
    static int SoundsEndingWith(const std::string& end) {
        int count = 0;
        for (const std::string& file : Harness::SoundsStarted())
            count += file.size() >= end.size() && file.compare(file.size() - end.size(), end.size(), end) == 0;
        return count;
    }
};

}  // namespace gametest
