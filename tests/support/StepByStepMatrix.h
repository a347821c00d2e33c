#pragma once

#include "engine/TEntity.h"
#include "engine/TMatrix.h"

namespace testsupport {

// An entity's own position, turns and scale applied to `m` one step at a time, each turn worked out from
// its angle: the plain rebuild that the engine's cached turns must match bit for bit.
inline void ApplyLocalStepByStep(TMatrix& m, const TEntity& e) {
    m.Translate(e.px, e.py, e.pz);
    m.RotateYaw(e.ry);
    m.RotatePitch(e.rx);
    m.RotateRoll(e.rz);
    m.Scale(e.sx, e.sy, e.sz);
}

}  // namespace testsupport
