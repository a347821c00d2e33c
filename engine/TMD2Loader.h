#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/TMD2Ani.h"

class TMesh;
namespace platform {
class Stream;
}

// One MD2 vertex: its decoded position and the number of its normal in the format's table.
struct TMD2Vertex {
    float Vertices[3] = {0, 0, 0};
    std::uint8_t NormalIndex = 0;
};

// One key frame: name, the scale and offset that decode its vertex bytes, and its vertices.
struct TMD2Frame {
    std::string Name;
    float Scale[3] = {0, 0, 0};
    float Trans[3] = {0, 0, 0};
    std::vector<TMD2Vertex> Vertices;
};

struct TMD2Triangle {
    std::uint16_t VIndex[3] = {0, 0, 0};  // vertex numbers
    std::uint16_t TIndex[3] = {0, 0, 0};  // texture-coordinate numbers
};

struct TMD2TexCoords {
    float U = 0, V = 0;
};

// Reads an MD2 file into a mesh: one drawn surface with frame 0's positions, and one surface per key frame
// (positions and table normals) in the mesh's md2_surfaces for the morph animation. The loader lives for
// one LoadMD2 call.
class TMD2Loader {
  public:
    // The new mesh at the root of the scene. A path naming nothing is the fatal error "File does not
    // exist!"; a file that cannot be read or does not hold a sound MD2 model gives none and a debug line.
    static TMesh* LoadMD2(const std::string& file);

    // The steps of LoadMD2, in this order; each returns 0.
    int GetHeader();
    int GetFrames();
    int GetTriangles();
    int GetTexCoords();
    int BuildMesh();
    // Prints every frame's name, scale, offset and vertices.
    int ShowFrameData();

    std::unique_ptr<platform::Stream> File;
    std::vector<std::int32_t> Header = std::vector<std::int32_t>(17, 0);
    std::vector<TMD2Frame> Frames;
    std::vector<TMD2Triangle> TrisIndices;
    std::vector<TMD2TexCoords> TEXCoords;
    TMesh* Mesh = nullptr;

  private:
    // Empty when the header's counts and offsets fit the file; else what is wrong.
    std::string CheckHeader() const;
    // Empty when every index names an existing vertex, texture coordinate and normal.
    std::string CheckIndices() const;
};
