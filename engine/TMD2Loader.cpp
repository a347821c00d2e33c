/*
 * Turns an MD2 model file into a mesh that can be morphed between key frames. LoadMD2 drives the
 * work on a local loader object: the header comes first, and its counts and offsets are checked
 * before they size the arrays or position the stream. The three blocks are then decoded into
 * Frames, TrisIndices and TEXCoords, and the numbers that refer from one to another are checked.
 * The mesh is created after that and filled by BuildMesh, which indexes those arrays with no
 * checks of its own, so a rejected file leaves no entity in the scene.
 */
#include "engine/TMD2Loader.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/MD2Normals.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "platform/Clock.h"
#include "platform/Convert.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

// Header entries.
enum : int {
    skinWidth = 2,
    skinHeight = 3,
    vertexCount = 6,
    texCoordCount = 7,
    triangleCount = 8,
    frameCount = 10,
    texCoordOffset = 12,
    triangleOffset = 13,
    frameOffset = 14,
};
constexpr std::int64_t headerSize = 17 * 4;
// Three scale floats, three offset floats and the 16-byte name: 12 + 12 + 16.
constexpr std::int64_t frameHeaderSize = 40;
// The engine's triangle store keeps 16-bit vertex numbers.
constexpr std::int32_t mostVertices = 65536;

float Quotient(std::uint16_t value, std::int32_t divisor) {
    return divisor == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(divisor);
}

}  // namespace

std::string TMD2Loader::CheckHeader() const {
    const std::int64_t size = File->Size();
    if (size < headerSize) return "shorter than its header";
    // Widened to 64 bits so that the byte sizes multiplied out below cannot overflow, whatever
    // 32-bit counts the file holds.
    const auto count = [&](int entry) { return static_cast<std::int64_t>(Header[entry]); };
    if (count(frameCount) < 1) return "no frames";
    if (count(vertexCount) < 0 || count(vertexCount) > mostVertices) return "vertex count out of range";
    if (count(texCoordCount) < 0 || count(triangleCount) < 0) return "negative count";
    // Each block must lie wholly inside the file.
    const auto fits = [&](int offset, std::int64_t bytes) {
        // The offset is tested first, so the subtraction cannot go negative. In a 1000-byte file a
        // block at 900 may take 100 bytes, not 101.
        return count(offset) >= 0 && count(offset) <= size && bytes <= size - count(offset);
    };
    if (!fits(texCoordOffset, 4 * count(texCoordCount))) return "texture coordinates past the end";
    if (!fits(triangleOffset, 12 * count(triangleCount))) return "triangles past the end";
    // Each vertex takes 4 bytes, three for the position and one for the normal number: 198
    // vertices make a frame of 40 + 792 = 832 bytes.
    const std::int64_t frameBytes = frameHeaderSize + 4 * count(vertexCount);
    if (count(frameCount) > size / frameBytes || !fits(frameOffset, count(frameCount) * frameBytes))
        return "frames past the end";
    return "";
}

// Numbers count from 0, so one equal to the count is already out of range. With no vertices or no
// texture coordinates, a single triangle is enough to fail.
std::string TMD2Loader::CheckIndices() const {
    for (const TMD2Triangle& tri : TrisIndices) {
        for (int c = 0; c < 3; ++c) {
            if (tri.VIndex[c] >= Header[vertexCount]) return "a triangle names a vertex that does not exist";
            if (tri.TIndex[c] >= Header[texCoordCount]) return "a triangle names a texture coordinate that does not exist";
        }
    }
    for (const TMD2Frame& frame : Frames)
        for (const TMD2Vertex& v : frame.Vertices)
            if (v.NormalIndex >= md2NormalCount) return "a vertex names a normal past the table";
    return "";
}

TMesh* TMD2Loader::LoadMD2(const std::string& file) {
    const std::uint32_t started = platform::Millisecs();
    TMD2Loader loader;
    if (platform::FileType(file) == 0) platform::Fatal("File does not exist!");
    loader.File = platform::OpenFile(file, platform::FileMode::Read);
    if (!loader.File) {
        platform::DebugLog("LoadMD2: cannot open " + file);
        return nullptr;
    }
    loader.GetHeader();
    if (const std::string why = loader.CheckHeader(); !why.empty()) {
        platform::DebugLog("LoadMD2: " + file + ": " + why);
        return nullptr;
    }
    // resize takes an unsigned size, so a negative count would ask for an enormous array;
    // CheckHeader has ruled that out and tied these counts to the file's size.
    loader.TrisIndices.resize(loader.Header[triangleCount]);
    loader.TEXCoords.resize(loader.Header[texCoordCount]);
    loader.Frames.resize(loader.Header[frameCount]);
    loader.GetFrames();
    loader.GetTriangles();
    loader.GetTexCoords();
    if (const std::string why = loader.CheckIndices(); !why.empty()) {
        platform::DebugLog("LoadMD2: " + file + ": " + why);
        return nullptr;
    }
    loader.Mesh = TMesh::CreateMesh(nullptr);
    loader.BuildMesh();
    // SetMD2Frame bounds its frame numbers by this, and AnimateMD2 takes it for an end of -1.
    loader.Mesh->md2_framenumber = loader.Header[frameCount];
    std::cout << "Loading Time: " << static_cast<std::int32_t>(platform::Millisecs() - started) << '\n';
    return loader.Mesh;
}

