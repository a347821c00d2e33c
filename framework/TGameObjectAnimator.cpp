/*
 * Default hooks that do nothing and let the object's pass go on.
 */
#include "framework/TGameObjectAnimator.h"

int TGameObjectAnimator::OnAnimate(TGameObject*, int) { return 0; }
int TGameObjectAnimator::Destroy() { return 0; }
