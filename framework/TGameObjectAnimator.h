#pragma once

#include "framework/AnimatorMark.h"
#include "framework/TGameObjectBase.h"

class TGameObject;

// A per-frame behaviour of one game object (punches, hits, positioning rules). Its state_key is a copy
// of its object's, taken when it was registered.
class TGameObjectAnimator : public TGameObjectBase {
  public:
    AnimatorMark mark;

    // 0 lets the object's pass go on; anything else ends it for this frame.
    virtual int OnAnimate(TGameObject* object, int ms);
    // Called when the animator is removed from its object.
    virtual int Destroy();
};
