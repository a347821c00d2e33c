#pragma once

#include <cstdint>
#include <vector>

namespace b3d {

// A square grid of `vertices` vertices (normals and one UV set) in one mesh node, its triangles in
// surfaces of at most 65,536 vertices that alternate between two brushes. With bones, a chain of
// `bones` nodes below the mesh, each weighting one band of the grid and keyed (position and rotation)
// at every one of `frames` frames. A whole file, for measuring and checking the model reader on
// models of any size.
std::vector<std::uint8_t> GridModel(int vertices, int bones, int frames);

}  // namespace b3d
