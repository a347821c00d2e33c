#pragma once

#include <memory>
#include <string>

#include "framework/TGameObjectAnimator.h"

// Pushes the two boxers apart, each straight back along its own facing, while they are `distance` or
// less apart.
class TBoxerBumperAnimator : public TGameObjectAnimator {
  public:
    // A frame's push ends after this many steps: in a frame without elapsed time the steps move nothing,
    // and boxers facing one way keep their distance however far they step.
    static constexpr int maxPushSteps = 1000;

    float distance = 0.0f;  // the least distance kept between the two pivots
    std::string other_boxer_key;

    static std::shared_ptr<TBoxerBumperAnimator> Create(const std::string& otherKey, float distance);
    // The push ignores can_move. Skipped while a boxer is missing.
    int OnAnimate(TGameObject* owner, int ms) override;

  private:
    bool reported_ = false;  // a missing boxer was said
};
