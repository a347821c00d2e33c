#pragma once

#include "tools/datagen/MeshBuilder.h"

#include <cstdint>
#include <vector>

namespace datagen {

// The B3D bytes of a model: one node at the origin with identity rotation and scale, one mesh
// without brush, one vertex chunk (normals, white vertex colours, one planar UV set) and one
// triangle chunk per part, its vertices contiguous. Brushes, when the model has any, go into one
// brush chunk without textures (alpha 1, blend 1, fx 0).
std::vector<uint8_t> WriteModelFile(const Model& model);

}  // namespace datagen
