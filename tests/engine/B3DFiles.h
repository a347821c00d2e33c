/*
 * Builds B3D model files in memory from plain structs, for tests that need to control what a file
 * holds. File opens the outer chunk through Header, runs the body and closes the chunk; Node and
 * Mesh nest further chunks by running their own body before they end. The remaining chunk helpers
 * write their fields straight through in file order. Indices and counts are not checked against
 * each other, so a test can also write inconsistent files.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/b3d/B3DWriter.h"

// Model files for the reader's tests, written with the shared B3D writer. Each helper writes one chunk
// (its frame, fields and entries); `body` writes what lies inside a node.
namespace b3dfiles {

using Body = std::function<void(b3d::B3DWriter&)>;

struct Vertex {
    float x, y, z;
    std::array<float, 3> normal{0, 0, 1};
    std::array<float, 4> colour{1, 1, 1, 1};
    std::vector<float> uv = {};  // set by set, each of the file's set size
};

// Leaves the BB3D chunk open: the caller must end it once the content is written, as File does.
inline void Header(b3d::B3DWriter& w, int version = 1) {
    w.BeginChunk("BB3D");
    w.WriteInt(version);
}

// A whole file: header, then `body`.
inline std::vector<uint8_t> File(const Body& body, int version = 1) {
    b3d::B3DWriter w;
    Header(w, version);
    body(w);
    w.EndChunk();
    return w.Bytes();
}

// The bytes go out as they are, with no chunk added, so a test may cut or alter what File returned
// before saving it.
inline void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
    b3d::B3DWriter w;
    w.WriteBytes(bytes.data(), bytes.size());
    w.Save(path);
}

// A node with position, scale and rotation quaternion (w, x, y, z) as the file holds them.
inline void Node(b3d::B3DWriter& w, const std::string& name, std::array<float, 3> p, std::array<float, 3> s,
                 std::array<float, 4> q, const Body& body = {}) {
    w.BeginChunk("NODE");
    w.WriteString(name);
    for (float v : p) w.WriteFloat(v);
    for (float v : s) w.WriteFloat(v);
    for (float v : q) w.WriteFloat(v);
    // The body is optional here, and calling an empty std::function would throw.
    if (body) body(w);
    w.EndChunk();
}

inline void Node(b3d::B3DWriter& w, const std::string& name, const Body& body = {}) {
    // The quaternion has w first, so 1, 0, 0, 0 is no rotation.
    Node(w, name, {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}, body);
}

// Unlike Node, this needs a body that can be called; an empty one throws std::bad_function_call.
inline void Mesh(b3d::B3DWriter& w, int brush, const Body& body) {
    w.BeginChunk("MESH");
    w.WriteInt(brush);
    body(w);
    w.EndChunk();
}

// flags: 1 normals, 2 colours.
inline void Vrts(b3d::B3DWriter& w, int flags, int sets, int setSize, const std::vector<Vertex>& verts) {
    w.BeginChunk("VRTS");
    w.WriteInt(flags);
    w.WriteInt(sets);
    w.WriteInt(setSize);
    for (const Vertex& v : verts) {
        w.WriteFloat(v.x), w.WriteFloat(v.y), w.WriteFloat(v.z);
        // The same bits that were written as the chunk's flags select the floats, so the two agree
        // for each vertex.
        if (flags & 1)
            for (float n : v.normal) w.WriteFloat(n);
        if (flags & 2)
            for (float c : v.colour) w.WriteFloat(c);
        // Writes sets * setSize floats whatever uv holds: for 2 sets of 2 and a uv of {0.5, 0.25}
        // it writes 0.5, 0.25, 0, 0. Values beyond that number are left out.
        for (std::size_t i = 0; i < std::size_t(sets * setSize); ++i)
            w.WriteFloat(i < v.uv.size() ? v.uv[i] : 0);
    }
    w.EndChunk();
}

inline void Tris(b3d::B3DWriter& w, int brush, const std::vector<std::array<int, 3>>& tris) {
    w.BeginChunk("TRIS");
    w.WriteInt(brush);
    // No triangle count is written; the extent of the chunk is what bounds the list.
    for (const auto& t : tris)
        for (int v : t) w.WriteInt(v);
    w.EndChunk();
}

// The members stand in the order in which Texs writes them.
struct Texture {
    std::string file;
    int flags = 1, blend = 2;
    float u = 0, v = 0, su = 1, sv = 1, radians = 0;
};

inline void Texs(b3d::B3DWriter& w, const std::vector<Texture>& textures) {
    w.BeginChunk("TEXS");
    for (const Texture& t : textures) {
        w.WriteString(t.file);
        w.WriteInt(t.flags), w.WriteInt(t.blend);
        w.WriteFloat(t.u), w.WriteFloat(t.v), w.WriteFloat(t.su), w.WriteFloat(t.sv), w.WriteFloat(t.radians);
    }
    w.EndChunk();
}

struct Brush {
    std::string name;
    float r = 1, g = 1, b = 1, a = 1, shine = 0;
    int blend = 1, fx = 0;
    std::vector<int> textures = {};  // padded with -1 to the chunk's count
};

inline void Brus(b3d::B3DWriter& w, int count, const std::vector<Brush>& brushes) {
    w.BeginChunk("BRUS");
    w.WriteInt(count);
    for (const Brush& b : brushes) {
        w.WriteString(b.name);
        w.WriteFloat(b.r), w.WriteFloat(b.g), w.WriteFloat(b.b), w.WriteFloat(b.a), w.WriteFloat(b.shine);
        w.WriteInt(b.blend), w.WriteInt(b.fx);
        // Each brush gets exactly `count` indices: with a count of 3, textures {4} become 4, -1,
        // -1, and a fourth texture would be dropped.
        for (int i = 0; i < count; ++i)
            w.WriteInt(i < int(b.textures.size()) ? b.textures[std::size_t(i)] : -1);
    }
    w.EndChunk();
}

inline void Anim(b3d::B3DWriter& w, int frames) {
    w.BeginChunk("ANIM");
    w.WriteInt(0), w.WriteInt(frames), w.WriteFloat(30);
    w.EndChunk();
}

inline void Bone(b3d::B3DWriter& w, const std::vector<std::pair<int, float>>& weights) {
    w.BeginChunk("BONE");
    // Vertex and weight alternate with no count ahead of them, so an empty list gives an empty
    // chunk.
    for (auto [vertex, weight] : weights) w.WriteInt(vertex), w.WriteFloat(weight);
    w.EndChunk();
}

// The defaults leave a node unmoved, unscaled and unrotated; parts that the flags of Keys do not
// select never reach the file.
struct Key {
    int frame;
    std::array<float, 3> p{};
    std::array<float, 3> s{1, 1, 1};
    std::array<float, 4> q{1, 0, 0, 0};
};

// flags: 1 position, 2 scale, 4 rotation.
inline void Keys(b3d::B3DWriter& w, int flags, const std::vector<Key>& keys) {
    w.BeginChunk("KEYS");
    w.WriteInt(flags);
    // With flags 5 a key takes 8 values: its frame, three for position and four for rotation. One
    // set of flags serves the whole chunk, so keys with different parts need separate calls.
    for (const Key& k : keys) {
        w.WriteInt(k.frame);
        if (flags & 1)
            for (float v : k.p) w.WriteFloat(v);
        if (flags & 2)
            for (float v : k.s) w.WriteFloat(v);
        if (flags & 4)
            for (float v : k.q) w.WriteFloat(v);
    }
    w.EndChunk();
}

}  // namespace b3dfiles
