/*
 * Keeps two boxers from standing too close: each pass looks both up and, while they are within the
 * limit, moves both one step backward and measures again.
 */
#include "game/TBoxerBumperAnimator.h"

#include "framework/TMovableGameObject.h"
#include "game/BoxerPair.h"
#include "platform/Convert.h"
#include "platform/Log.h"

std::shared_ptr<TBoxerBumperAnimator> TBoxerBumperAnimator::Create(const std::string& otherKey,
                                                                   float distance) {
    auto animator = std::make_shared<TBoxerBumperAnimator>();
    animator->other_boxer_key = otherKey;
    animator->distance = distance;
    return animator;
}

int TBoxerBumperAnimator::OnAnimate(TGameObject* owner, int) {
    BoxerPair pair = FindBoxerPair(*this, owner, other_boxer_key, reported_);
    if (!pair) return 0;
    // A distance equal to the limit still pushes, so unless the cap ends the loop the boxers
    // finish strictly farther apart than the limit.
    for (int steps = 0; pair.owner->GetDistanceFrom(pair.other.get()) <= distance; ++steps) {
        // Tested before the move, so a pass makes at most 1000 steps.
        if (steps == maxPushSteps) {
            platform::DebugLog("[game] \"" + obj_key + "\" of \"" + owner->obj_key + "\" stopped after " +
                               platform::IntToText(maxPushSteps) + " push steps, " +
                               platform::FloatToText(pair.owner->GetDistanceFrom(pair.other.get())) +
                               " apart");
            break;
        }
        pair.owner->Move(0, 0, -1, 1);
        pair.other->Move(0, 0, -1, 1);
    }
    return 0;
}
