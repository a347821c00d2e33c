#pragma once

#include <memory>
#include <string>

#include "framework/TGameObjectAnimator.h"

// Keeps a boxer's heading within angle_limit of the bearing to its opponent: beyond it, the boxer is
// turned back by exactly the excess. Nothing else turns a boxer in a match.
class TBoxerFaceBoxerAnimator : public TGameObjectAnimator {
  public:
    std::string other_boxer_key;
    float angle_limit = 35.0f;  // degrees

    static std::shared_ptr<TBoxerFaceBoxerAnimator> Create(const std::string& otherKey, float angleLimit);
    // Pitch and roll stay as they were. Skipped while a boxer is missing.
    int OnAnimate(TGameObject* owner, int ms) override;

  private:
    bool reported_ = false;  // a missing boxer was said
};
