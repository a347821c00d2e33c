#pragma once

#include "framework/TGameObject.h"

// A game object class of its own name; it adds nothing.
class TGUIGameObject : public TGameObject {};