int TMD2Loader::GetHeader() {
    for (std::int32_t& entry : Header) entry = File->ReadInt();
    return 0;
}

// Each frame's scale and offset must be read before its vertices, which they decode: a byte of 128
// with scale 0.5 and offset -32 becomes 128 * 0.5 - 32 = 32.
int TMD2Loader::GetFrames() {
    File->Seek(Header[frameOffset]);
    for (TMD2Frame& frame : Frames) {
        for (float& s : frame.Scale) s = File->ReadFloat();
        for (float& t : frame.Trans) t = File->ReadFloat();
        frame.Name = File->ReadString(16);
        frame.Vertices.resize(Header[vertexCount]);
        for (TMD2Vertex& v : frame.Vertices) {
            for (int axis = 0; axis < 3; ++axis) v.Vertices[axis] = File->ReadByte() * frame.Scale[axis] + frame.Trans[axis];
            v.NormalIndex = File->ReadByte();
        }
    }
    return 0;
}

int TMD2Loader::GetTriangles() {
    File->Seek(Header[triangleOffset]);
    for (TMD2Triangle& tri : TrisIndices) {
        for (auto& v : tri.VIndex) v = File->ReadShort();
        for (auto& t : tri.TIndex) t = File->ReadShort();
        std::cout << tri.VIndex[0] << " : " << tri.VIndex[1] << " : " << tri.VIndex[2] << '\n';
    }
    return 0;
}

int TMD2Loader::GetTexCoords() {
    File->Seek(Header[texCoordOffset]);
    for (TMD2TexCoords& tc : TEXCoords) {
        const std::uint16_t s = File->ReadShort();
        const std::uint16_t t = File->ReadShort();
        // A skin size of 0 would divide by zero: such coordinates are 0.
        tc.U = Quotient(s, Header[skinWidth]);
        tc.V = Quotient(t, Header[skinHeight]);
    }
    return 0;
}

// Gives the drawn surface and the frame surfaces the same vertex order, so that SetMD2Frame can
// pair them by vertex number. The drawn one gets no table normals here; SetMD2Frame writes them
// with the first blend.
int TMD2Loader::BuildMesh() {
    int count = 0;
    Mesh->ismd2 = 1;
    Mesh->anim_seqs_first[0] = 0;
    Mesh->anim_seqs_last[0] = static_cast<int>(Frames.size()) - 1;
    TSurface* drawn = Mesh->CreateSurface(nullptr);
    for (const TMD2Vertex& v : Frames[0].Vertices) drawn->AddVertex(v.Vertices[0], v.Vertices[1], v.Vertices[2], 0, 0, 0);
    // Texture coordinates go per vertex: the last corner naming a vertex sets them.
    const auto addTriangles = [&](TSurface& surface) {
        for (const TMD2Triangle& tri : TrisIndices) {
            for (int c = 0; c < 3; ++c) {
                const TMD2TexCoords& tc = TEXCoords[tri.TIndex[c]];
                surface.VertexTexCoords(tri.VIndex[c], tc.U, tc.V, 0, 0);
            }
            // The corners go in reverse order, which flips the side the triangle faces.
            surface.AddTriangle(tri.VIndex[2], tri.VIndex[1], tri.VIndex[0]);
            ++count;
        }
    };
    for (const TMD2Frame& frame : Frames) {
        auto surface = std::make_shared<TSurface>();
        for (const TMD2Vertex& v : frame.Vertices) {
            const int n = surface->AddVertex(v.Vertices[0], v.Vertices[1], v.Vertices[2], 0, 0, 0);
            const float* normal = &anorms[3 * v.NormalIndex];
            surface->VertexNormal(n, normal[0], normal[1], normal[2]);
        }
        addTriangles(*surface);
        Mesh->md2_surfaces.push_back(surface);
    }
    addTriangles(*drawn);
    // The count covers the drawn surface and the frame surfaces: 100 triangles and 10 frames print
    // 1100.
    std::cout << count << '\n';
    return 0;
}

// The normal number is cast to int, since a std::uint8_t would print as a character.
int TMD2Loader::ShowFrameData() {
    const auto joined = [](const float* v) {
        return platform::FloatToText(v[0]) + "," + platform::FloatToText(v[1]) + "," + platform::FloatToText(v[2]);
    };
    for (const TMD2Frame& frame : Frames) {
        std::cout << "Name  : " << frame.Name << '\n';
        std::cout << "Scale : " << joined(frame.Scale) << '\n';
        std::cout << "Trans : " << joined(frame.Trans) << '\n';
        std::cout << "VERTICES : " << '\n';
        for (const TMD2Vertex& v : frame.Vertices)
            std::cout << joined(v.Vertices) << "->" << static_cast<int>(v.NormalIndex) << '\n';
    }
    return 0;
}
