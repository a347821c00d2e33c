#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class TBone;
class TBrush;
class TEntity;
class TMesh;
class TSurface;
class TTexture;

// The state of one B3D read over the file's bytes, from just past the 12-byte header to the end. Used
// by TModel::LoadAnimB3D only.
class B3DReader {
  public:
    enum class Tag { None, TEXS, BRUS, NODE, ANIM, MESH, VRTS, TRIS, BONE, KEYS };

    // Reads the file's bytes where they lie; they must outlive the reader.
    B3DReader(const std::uint8_t* data, std::size_t size, TEntity* parent);
    // Reads every chunk; the first entity made, or none.
    TEntity* Read();

    // The tag that the four bytes at `at` spell, or None (also when fewer than four are left).
    static Tag TagAt(const std::uint8_t* at, std::size_t left);

  private:
    static constexpr int levelCount = 100;

    // The most recent "VRTS" chunk, left where it lies in the file: a surface decodes the vertices its
    // triangles use straight into its arrays. Vertices without normals or colours take the working
    // values the chunk began with, and so do texture components a set does not hold.
    struct VertexSet {
        int flags = 0;
        int count = 0;
        std::size_t first = 0;   // file position of vertex 0
        std::size_t stride = 0;  // bytes per vertex
        // Where each value lies in a vertex's bytes (-1: the fixed value below): the normal, the
        // colour, and u and v of texture sets 0 and 1.
        std::ptrdiff_t normalAt = -1, colourAt = -1;
        std::ptrdiff_t uvAt[4] = {-1, -1, -1, -1};
        float normal[3] = {}, colour[4] = {}, uv[4] = {};
        // Where the components of the last set read lie, and how many of them the working u, v, w take.
        std::ptrdiff_t lastSetAt = 0;
        int lastSetTaken = 0;
    };

    // The four bytes at `at` as a little-endian number.
    static std::uint32_t LittleEndian(const std::uint8_t* at) {
        return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
               std::uint32_t{at[3]} << 24;
    }
    static float LittleEndianFloat(const std::uint8_t* at) {
        const std::uint32_t bits = LittleEndian(at);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Reading; past the end every read gives zeros.
    std::int32_t Int();
    float Float();
    std::string String();
    bool AtEnd() const { return pos_ >= size_; }
    std::size_t Left() const { return size_ - pos_; }
    // Most entries are no tag and fail on the high bits alone (every tag byte is 0x41..0x5A).
    Tag PeekTag() const {
        if (Left() < 4) return Tag::None;
        const std::uint8_t* at = data_ + pos_;
        if (((at[0] | at[1] | at[2] | at[3]) & 0xA0) != 0 || ((at[0] & at[1] & at[2] & at[3]) & 0x40) == 0)
            return Tag::None;
        return TagAt(at, Left());
    }
    // True while the next bytes are one more entry of the current chunk.
    bool MoreEntries() const { return !AtEnd() && PeekTag() == Tag::None; }
    // Moves to an absolute position, kept between here and the end.
    void SkipTo(std::int64_t position);
    // Passes over a chunk whose fields failed a check: by its size when that fits, else the main
    // loop's byte-by-byte search for the next tag does it.
    void SkipChunk();

    // Chunk frame and the node tree.
    bool EnterNode();
    void SkipNode();

    void ReadTextures();
    void ReadBrushes();
    void ReadNode();
    void ReadMesh();
    void ReadVertices();
    void ReadTriangles();
    void ReadAnimation();
    void ReadBone();
    void ReadKeys();

    TMesh* PlaceMesh();
    // Attaches a new entity as the node's and the call's root rules say.
    void Attach(TEntity* ent, bool mayJoinCallerParent);
    void FinishBone();
    void OfferWeight(int vertex, float weight);
    // Where a vertex of a chunk with these sets holds each value, and the fixed values of those it lacks.
    void LayOut(VertexSet& set, int sets, int setSize) const;
    // The bytes of vertex i of the vertex set (0 <= i < count); one cut short by the end of the file
    // comes padded with zeros in `padded`, as the missing fields read 0.
    const std::uint8_t* VertexBytes(int i, std::vector<std::uint8_t>& padded) const;
    void StartSurface();
    // Gives the current surface the vertices its triangles use, renumbered from 0.
    void FinishSurface();
    std::shared_ptr<TBrush> BrushById(int id) const;

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 12;
    TEntity* callerParent_;

    Tag tag_ = Tag::None, previousTag_ = Tag::None;
    std::int32_t chunkSize_ = 0;
    bool skipped_ = false;  // the current chunk was passed over already

    int level_ = -1;
    std::array<std::int64_t, levelCount> levelEnd_{};
    std::array<TEntity*, levelCount> levelEntity_{};
    TEntity* parent_ = nullptr;
    TEntity* root_ = nullptr;

    std::vector<std::shared_ptr<TTexture>> textures_;
    std::vector<std::shared_ptr<TBrush>> brushes_;

    // The last node's values.
    std::string nodeName_;
    float nodeP_[3] = {}, nodeS_[3] = {}, nodeQ_[4] = {}, nodeR_[3] = {};

    TMesh* mesh_ = nullptr;
    int meshBrush_ = -1;
    VertexSet vertices_;
    TSurface* surface_ = nullptr;  // its `tris` hold the triangles read so far, not yet renumbered
    int trisBrush_ = 0;

    TBone* bone_ = nullptr;     // made by the last "BONE" chunk and not finished yet
    std::int64_t boneEnd_ = 0;  // where the data of the bone's node ends
    int boneCount_ = 0;
    int animFrames_ = 0;

    // Work the file may make us do, bounded by what it holds.
    std::size_t verticesRead_ = 0, verticesKept_ = 0, keyFramesMade_ = 0;

    float colour_[4] = {}, normal_[3] = {}, uvw_[3] = {};
};
