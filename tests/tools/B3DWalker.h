#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace toolstest {

// What an independent walk over a B3D file found. The walker follows the chunk sizes strictly
// (every child inside its parent, every chunk's entries filling its data exactly) and also checks
// the engine reader's trap: no entry may begin with bytes that spell a chunk tag.
struct B3DBrush {
    std::string name;
    float red, green, blue, alpha, shine;
    int blend, fx;
};

struct B3DVertex {
    std::array<float, 3> position{}, normal{};
    std::array<float, 4> colour{};
    std::vector<float> uv;
};

struct B3DTriangles {
    int brush = 0;
    std::vector<std::array<int, 3>> corners;
};

struct B3DContent {
    int version = 0;
    int nodes = 0, meshes = 0, vertexChunks = 0;
    std::string nodeName;
    std::array<float, 10> nodeTransform{};  // position, scale, quaternion w x y z
    int textureChunks = 0;
    int meshBrush = 0;
    std::vector<B3DBrush> brushes;
    int vertexFlags = 0, setCount = 0, setSize = 0;
    std::vector<B3DVertex> vertices;
    std::vector<B3DTriangles> triangleChunks;
};

// Walks a whole file; on failure `error` says where and why.
bool WalkB3D(const std::vector<uint8_t>& bytes, B3DContent& content, std::string& error);

}  // namespace toolstest
