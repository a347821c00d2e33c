#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/AnimatorMark.h"
#include "platform/Object.h"

// Where the slots of every owner's sequences and their tables of places come from: packed together apart
// from other data, those of owners made one after another side by side, so that a pass reads few cache
// lines and pages. NOTE: the owners live on one thread.
std::pmr::memory_resource* AnimatorSlotPool();

// The four ordered sequences of animator keys that states and game objects run their animators in. A
// key stands in at most one list, at most once; each list is made when its first key comes. Every key
// knows its place, so that taking it out or moving it costs the same however many keys there are: a key's
// animator holds it in its mark, or, for a key without one or an animator registered twice, a table here.
class AnimatorSequences {
  public:
    std::array<std::optional<AnimatorSequence>, 4> lists;

    AnimatorSequences() = default;
    // The places point into the lists: a copy would point into the wrong ones.
    AnimatorSequences(const AnimatorSequences&) = delete;
    AnimatorSequences& operator=(const AnimatorSequences&) = delete;
    // Frees the marks that hold places here: their animators may outlive the lists.
    ~AnimatorSequences();

    // `mark` below is that of the animator registered under the key, or none when none is: a key's
    // place is found through it. NOTE: the animator must outlive its slots in the lists.

    // Appends the key, with the animator registered under it or none, to the sequence's list (0-3),
    // made first when there is none. NOTE: the key must stand in no list.
    void Append(const std::string& key, int sequence, platform::Object* animator, AnimatorMark* mark);
    // Takes the key out of any list and appends it with the animator to the sequence's list (0-3).
    // NOTE: no animator may be registered under the key before.
    void Put(const std::string& key, int sequence, platform::Object* animator, AnimatorMark& mark);
    // Takes the key out of the list that holds it; nothing when none does. `animator`, the one
    // registered under the key if any, is held until the passes walking the lists are over.
    void Remove(const std::string& key, AnimatorMark* mark, std::shared_ptr<const platform::Object> animator = nullptr);
    // Moves the key (and its animator) to the end of the sequence's list, whether it stands in a list
    // or not. A sequence outside 0-3 changes nothing.
    void Move(const std::string& key, int sequence, AnimatorMark* mark);

    // The animator a pass is handing to the run of the key (the very text it passes), if any; then no
    // longer. Saves the run a second lookup of what the pass has just found.
    template <class A>
    A* TakeRunning(const std::string& key) {
        if (running_.key != &key || running_.edits != edits_) return nullptr;
        running_.key = nullptr;
        return static_cast<A*>(running_.animator);
    }

  private:
    friend class AnimatorWalk;
    struct Place {
        std::size_t sequence;
        AnimatorSequence::iterator slot;
    };
    struct Running {
        const std::string* key = nullptr;
        platform::Object* animator = nullptr;
        std::uint64_t edits = 0;
    };

    // Whether the mark holds the key's place here.
    bool Holds(const AnimatorMark* mark, const std::string& key) const {
        return mark && mark->owner_ == this && mark->slot_->key == key;
    }
    void DropDeadSlots();

    // The slot of each live key whose place no mark holds, keyed by the slot's text.
    std::pmr::unordered_map<std::string_view, Place> places_{AnimatorSlotPool()};
    // The animators taken out while passes walk the lists, which may be running: held until they end.
    std::vector<std::shared_ptr<const platform::Object>> removed_;
    std::uint64_t edits_ = 0;  // changes of the lists, so that a handed run is sure
    Running running_;
    int walks_ = 0;  // passes walking the lists now
    bool deadSlots_ = false;
};

// Whether `sequence` is 0-3; says why on the debug channel when not.
bool IsAnimatorSequence(int sequence, const std::string& key);

