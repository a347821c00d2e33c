#pragma once

#include "engine/TEntity.h"
#include "engine/TMatrix.h"

namespace testsupport {

// An entity's local transform built afresh from its position, angles and scale, each turn worked out from
// its angle: what the engine's kept local matrix and turns must match bit for bit.
inline TMatrix FreshLocal(const TEntity& e) {
    TMatrix m;
    m.LoadLocal(e.px, e.py, e.pz, TMatrix::Turn::Of(e.rx), TMatrix::Turn::Of(e.ry), TMatrix::Turn::Of(e.rz),
                e.sx, e.sy, e.sz);
    return m;
}

// The world matrix from a parent's world matrix (none: a root) and the entity's fresh local transform.
inline TMatrix FreshWorld(const TMatrix* parentWorld, const TEntity& e) {
    if (!parentWorld) return FreshLocal(e);
    TMatrix m = *parentWorld;
    m.Multiply(FreshLocal(e));
    return m;
}

}  // namespace testsupport
