#pragma once

#include "engine/TEntity.h"

// An entity with nothing to draw, used to group and place other entities.
class TPivot : public TEntity {
  public:
    // A new pivot at the parent's origin (none: a root at the world origin), class "Pivot".
    static TPivot* CreatePivot(TEntity* parent);

    // A visible copy of the pivot and its subtree under `parent`.
    TPivot* CopyEntity(TEntity* parent) override;
    // A pivot draws nothing.
    int Update() override { return 0; }
};
