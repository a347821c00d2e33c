/*
 * Writes a complete B3D model through one B3DWriter: the brushes, then a body node holding the
 * grid mesh, the animation header and the chain of bones. Each helper closes the chunks it opens,
 * so the nesting follows the order of the calls. Bones refer to grid vertices by index, and
 * surfaces refer to brushes by index.
 */
#include "tools/b3d/GridModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/b3d/B3DWriter.h"

namespace b3d {

namespace {

void WriteBrushes(B3DWriter& w) {
    w.BeginChunk("BRUS");
    // Zero texture slots per brush, so no texture ids follow blend and fx.
    w.WriteInt(0);
    for (const char* brush : {"skin", "cloth"}) {
        w.WriteString(brush);
        for (float v : {1.0f, 1.0f, 1.0f, 1.0f, 0.0f}) w.WriteFloat(v);
        w.WriteInt(1), w.WriteInt(0);
    }
    w.EndChunk();
}

void WriteGrid(B3DWriter& w, int vertices) {
    w.BeginChunk("VRTS");
    // Normals present, one UV set of two values: eight floats per vertex.
    w.WriteInt(1), w.WriteInt(1), w.WriteInt(2);
    const int side = static_cast<int>(std::sqrt(double(vertices)));
    for (int i = 0; i < vertices; ++i) {
        const float x = float(i % side), y = float(i / side);
        for (float v : {x, y, 0.f, 0.f, 0.f, -1.f, x / side, y / side}) w.WriteFloat(v);
    }
    w.EndChunk();
    // Rows of quads, as many per surface as keep it within 65,536 vertices.
    const int rows = vertices / side, rowsPerSurface = 65536 / side - 1;
    // A surface of n quad rows touches n + 1 vertex rows, hence the 1 taken off above. For 160,000
    // vertices the side is 400 and a surface gets 162 rows, touching 163 * 400 = 65,200 vertices.
    for (int row0 = 0, n = 0; row0 + 1 < rows; row0 += rowsPerSurface, ++n) {
        w.BeginChunk("TRIS");
        w.WriteInt(n % 2);
        for (int y = row0; y < std::min(row0 + rowsPerSurface, rows - 1); ++y)
            for (int x = 0; x + 1 < side; ++x) {
                const int a = y * side + x, b = a + 1, c = a + side, d = c + 1;
                for (int v : {a, c, b, b, c, d}) w.WriteInt(v);
            }
        w.EndChunk();
    }
}

// Bone n and, inside its node, the rest of the chain.
void WriteBoneChain(B3DWriter& w, int n, int bones, int vertices, int frames) {
    if (n >= bones) return;
    w.BeginChunk("NODE");
    w.WriteString("bone" + std::to_string(n));
    for (float v : {n == 0 ? 0.f : 1.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.WriteFloat(v);
    w.BeginChunk("BONE");
    const int band = vertices / bones;
    // The division rounds down, so leftover vertices get no weight: 100 vertices on 3 bones leave
    // out vertex 99.
    for (int v = n * band; v < (n + 1) * band; ++v) w.WriteInt(v), w.WriteFloat(1);
    w.EndChunk();
    w.BeginChunk("KEYS");
    w.WriteInt(1 | 4);
    for (int f = 1; f <= frames; ++f) {
        // The quaternion is written w first and holds half angles, so each frame turns the bone by
        // a further 0.02 radians about z.
        const float a = 0.01f * f;
        w.WriteInt(f);
        for (float v : {n == 0 ? 0.f : 1.f, 0.f, 0.f, std::cos(a), 0.f, 0.f, std::sin(a)}) w.WriteFloat(v);
    }
    w.EndChunk();
    // The child is written before this node's chunk is closed, which makes it a child and not a
    // sibling.
    WriteBoneChain(w, n + 1, bones, vertices, frames);
    w.EndChunk();
}

}  // namespace

std::vector<std::uint8_t> GridModel(int vertices, int bones, int frames) {
    B3DWriter w;
    w.BeginChunk("BB3D");
    w.WriteInt(1);
    WriteBrushes(w);
    w.BeginChunk("NODE");
    w.WriteString("body");
    for (float v : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.WriteFloat(v);
    w.BeginChunk("MESH");
    w.WriteInt(0);
    WriteGrid(w, vertices);
    w.EndChunk();
    if (bones > 0) {
        w.BeginChunk("ANIM");
        w.WriteInt(0), w.WriteInt(frames), w.WriteFloat(30);
        w.EndChunk();
    }
    WriteBoneChain(w, 0, bones, vertices, frames);
    w.EndChunk();
    w.EndChunk();
    return w.Bytes();
}

}  // namespace b3d
