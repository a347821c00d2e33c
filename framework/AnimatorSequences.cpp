#include "framework/AnimatorSequences.h"

#include <algorithm>

#include "platform/Convert.h"
#include "platform/Log.h"

bool IsAnimatorSequence(int sequence, const std::string& key) {
    if (sequence >= 0 && sequence <= 3) return true;
    platform::DebugLog("[framework] animator \"" + key + "\": sequence " + platform::IntToText(sequence) +
                       " is not 0-3, ignored");
    return false;
}

void RemoveFirstOccurrence(AnimatorSequences& sequences, const std::string& key) {
    ++sequences.edits;
    for (auto& sequence : sequences.lists) {
        if (!sequence) continue;
        auto it = std::find(sequence->begin(), sequence->end(), key);
        if (it != sequence->end()) sequence->erase(it);
    }
}

void RemoveEveryOccurrence(AnimatorSequences& sequences, const std::string& key) {
    ++sequences.edits;
    for (auto& sequence : sequences.lists)
        if (sequence) sequence->remove(key);
}

void AppendToSequence(AnimatorSequences& sequences, const std::string& key, int sequence) {
    ++sequences.edits;
    auto& list = sequences[static_cast<std::size_t>(sequence)];
    if (!list) list.emplace();
    list->push_back(key);
}
