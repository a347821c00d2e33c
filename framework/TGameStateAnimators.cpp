/*
 * Keeps and runs the state's own animators, which UpdateObjects starts once the objects have had
 * their turn. RunAnimators reads the clock once and gives that value to the pass through
 * RunAnimator. Unlike an object's animators, these are given only an obj_key and receive the state
 * as an argument of OnAnimate.
 */
#include "framework/TGameState.h"
#include "framework/TGameStateAnimator.h"
#include "framework/ValueTypes.h"
#include "platform/Clock.h"

int TGameState::QueueAnimatorForDeletion(const std::string& key) {
    AnimatorDeleteQueue.push_back(key);
    return 0;
}

int TGameState::RunAnimators() {
    int ms = static_cast<int>(platform::Millisecs());
    RunAnimatorPass<TGameStateAnimator>(animator_seq,
                                        [&](const std::string& key) { return RunAnimator(key, ms); });
    return 0;
}

int TGameState::RunAnimator(const std::string& key, int ms) {
    // When the sequences hand over the animator for this key, the map lookup is skipped; otherwise
    // it is found by key below.
    if (TGameStateAnimator* handed = animator_seq.TakeRunning<TGameStateAnimator>(key))
        return handed->OnAnimate(this, ms);
    // This reference keeps the animator alive until OnAnimate returns, even if it removes itself.
    std::shared_ptr<TGameStateAnimator> animator = GetAnimator(key);
    return animator ? animator->OnAnimate(this, ms) : 0;
}

std::shared_ptr<TGameStateAnimator> TGameState::GetAnimator(const std::string& key) { return FindAnimator(animators, key); }

std::shared_ptr<TGameStateAnimator> TGameState::AddAnimator(const std::string& key, std::shared_ptr<TGameStateAnimator> animator,
                                              int sequence) {
    if (!IsAnimatorSequence(sequence, key)) return nullptr;
    RemoveAnimator(key);
    animator->obj_key = key;
    PutAnimator(animators, animator_seq, key, animator, sequence);
    return animator;
}

int TGameState::ResequenceAnimator(const std::string& key, int sequence) {
    MoveAnimator(animators, animator_seq, key, sequence);
    return 0;
}

int TGameState::RemoveAnimator(const std::string& key) {
    std::shared_ptr<TGameStateAnimator> animator = TakeAnimator(animators, animator_seq, key);
    if (!animator) return 0;
    animator->Destroy();
    return 0;
}

int TGameState::ClearAnimators() {
    for (const std::string& key : GetMapStringKeys(animators)) RemoveAnimator(key);
    return 0;
}
