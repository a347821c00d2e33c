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

void AnimatorSequences::Append(const std::string& key, int sequence, platform::Object* animator) {
    assert(!places_.count(key));
    ++edits_;
    auto& list = lists[static_cast<std::size_t>(sequence)];
    if (!list) list.emplace(&pool_);
    auto slot = list->insert(list->end(), AnimatorSlot{animator, true, nullptr, key});
    places_.emplace(std::string_view(slot->key), Place{static_cast<std::size_t>(sequence), slot});
}

void AnimatorSequences::Put(const std::string& key, int sequence, platform::Object* animator) {
    auto& list = lists[static_cast<std::size_t>(sequence)];
    if (!list) list.emplace(&pool_);
    auto slot = list->insert(list->end(), AnimatorSlot{animator, true, nullptr, key});
    // Grown eight-fold at a time, the places are walked again about once in all where doubling walks
    // them twice: once they outgrow the caches, that walk is most of what a registration costs.
    if (places_.size() >= places_.bucket_count()) places_.reserve(places_.size() * 8);
    if (places_.try_emplace(std::string_view(slot->key), Place{static_cast<std::size_t>(sequence), slot}).second) {
        ++edits_;
        return;
    }
    // The key stands in a list already. No walk has reached the new slot: it goes at once.
    list->erase(slot);
    Remove(key);
    Append(key, sequence, animator);
}

void AnimatorSequences::Remove(const std::string& key, std::shared_ptr<const platform::Object> animator) {
    auto place = places_.find(key);
    if (place == places_.end()) return;
    ++edits_;
    const Place at = place->second;
    places_.erase(place);
    if (walks_ == 0) {
        lists[at.sequence]->erase(at.slot);
        return;
    }
    at.slot->live = false;
    at.slot->removed = std::move(animator);
    deadSlots_ = true;
}

void AnimatorSequences::Move(const std::string& key, int sequence) {
    if (!IsAnimatorSequence(sequence, key)) return;
    auto place = places_.find(key);
    platform::Object* animator = place == places_.end() ? nullptr : place->second.slot->animator;
    Remove(key);
    Append(key, sequence, animator);
}

void AnimatorSequences::DropDeadSlots() {
    deadSlots_ = false;
    for (auto& list : lists)
        if (list) list->remove_if([](const AnimatorSlot& slot) { return !slot.live; });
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
