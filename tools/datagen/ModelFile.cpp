/*
 * Serialises a Model as nested B3D chunks: BB3D holds the optional BRUS and a NODE, which holds a
 * MESH with one VRTS and a TRIS per part. All parts share the one vertex chunk, so WriteVertices
 * and WriteTriangles must walk them in the same order.
 */
#include "tools/datagen/ModelFile.h"

#include "tools/b3d/B3DWriter.h"

namespace datagen {

namespace {

constexpr int fileVersion = 1;
constexpr int vertexNormals = 1, vertexColours = 2;
constexpr int brushBlendAlpha = 1;
constexpr double uvScale = 1.0 / 16.0;

void WriteBrushes(b3d::B3DWriter& w, const std::vector<Brush>& brushes) {
    w.BeginChunk("BRUS");
    w.WriteInt(0);  // no texture slots
    for (const Brush& b : brushes) {
        w.WriteString(b.name);
        for (double c : {b.red, b.green, b.blue, 1.0}) w.WriteFloat(static_cast<float>(c));
        w.WriteFloat(0);  // shininess
        w.WriteInt(brushBlendAlpha);
        w.WriteInt(0);  // fx
    }
    w.EndChunk();
}

void WriteVertices(b3d::B3DWriter& w, const Model& model) {
    w.BeginChunk("VRTS");
    w.WriteInt(vertexNormals | vertexColours);
    w.WriteInt(1);  // one texture coordinate set
    w.WriteInt(2);  // of u and v
    for (const Part& part : model.parts) {
        for (const Vertex& v : part.vertices) {
            for (double c : {v.position.x, v.position.y, v.position.z}) w.WriteFloat(static_cast<float>(c));
            for (double c : {v.normal.x, v.normal.y, v.normal.z}) w.WriteFloat(static_cast<float>(c));
            for (int c = 0; c < 4; ++c) w.WriteFloat(1);
            // The texture coordinates come from the position: x from -8 to 8 maps to 0 to 1, and v
            // is flipped, so y = 8 gives 0.
            w.WriteFloat(static_cast<float>(0.5 + v.position.x * uvScale));
            w.WriteFloat(static_cast<float>(0.5 - v.position.y * uvScale));
        }
    }
    w.EndChunk();
}

void WriteTriangles(b3d::B3DWriter& w, const Model& model) {
    // Part indices start at 0 in each part, so base adds the vertices of the parts before it.
    // After a first part of 100 vertices, corner 3 of the second is written as 103.
    int base = 0;
    for (const Part& part : model.parts) {
        w.BeginChunk("TRIS");
        w.WriteInt(part.brush);
        for (const auto& t : part.triangles)
            for (int corner : t) w.WriteInt(base + corner);
        w.EndChunk();
        base += static_cast<int>(part.vertices.size());
    }
}

}  // namespace

std::vector<uint8_t> WriteModelFile(const Model& model) {
    b3d::B3DWriter w;
    w.BeginChunk("BB3D");
    w.WriteInt(fileVersion);
    // A model without brushes gets no BRUS chunk; its parts then keep brush -1.
    if (!model.brushes.empty()) WriteBrushes(w, model.brushes);
    w.BeginChunk("NODE");
    w.WriteString("");
    for (float c : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.WriteFloat(c);  // position, scale, w x y z
    w.BeginChunk("MESH");
    w.WriteInt(-1);
    WriteVertices(w, model);
    WriteTriangles(w, model);
    // Closes MESH, NODE and BB3D, innermost first, before the bytes are taken.
    w.EndChunk();
    w.EndChunk();
    w.EndChunk();
    return w.Bytes();
}

}  // namespace datagen
