/*
 * Checks the clock and both scores each frame, ends the match when one of them says so, and then
 * removes itself so that the result is not announced twice.
 */
#include "game/TGameEndAnimator.h"

#include "game/RingKeys.h"
#include "game/TBoxingRing.h"
#include "game/TPlayer.h"

namespace {

bool KnockedOut(TBoxingRing& ring, const char* playerKey) {
    std::shared_ptr<TPlayer> player = ring.FindPlayer(playerKey);
    // A missing player is never knocked out.
    return player && player->score == TBoxingRing::knockOutScore;
}

}  // namespace

int TGameEndAnimator::OnAnimate(TGameState* state, int) {
    auto* ring = dynamic_cast<TBoxingRing*>(state);
    if (!ring) return 0;
    // Both parts must be 0: at 1:00 the seconds are 0 but the match goes on.
    const bool timeUp = ring->min_remaining == 0 && ring->secs_remaining == 0;
    if (timeUp || KnockedOut(*ring, whitePlayerKey) || KnockedOut(*ring, blackPlayerKey)) {
        ring->EndMatch();
        ring->QueueAnimatorForDeletion(obj_key);
    }
    return 0;
}
