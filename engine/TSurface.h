#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class TBrush;

// The vertex and triangle store of a mesh, drawn as one batch with one material.
//
// The interface speaks the engine's form (left-handed, z forward, colours 0..255); the arrays hold
// OpenGL's form, so that they are handed to OpenGL unchanged: z of positions and normals negated,
// the corners of a triangle given as (a, b, c) stored as c, b, a, colours 0..1.
//
// NOTE: vertex, triangle and corner numbers outside the surface read 0 and write nothing. A triangle
// may name a vertex that does not exist yet; such a surface is neither uploaded (`TrianglesValid`) nor
// drawn (`Drawable`).
class TSurface {
  public:
    // Dirty bits of `reset_vbo`, one per buffer group; -1 marks every group.
    static constexpr int dirtyPositions = 1;
    static constexpr int dirtyTexCoords = 2;  // both texture sets
    static constexpr int dirtyNormals = 4;
    static constexpr int dirtyColors = 8;
    static constexpr int dirtyTriangles = 16;
    static constexpr int dirtyAll = -1;

    // Buffer names in `vbo_id`, in this order.
    enum VboSlot {
        vboPositions,
        vboTexCoords0,
        vboTexCoords1,
        vboNormals,
        vboColors,
        vboTriangles,
        vboCount
    };

    std::vector<std::uint16_t> tris;      // three per triangle, reversed
    std::vector<float> vert_coords;       // x, y, -z
    std::vector<float> vert_tex_coords0;  // u, v
    std::vector<float> vert_tex_coords1;  // u, v
    std::vector<float> vert_norm;         // nx, ny, -nz
    std::vector<float> vert_col;          // r, g, b, a, each 0..1
    // Up to four bones and weights per vertex; sized by the model reader, read by skinning.
    std::vector<int> vert_bone1_no, vert_bone2_no, vert_bone3_no, vert_bone4_no;
    std::vector<float> vert_weight1, vert_weight2, vert_weight3, vert_weight4;
    // What every camera pass reads of every surface, kept together, so that the pass reads few cache lines.
    int no_verts = 0;
    int no_tris = 0;
    std::shared_ptr<TBrush> brush;  // the surface's own material
    int vbo_enabled = 0;            // drawn from buffer objects; fixed when the surface is made
    std::array<unsigned int, vboCount> vbo_id = {};
    std::uint32_t vbo_context = 0;  // generation of the context that made `vbo_id`
    int reset_vbo = dirtyAll;
    int alpha_enable = 0;  // drawn with blending; set by the mesh's transparency test

    int vert_array_size = 1;  // capacity of the vertex arrays, in vertices
    int tri_array_size = 1;   // capacity of the triangle array, in triangles
    int vmin = 1000000;       // vertex range of the triangles while a model file is read
    int vmax = 0;

    TSurface();
    ~TSurface();
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    // Sort key: 1 when this surface is blended and the other not, -1 the reverse, else 0.
    int Compare(const TSurface* other) const;
    // A new surface with the same counts, arrays (spare capacity included) and a copy of the brush;
    // buffers of its own on its first upload.
    std::shared_ptr<TSurface> Copy() const;
    // Copies the brush's values and textures (all but the frame) into this surface's own brush.
    int PaintSurface(const std::shared_ptr<TBrush>& b);
    int ClearSurface(int clearVerts, int clearTris);

    // Appends a vertex, white and opaque, with (u, v) as texture set 0; w is not stored. Returns its number.
    int AddVertex(float x, float y, float z, float u, float v, float w);
    // Appends a triangle whose front face is the side from which a, b, c run clockwise; each
    // number keeps its low 16 bits. Returns the new triangle count.
    int AddTriangle(int a, int b, int c);
    // Makes room for `count` more vertices (triangles) as that many AddVertex (AddTriangle) calls
    // would, with the same capacity and array lengths, and returns the number of the first one.
    // NOTE: the new entries are not written (they may hold zeros or what the arrays held before):
    // the caller writes every entry of every new vertex or triangle.
    int GrowVertices(int count);
    int GrowTriangles(int count);
    int CountVertices() const { return no_verts; }
    int CountTriangles() const { return no_tris; }

    int VertexCoords(int vertex, float x, float y, float z);
    // Red, green and blue 0..255, alpha 0..1.
    int VertexColor(int vertex, float r, float g, float b, float a);
    int VertexNormal(int vertex, float nx, float ny, float nz);
    // Set 0 or 1; w is never stored. Another set stores nothing but still marks the coordinates.
    int VertexTexCoords(int vertex, float u, float v, float w, int set);

    float VertexX(int vertex) const;
    float VertexY(int vertex) const;
    float VertexZ(int vertex) const;
    float VertexRed(int vertex) const;
    float VertexGreen(int vertex) const;
    float VertexBlue(int vertex) const;
    float VertexAlpha(int vertex) const;
    float VertexNX(int vertex) const;
    float VertexNY(int vertex) const;
    float VertexNZ(int vertex) const;
    float VertexU(int vertex, int set) const;
    float VertexV(int vertex, int set) const;
    float VertexW(int, int) const { return 0.0f; }
    // The vertex at corner 0..2, in the order given to AddTriangle.
    int TriangleVertex(int triangle, int corner) const;
    // Nothing: a mesh smooths the normals of its surfaces.
    int UpdateNormals() { return 0; }
    // Face normal (P1 - P0) x (P2 - P1) in interface form, not normalised.
    float TriangleNX(int triangle) const;
    float TriangleNY(int triangle) const;
    float TriangleNZ(int triangle) const;

    // Whether the triangle array covers its count and every corner names an existing vertex.
    bool TrianglesValid() const;
    // Whether, besides, every vertex array covers the vertex count.
    bool Drawable() const;

    // Uploads the buffer groups named by `reset_vbo` (making the six buffers first) and clears the
    // bits; a vertex array shorter than the count is sent padded with zeros. Needs the OpenGL context;
    // a surface whose triangles are not `TrianglesValid` is left as it is.
    int UpdateVBO();
    // Deletes the buffers while the context that made them lives; afterwards the names are 0.
    int FreeVBO();

    // Removes one triangle, keeping the others' order and winding.
    static int RemoveTri(TSurface* surface, int triangle);
    // Removes the vertices no triangle uses, renumbering the rest densely in their order.
    static int RemoveVerts(TSurface* surface);

  private:
    void GrowVertexArrays();
    std::array<float, 3> FaceNormal(int triangle) const;
    // Writes one vertex's group when the vertex exists and the array holds it.
    bool Store(std::vector<float>& array, int vertex, std::initializer_list<float> values);
    // Entry k of one vertex's group of `size`, 0 when either does not exist.
    float Read(const std::vector<float>& array, int vertex, int size, int k) const;
};
