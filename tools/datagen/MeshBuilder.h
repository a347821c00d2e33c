#pragma once

#include "tools/datagen/Vec3.h"

#include <array>
#include <string>
#include <vector>

namespace datagen {

struct Vertex {
    Vec3 position;
    Vec3 normal;  // unit length
    double u = 0, v = 0;
};

// One closed solid: its own vertices and triangles (indices into its own vertices).
struct Part {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
    int brush = -1;  // index into Model::brushes, or -1 for a plain white surface

    int AddVertex(Vec3 position, Vec3 normal, double u, double v);
    // Adds a triangle wound so that its face normal points the way of its vertex normals
    // (outward): the standard cross product (P1-P0)x(P2-P1) then agrees with them.
    void AddTriangle(int a, int b, int c);
    // Two triangles over the quad a-b-c-d (in ring order).
    void AddQuad(int a, int b, int c, int d);
};

// Surface colour of a group of parts (0-1 each); alpha is always 1.
struct Brush {
    std::string name;
    double red = 1, green = 1, blue = 1;
};

// The content of one model file: parts with the same brush in a row form one surface.
struct Model {
    std::vector<Brush> brushes;
    std::vector<Part> parts;
};

// Applies a linear map to a part: positions by `map`, normals by `normalMap` (the inverse
// transpose of `map`), renormalised.
template <typename PositionMap, typename NormalMap>
void TransformPart(Part& part, PositionMap map, NormalMap normalMap) {
    for (Vertex& v : part.vertices) {
        v.position = map(v.position);
        v.normal = Normalized(normalMap(v.normal));
    }
}

}  // namespace datagen
