/*
 * Default hooks that do nothing and let the state's pass go on.
 */
#include "framework/TGameStateAnimator.h"

int TGameStateAnimator::OnAnimate(TGameState*, int) { return 0; }
int TGameStateAnimator::Destroy() { return 0; }
