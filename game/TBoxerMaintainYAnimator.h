#pragma once

#include <memory>

#include "framework/TGameObjectAnimator.h"

// Keeps a boxer on the floor: whatever raised it, its world y goes back to 0.
class TBoxerMaintainYAnimator : public TGameObjectAnimator {
  public:
    static std::shared_ptr<TBoxerMaintainYAnimator> Create();
    int OnAnimate(TGameObject* owner, int ms) override;

  private:
    bool reported_ = false;  // a missing boxer was said
};
