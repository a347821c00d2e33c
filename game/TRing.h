#pragma once

#include <memory>

#include "framework/TNodeGameObject.h"

// The game object that owns the ring mesh; the mesh's first child is its outline.
class TRing : public TNodeGameObject {
  public:
    // A ring with no entity yet: the ring state gives it its mesh once it is registered.
    static std::shared_ptr<TRing> Create();
};
