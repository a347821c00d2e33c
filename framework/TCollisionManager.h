#pragma once

#include "framework/TGameStateAnimator.h"

// The base of a state's collision resolution (the ring's punches).
class TCollisionManager : public TGameStateAnimator {};
