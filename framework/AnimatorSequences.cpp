#include "framework/AnimatorSequences.h"

#include <cassert>

#include "platform/Convert.h"
#include "platform/Log.h"

namespace {

// The animator passes of the whole program: each pass that runs inside none other gets a number of its
// own, which it marks its animators with. Never put back: a number must differ from every earlier one.
struct AnimatorPasses {
    std::uint64_t last = 0;
    int running = 0;
};

AnimatorPasses passes;

}  // namespace

std::pmr::memory_resource* AnimatorSlotPool() {
    // Never freed: an owner may go after static destruction has begun.
    static auto* const pool = new std::pmr::unsynchronized_pool_resource;
    return pool;
}

AnimatorSequences::~AnimatorSequences() {
    for (auto& list : lists)
        if (list)
            for (AnimatorSlot& slot : *list)
                if (slot.home) slot.home->owner_ = nullptr;
}

void AnimatorSequences::Append(const std::string& key, int sequence, platform::Object* animator, AnimatorMark* mark) {
    assert(!places_.count(key) && !Holds(mark, key));
    ++edits_;
    const auto at = static_cast<std::size_t>(sequence);
    auto& list = lists[at];
    if (!list) list.emplace(AnimatorSlotPool());
    auto slot = list->insert(list->end(), AnimatorSlot{animator, true, nullptr, key});
    if (animator && mark && !mark->owner_) {
        mark->owner_ = this;
        mark->sequence_ = at;
        mark->slot_ = slot;
        slot->home = mark;
        return;
    }
    places_.emplace(std::string_view(slot->key), Place{at, slot});
}

void AnimatorSequences::Put(const std::string& key, int sequence, platform::Object* animator, AnimatorMark& mark) {
    // With no animator registered, the key can stand in a list only as resequenced without one, and then
    // only in the table: mostly there is nothing to look up.
    if (!places_.empty()) Remove(key, nullptr);
    Append(key, sequence, animator, &mark);
}

void AnimatorSequences::Remove(const std::string& key, AnimatorMark* mark,
                               std::shared_ptr<const platform::Object> animator) {
    Place at;
    if (Holds(mark, key)) {
        at = {mark->sequence_, mark->slot_};
        mark->owner_ = nullptr;
        at.slot->home = nullptr;
    } else {
        auto place = places_.find(key);
        if (place == places_.end()) return;
        at = place->second;
        places_.erase(place);
    }
    ++edits_;
    if (walks_ == 0) {
        lists[at.sequence]->erase(at.slot);
        return;
    }
    at.slot->live = false;
    if (animator) removed_.push_back(std::move(animator));
    deadSlots_ = true;
}

void AnimatorSequences::Move(const std::string& key, int sequence, AnimatorMark* mark) {
    if (!IsAnimatorSequence(sequence, key)) return;
    platform::Object* animator = nullptr;
    if (Holds(mark, key)) {
        animator = mark->slot_->animator;
    } else if (auto place = places_.find(key); place != places_.end()) {
        animator = place->second.slot->animator;
    }
    Remove(key, mark);
    Append(key, sequence, animator, mark);
}

void AnimatorSequences::DropDeadSlots() {
    deadSlots_ = false;
    for (auto& list : lists)
        if (list) list->remove_if([](const AnimatorSlot& slot) { return !slot.live; });
    removed_.clear();
}

bool IsAnimatorSequence(int sequence, const std::string& key) {
    if (sequence >= 0 && sequence <= 3) return true;
    platform::DebugLog("[framework] animator \"" + key + "\": sequence " + platform::IntToText(sequence) +
                       " is not 0-3, ignored");
    return false;
}

AnimatorWalk::AnimatorWalk(AnimatorSequences& sequences)
    : sequences_(sequences), pass_(passes.running == 0 ? ++passes.last : 0) {
    ++passes.running;
    ++sequences_.walks_;
}

AnimatorWalk::~AnimatorWalk() {
    --passes.running;
    if (--sequences_.walks_ == 0 && sequences_.deadSlots_) sequences_.DropDeadSlots();
}

bool AnimatorWalk::FirstRunInside(const void* animator) {
    for (const void* ran : ran_)
        if (ran == animator) return false;
    ran_.push_back(animator);
    return true;
}
