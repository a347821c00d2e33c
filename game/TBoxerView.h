#pragma once

#include "framework/TGameView.h"

// The view through one boxer's own camera, which rides on the boxer's node and so follows it.
class TBoxerView : public TGameView {};
