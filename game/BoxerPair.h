#pragma once

#include <memory>
#include <string>

class TGameObject;
class TGameObjectAnimator;
class TMovableGameObject;

// The two boxers a positioning animator keeps in relation: the owner that runs it and the opponent named
// by key in the animator's state, each a movable object with its entity.
struct BoxerPair {
    TMovableGameObject* owner = nullptr;
    std::shared_ptr<TMovableGameObject> other;

    explicit operator bool() const { return owner && other; }
};

// The pair, or an empty one when either boxer is missing; that is said once per animator in a debug line
// (`reported` remembers it), not in every frame.
BoxerPair FindBoxerPair(TGameObjectAnimator& animator, TGameObject* owner, const std::string& otherKey,
                        bool& reported);

// The owner as a movable object with its entity, or none; said once per animator like FindBoxerPair.
TMovableGameObject* PlacedBoxer(TGameObjectAnimator& animator, TGameObject* owner, bool& reported);