// One pass over an owner's sequences. While it lasts, keys taken out leave dead slots behind, so that
// the walk's place stays valid. It tells whether an animator runs for the first time in it: by a mark on
// the animator, or, in a pass that runs inside another one, by a list of its own.
class AnimatorWalk {
  public:
    explicit AnimatorWalk(AnimatorSequences& sequences);
    ~AnimatorWalk();
    AnimatorWalk(const AnimatorWalk&) = delete;
    AnimatorWalk& operator=(const AnimatorWalk&) = delete;

    // Whether the animator has not run in this pass; from now on it has.
    template <class A>
    bool FirstRun(A& animator) {
        if (pass_ == 0) return FirstRunInside(&animator);
        if (animator.mark.pass_ == pass_) return false;
        animator.mark.pass_ = pass_;
        return true;
    }

    // `run`(key) with the animator handed over to it.
    template <class Run>
    int Hand(const std::string& key, platform::Object* animator, Run& run) {
        sequences_.running_ = {&key, animator, sequences_.edits_};
        int result = run(key);
        sequences_.running_.key = nullptr;
        return result;
    }

  private:
    bool FirstRunInside(const void* animator);

    AnimatorSequences& sequences_;
    std::uint64_t pass_;  // 0 inside another pass
    // Inside another pass: what ran. An animator taken out stays in its dead slot while the pass lasts,
    // so no other takes its address meanwhile.
    std::vector<const void*> ran_;
};

// The animator registered under the key, or none.
template <class A>
std::shared_ptr<A> FindAnimator(const std::map<std::string, std::shared_ptr<A>>& animators, const std::string& key) {
    auto it = animators.find(key);
    return it == animators.end() ? nullptr : it->second;
}

// Takes the animator under the key out of its list and the map; none when none is registered, and then
// nothing changes.
template <class A>
std::shared_ptr<A> TakeAnimator(std::map<std::string, std::shared_ptr<A>>& animators,
                                AnimatorSequences& sequences, const std::string& key) {
    auto found = animators.find(key);
    if (found == animators.end()) return nullptr;
    std::shared_ptr<A> animator = found->second;
    sequences.Remove(key, &animator->mark, animator);
    animators.erase(found);
    return animator;
}

// Registers the animator under the key (none is registered there now) at the end of the sequence. A key
// resequenced without an animator may stand in a list already: it leaves it, so that it runs once.
template <class A>
void PutAnimator(std::map<std::string, std::shared_ptr<A>>& animators, AnimatorSequences& sequences,
                 const std::string& key, std::shared_ptr<A> animator, int sequence) {
    A* registered = animator.get();
    animators[key] = std::move(animator);
    sequences.Put(key, sequence, registered, registered->mark);
}

// Moves the key, with the animator registered under it if any, to the end of the sequence (0-3).
template <class A>
void MoveAnimator(const std::map<std::string, std::shared_ptr<A>>& animators, AnimatorSequences& sequences,
                  const std::string& key, int sequence) {
    auto found = animators.find(key);
    sequences.Move(key, sequence, found == animators.end() ? nullptr : &found->second->mark);
}

// One pass over the sequences 0 to 3, each walked live, so that a key appended during the pass runs in it
// unless its sequence is done. Each animator registered under a key when the walk reaches it runs once;
// an animator removed is not run after its removal, and none runs twice, however the lists change.
// `run`(key) gives 0 to go on; anything else ends the pass. NOTE: the lists know the animator of each
// key, so the map must change only through TakeAnimator and PutAnimator.
template <class A, class Run>
void RunAnimatorPass(AnimatorSequences& sequences, Run run) {
    AnimatorWalk walk(sequences);
    for (auto& sequence : sequences.lists) {
        if (!sequence) continue;
        for (auto slot = sequence->begin(); slot != sequence->end(); ++slot) {
            if (!slot->live || !slot->animator) continue;
            A& animator = static_cast<A&>(*slot->animator);
            if (!walk.FirstRun(animator)) continue;
            if (walk.Hand(slot->key, &animator, run) != 0) return;
        }
    }
}
