#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The four ordered sequences of animator keys that states and game objects run their animators in.
// Each list is made when its first key is added.
using AnimatorSequence = std::list<std::string>;

struct AnimatorSequences {
    std::array<std::optional<AnimatorSequence>, 4> lists;
    // Counts every change of the lists, so that a pass knows when its place in a list may be gone.
    std::uint64_t edits = 0;

    std::optional<AnimatorSequence>& operator[](std::size_t sequence) { return lists[sequence]; }
};

// Whether `sequence` is 0-3; says why on the debug channel when not.
bool IsAnimatorSequence(int sequence, const std::string& key);

// Removes the key's first occurrence from each existing list.
void RemoveFirstOccurrence(AnimatorSequences& sequences, const std::string& key);

// Removes every occurrence of the key from every list.
void RemoveEveryOccurrence(AnimatorSequences& sequences, const std::string& key);

// Appends the key to the sequence's list, made first when there is none.
void AppendToSequence(AnimatorSequences& sequences, const std::string& key, int sequence);

// The animator registered under the key, or none.
template <class A>
std::shared_ptr<A> FindAnimator(const std::map<std::string, std::shared_ptr<A>>& animators, const std::string& key) {
    auto it = animators.find(key);
    return it == animators.end() ? nullptr : it->second;
}

// Takes the animator under the key out of the lists (first occurrence each) and the map; none when none is
// registered, and then nothing changes.
template <class A>
std::shared_ptr<A> TakeAnimator(std::map<std::string, std::shared_ptr<A>>& animators, AnimatorSequences& sequences,
                                const std::string& key) {
    std::shared_ptr<A> animator = FindAnimator(animators, key);
    if (!animator) return nullptr;
    RemoveFirstOccurrence(sequences, key);
    animators.erase(key);
    return animator;
}

// Registers the animator under the key at the end of the sequence. A key resequenced without an
// animator may stand in a list already: it is taken out everywhere first, so that it runs once per pass.
template <class A>
void PutAnimator(std::map<std::string, std::shared_ptr<A>>& animators, AnimatorSequences& sequences,
                 const std::string& key, std::shared_ptr<A> animator, int sequence) {
    RemoveEveryOccurrence(sequences, key);
    animators[key] = std::move(animator);
    AppendToSequence(sequences, key, sequence);
}

// One pass over the sequences 0 to 3, each walked live, so that a key appended during the pass runs in it
// unless its sequence is done. Each animator registered under a key when the walk reaches it runs once;
// an animator removed is not run after its removal, and none runs twice, however the lists change.
// `run`(key) gives 0 to go on; anything else ends the pass.
template <class A, class Run>
void RunAnimatorPass(const std::map<std::string, std::shared_ptr<A>>& animators, const AnimatorSequences& sequences,
                     Run run) {
    // Held, so that no address is reused by a new animator during the pass; an animator registered
    // under two keys is still run once.
    std::vector<std::shared_ptr<A>> ran;
    auto hasRun = [&ran](const std::shared_ptr<A>& a) {
        for (const auto& r : ran)
            if (r == a) return true;
        return false;
    };
    for (const auto& sequence : sequences.lists) {
        if (!sequence) continue;
        auto it = sequence->begin();
        while (it != sequence->end()) {
            auto found = animators.find(*it);
            if (found == animators.end() || hasRun(found->second)) {
                ++it;
                continue;
            }
            ran.push_back(found->second);
            std::uint64_t before = sequences.edits;
            std::string key = *it;  // the list node may go during the run
            if (run(key) != 0) return;
            // Unchanged lists: go on from here; changed ones: look again from the front.
            it = sequences.edits == before ? std::next(it) : sequence->begin();
        }
    }
}
