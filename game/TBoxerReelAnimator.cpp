#include "game/TBoxerReelAnimator.h"

#include "framework/TGameState.h"
#include "game/TBoxer.h"
#include "platform/Clock.h"
#include "platform/Convert.h"
#include "platform/TypeRegistry.h"

namespace {

// Whether the match of the ring state runs: the state's registered field "match_started"; 0 for no state
// or a state without that field.
std::int32_t MatchRunning(const TGameState* state) {
    if (!state) return 0;
    const platform::ClassInfo* info = platform::ClassOf(*state);
    if (!info) return 0;
    for (const platform::FieldInfo* field : info->Fields())
        if (field->Name() == "match_started") return field->GetInt(*state);
    return 0;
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
