/*
 * Plays a sequence of child meshes by hiding one and showing the next on a timer. Init loads the
 * child numbers, OnAnimate moves the index and swaps the children through ChildAt, and the two
 * empty hooks let subclasses react to a step or to the end.
 */
#include "framework/TMeshSequenceAnimator.h"

#include "engine/commands/EntityCommands.h"
#include "framework/EntityVisibility.h"
#include "framework/TGame.h"
#include "framework/TNodeGameObject.h"
#include "platform/Log.h"

int TMeshSequenceAnimator::OnAnimate(TGameObject* object, int ms) {
    // In 32-bit floats, strictly greater: a call exactly at the limit does not step.
    const float interval = TGame::ApplySpeedFactor(static_cast<float>(anim_speed));
    if (!(static_cast<float>(ms) > static_cast<float>(current_anim_start) + interval)) return 0;
    // Tested only once an interval has passed. With children 4, 7, 9 the steps show 7, then 9; the
    // third moves the index to 3 and swaps nothing, and the fourth due call ends the animation.
    if (current_anim >= anim_count || current_anim < 0) {
        object->QueueAnimatorForDeletion(obj_key);
        OnAnimationEnd(object);
        return 0;
    }
    current_anim_start = ms;
    current_anim += anim_direction;
    if (current_anim >= 0 && current_anim < anim_count) {
        TEntity* hidden = ChildAt(object, prev_anim);
        TEntity* shown = ChildAt(object, current_anim);
        if (!hidden || !shown)
            platform::DebugLog("[framework] mesh sequence \"" + obj_key + "\": no child to hide or show, step kept");
        HideEntityAndChildren(hidden);
        ShowEntityAndChildren(shown);
        // Moves on even when a child was missing, so the next step hides the entry for this index.
        prev_anim = current_anim;
    }
    // Also called for the step that leaves the range, when no child changed.
    OnAnimationStep(object);
    return 0;
}

TEntity* TMeshSequenceAnimator::ChildAt(TGameObject* object, std::int32_t index) const {
    auto* node = dynamic_cast<TNodeGameObject*>(object);
    if (!node || !node->_node || index < 0 || index >= static_cast<std::int32_t>(sequence.size())) return nullptr;
    return GetChild(node->_node, sequence[static_cast<std::size_t>(index)]);
}

int TMeshSequenceAnimator::SetAnimSpeed(int ms) {
    anim_speed = ms;
    return 0;
}

// Shows nothing itself: the first step hides entry 0 and shows entry 1, so entry 0 has to be
// visible beforehand.
int TMeshSequenceAnimator::Init(const std::vector<std::int32_t>& children) {
    sequence = children;
    anim_count = static_cast<std::int32_t>(children.size());
    current_anim = 0;
    prev_anim = 0;
    return 0;
}

int TMeshSequenceAnimator::Reverse() { return 0; }
int TMeshSequenceAnimator::Stop() { return 0; }

int TMeshSequenceAnimator::GetCurrentChildNumber() {
    if (sequence.empty()) return 0;
    if (current_anim >= anim_count) return sequence.back();
    if (current_anim < 0 || current_anim >= static_cast<std::int32_t>(sequence.size())) return 0;
    return sequence[static_cast<std::size_t>(current_anim)];
}

int TMeshSequenceAnimator::OnAnimationEnd(TGameObject*) { return 0; }
int TMeshSequenceAnimator::OnAnimationStep(TGameObject*) { return 0; }
