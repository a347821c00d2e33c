#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory_resource>
#include <string>

#include "platform/Object.h"

class AnimatorMark;
class AnimatorSequences;

// One key of an animator sequence and the animator registered under it, if any. A key taken out while a
// pass walks the lists leaves its slot in place, dead, until the pass is over, so that the walk goes on
// from it. What a pass reads comes first, so that it stays on one cache line; a slot is kept small, for
// a pass over many owners reads them all.
struct AnimatorSlot {
    platform::Object* animator = nullptr;
    bool live = true;
    AnimatorMark* home = nullptr;  // the animator's mark, when it holds this slot's place
    std::string key;
};
using AnimatorSequence = std::pmr::list<AnimatorSlot>;

// What an animator carries for the sequences it is registered in: the pass it last ran in, so that a pass
// tells at once whether it has run it already, and the place of its registration, so that registering
// and taking it out need no table of places. An animator registered under a second key, or with a second
// owner, keeps the place of the first only; its owners keep the others' in a table. A copy of an animator
// has neither run nor a place.
class AnimatorMark {
  public:
    AnimatorMark() = default;
    AnimatorMark(const AnimatorMark&) {}
    AnimatorMark& operator=(const AnimatorMark&) { return *this; }

  private:
    friend class AnimatorSequences;
    friend class AnimatorWalk;
    std::uint64_t pass_ = 0;
    const AnimatorSequences* owner_ = nullptr;  // none: the mark holds no place
    std::size_t sequence_ = 0;
    AnimatorSequence::iterator slot_;
};
