#pragma once

#include <cstdint>

// The pass an animator last ran in, kept on the animator itself so that a pass tells at once whether it
// has run it already. A copy of an animator has not run.
class AnimatorRunMark {
  public:
    AnimatorRunMark() = default;
    AnimatorRunMark(const AnimatorRunMark&) {}
    AnimatorRunMark& operator=(const AnimatorRunMark&) { return *this; }

  private:
    friend class AnimatorWalk;
    std::uint64_t pass_ = 0;
};
