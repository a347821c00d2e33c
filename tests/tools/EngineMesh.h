#pragma once

#include "tests/tools/B3DWalker.h"

class TEntity;
class TMesh;

namespace toolstest {

// An engine mesh made through the surface API from a walked model file: one surface per run of
// triangle chunks with the same brush, as the engine's reader makes them, with the brush colours.
// Positions and normals go to the surface unchanged, as the reader hands them on.
TMesh* MeshFromB3D(const B3DContent& model, TEntity* parent);

}  // namespace toolstest
