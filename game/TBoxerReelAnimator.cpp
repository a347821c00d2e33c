#include "game/TBoxerReelAnimator.h"

#include "framework/TGameState.h"
#include "game/TBoxer.h"
#include "game/TBoxingRing.h"
#include "platform/Clock.h"
#include "platform/Convert.h"

namespace {

// Whether the boxer's state is a ring with its match running.
std::int32_t MatchRunning(const TGameState* state) {
    const auto* ring = dynamic_cast<const TBoxingRing*>(state);
    return ring ? ring->match_started : 0;
}

}  // namespace

std::shared_ptr<TBoxerReelAnimator> TBoxerReelAnimator::Create(float direction) {
    auto reel = std::make_shared<TBoxerReelAnimator>();
    reel->Init(platform::FloatToInt(direction));
    return reel;
}

int TBoxerReelAnimator::Init(std::int32_t reelDirection) {
    end_time = static_cast<std::int32_t>(platform::Millisecs() + static_cast<std::uint32_t>(length));
    direction = reelDirection;
    return 0;
}

int TBoxerReelAnimator::OnAnimate(TGameObject* owner, int ms) {
    auto* boxer = dynamic_cast<TBoxer*>(owner);
    if (platform::ClockDiff(static_cast<std::uint32_t>(ms), static_cast<std::uint32_t>(end_time)) > 0) {
        owner->QueueAnimatorForDeletion(obj_key);
        // A reel that ends after the match leaves the boxer unable to move.
        if (boxer) boxer->can_move = MatchRunning(GetState().get());
        return 0;
    }
    if (!boxer) return 0;
    boxer->can_move = 0;
    // The movable object's own move: the boxer's moves are refused while can_move is 0.
    boxer->Move(static_cast<float>(direction) * sidewaysStep, 0, forwardStep, 1);
    return 0;
}
