/*
 * Runs one game object's own animators and takes them down with it. RunAnimators walks the
 * sequences and calls RunAnimator for the keys in turn, which passes the object and the pass's
 * clock reading to OnAnimate. Adding, resequencing and removing change the animator map and the
 * sequences together. Code that runs in the middle of a pass can queue a key instead, and
 * OnPostUpdate removes it.
 */
#include "framework/TGameObject.h"

#include "framework/TGameObjectAnimator.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"
#include "platform/Clock.h"

int TGameObject::OnPreRender() { return 0; }
int TGameObject::OnPostRender() { return 0; }
int TGameObject::OnUpdate() { return 0; }

int TGameObject::OnPostUpdate() {
    if (GameObjectAnimatorDeleteQueue.empty()) return 0;
    // Keys queued while the queue drains wait for the next frame.
    std::list<std::string> queued;
    queued.swap(GameObjectAnimatorDeleteQueue);
    for (const std::string& key : queued) RemoveAnimator(key);
    return 0;
}

int TGameObject::Destroy() {
    auto self = weak_from_this().lock();  // the state's removal may drop the last other reference
    ClearAnimators();
    if (std::shared_ptr<TGameState> state = GetState()) {
        // obj_key outlives removal, so by now it may name another object; only this one is
        // removed. RemoveGameObject calls Destroy a second time, but by then the state no longer
        // holds this object, so that call stops here.
        if (state->GetGameObject(obj_key).get() == this) state->RemoveGameObject(obj_key);
    }
    return 0;
}

int TGameObject::QueueAnimatorForDeletion(const std::string& key) {
    GameObjectAnimatorDeleteQueue.push_back(key);
    return 0;
}

int TGameObject::RunAnimators() {
    int ms = static_cast<int>(platform::Millisecs());
    RunAnimatorPass<TGameObjectAnimator>(animator_seq,
                                         [&](const std::string& key) { return RunAnimator(key, ms); });
    return 0;
}

int TGameObject::RunAnimator(const std::string& key, int ms) {
    if (TGameObjectAnimator* handed = animator_seq.TakeRunning<TGameObjectAnimator>(key))
        return handed->OnAnimate(this, ms);
    std::shared_ptr<TGameObjectAnimator> animator = GetAnimator(key);
    return animator ? animator->OnAnimate(this, ms) : 0;
}

std::shared_ptr<TGameObjectAnimator> TGameObject::GetAnimator(const std::string& key) { return FindAnimator(animators, key); }

std::shared_ptr<TGameObjectAnimator> TGameObject::AddAnimator(const std::string& key, std::shared_ptr<TGameObjectAnimator> animator,
                                              int sequence) {
    // Tested before anything is removed, so a refused sequence such as 4 leaves the current
    // animator registered.
    if (!IsAnimatorSequence(sequence, key)) return nullptr;
    RemoveAnimator(key);
    animator->state_key = state_key;
    animator->obj_key = key;
    PutAnimator(animators, animator_seq, key, animator, sequence);
    return animator;
}

int TGameObject::ResequenceAnimator(const std::string& key, int sequence) {
    MoveAnimator(animators, animator_seq, key, sequence);
    return 0;
}

int TGameObject::RemoveAnimator(const std::string& key) {
    std::shared_ptr<TGameObjectAnimator> animator = TakeAnimator(animators, animator_seq, key);
    if (!animator) return 0;
    // The animator is already out of the map, but its state_key is still set, so its Destroy can
    // reach the state.
    animator->Destroy();
    animator->state_key.clear();
    return 0;
}

int TGameObject::ClearAnimators() {
    for (const std::string& key : GetMapStringKeys(animators)) RemoveAnimator(key);
    return 0;
}
