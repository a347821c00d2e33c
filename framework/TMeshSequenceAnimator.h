#pragma once

#include <cstdint>
#include <vector>

#include "framework/TGameObjectAnimator.h"

class TEntity;

// Steps through child numbers of its object's entity (1-based, as GetChild counts), hiding the child
// shown so far and showing the next, one step per interval scaled by the speed factor, so that at a
// steady frame rate a step comes after the same number of frames whatever the rate. The boxer's punch
// and hit animations derive from it.
class TMeshSequenceAnimator : public TGameObjectAnimator {
  public:
    std::vector<std::int32_t> sequence;  // nothing changes it after Init
    std::int32_t anim_speed = 55;        // ms between steps at a speed factor of 1
    std::int32_t current_anim = 0;       // index of the child shown now; anim_count or more: run out
    std::int32_t current_anim_start = 0;  // clock reading of the last step; 0 before the first
    std::int32_t anim_count = 0;
    std::int32_t anim_direction = 1;
    std::int32_t prev_anim = 0;  // index of the child the next step hides

    // The timed step. Once run out it queues itself and calls OnAnimationEnd. Never ends the pass.
    int OnAnimate(TGameObject* object, int ms) override;
    virtual int SetAnimSpeed(int ms);
    // Both indices back to 0; the start of the last step stays.
    virtual int Init(const std::vector<std::int32_t>& children);
    virtual int Reverse();
    virtual int Stop();
    // The entry at current_anim, the last entry once run out; 0 for an empty sequence or an index
    // outside it.
    virtual int GetCurrentChildNumber();
    virtual int OnAnimationEnd(TGameObject* object);
    virtual int OnAnimationStep(TGameObject* object);

  private:
    // The child named by the entry at `index`, or none (no such entry, child, entity or node object).
    TEntity* ChildAt(TGameObject* object, std::int32_t index) const;
};
