/*
 * Parses a B3D file by recursive descent with a single read position. Container chunks hand their
 * remaining bytes to Children, which checks each child's tag and size before Chunk reads its
 * fields. Reads are bounded by the end of the enclosing chunk, so a field cannot borrow bytes from
 * the next one. A broken rule throws with the current byte position, and the entry function turns
 * that into false and an error text.
 */
#include "tests/tools/B3DWalker.h"

#include <cstring>
#include <stdexcept>

namespace toolstest {

namespace {

// Tags that no entry may begin with. ANIM, BONE and KEYS are here for that check alone; Chunk has
// no branch for them.
const char* const knownTags[] = {"TEXS", "BRUS", "NODE", "ANIM", "MESH", "VRTS", "TRIS", "BONE", "KEYS"};

// Keeps references to the bytes and the result, so both must outlive it.
class Walker {
public:
    Walker(const std::vector<uint8_t>& bytes, B3DContent& content) : bytes_(bytes), out_(content) {}

    void File() {
        if (Tag(0) != "BB3D") Fail("no BB3D header");
        const size_t end = ChunkEnd(0);
        // The size leaves out the 8 bytes of tag and size: a 47-byte file must say 39.
        if (end != bytes_.size()) Fail("header size does not cover the file");
        pos_ = 8;
        out_.version = Int(end);
        Children(end, {"BRUS", "TEXS", "NODE"});
    }

private:
    [[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why + " at byte " + std::to_string(pos_)); }

    std::string Tag(size_t at) const {
        // Too few bytes left gives an empty string, which matches no tag, so callers need no
        // length check of their own.
        if (at + 4 > bytes_.size()) return {};
        return std::string(reinterpret_cast<const char*>(&bytes_[at]), 4);
    }
    bool IsTag(size_t at) const {
        const std::string tag = Tag(at);
        for (const char* known : knownTags)
            if (tag == known) return true;
        return false;
    }
    // Reads little-endian whatever the host's byte order: 01 02 00 00 is 513. Building it unsigned
    // keeps the top byte's shift out of the sign bit.
    int32_t Int(size_t end) {
        if (pos_ + 4 > end) Fail("field runs past its chunk");
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(v);
    }
    float Float(size_t end) {
        const int32_t bits = Int(end);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    // The closing zero must lie inside the chunk; it is consumed but not returned.
    std::string String(size_t end) {
        std::string s;
        while (true) {
            if (pos_ >= end) Fail("text runs past its chunk");
            const char c = static_cast<char>(bytes_[pos_++]);
            if (c == 0) return s;
            s += c;
        }
    }
    // The end of the chunk whose frame starts at `at`, checked against the file.
    size_t ChunkEnd(size_t at) {
        // Reading the size moves pos_, so after this call it stands at the chunk's data, 8 bytes
        // past `at`.
        pos_ = at + 4;
        const int32_t size = Int(bytes_.size());
        if (size < 0 || at + 8 + static_cast<size_t>(size) > bytes_.size()) Fail("chunk size past the end of the file");
        return at + 8 + static_cast<size_t>(size);
    }
    // An entry begins here: the engine's reader would end the chunk if these bytes spelled a tag.
    void EntryStart() {
        // Only the first four bytes count, so a brush named "BRUSHED" fails here because it starts
        // with BRUS.
        if (IsTag(pos_)) Fail("an entry begins with a chunk tag");
    }

    // Reads chunks until `end`; `allowed` names the tags this parent may hold, in whatever order
    // and number.
    void Children(size_t end, std::initializer_list<const char*> allowed) {
        while (pos_ < end) {
            const size_t at = pos_;
            const std::string tag = Tag(at);
            bool ok = false;
            for (const char* a : allowed) ok = ok || tag == a;
            if (!ok) Fail("unexpected chunk '" + tag + "'");
            const size_t chunkEnd = ChunkEnd(at);
            if (chunkEnd > end) Fail("chunk '" + tag + "' runs past its parent");
            pos_ = at + 8;
            Chunk(tag, chunkEnd);
            // A tag added to an allowed list needs a branch in Chunk as well: without one pos_
            // stays at the data's start and a chunk with content fails here.
            if (pos_ != chunkEnd) Fail("chunk '" + tag + "' has bytes its entries do not use");
        }
    }

    void Chunk(const std::string& tag, size_t end) {
        if (tag == "TEXS") {
            ++out_.textureChunks;
            // Textures are counted but not read; jumping to the end satisfies the check in
            // Children.
            pos_ = end;
        } else if (tag == "BRUS") {
            // The chunk states once how many texture numbers each brush carries; they are read
            // below to keep the position right, then dropped.
            const int textures = Int(end);
            while (pos_ < end) {
                EntryStart();
                B3DBrush b;
                b.name = String(end);
                b.red = Float(end), b.green = Float(end), b.blue = Float(end), b.alpha = Float(end);
                b.shine = Float(end);
                b.blend = Int(end), b.fx = Int(end);
                for (int i = 0; i < textures; ++i) Int(end);
                out_.brushes.push_back(b);
            }
        } else if (tag == "NODE") {
            ++out_.nodes;
            // Nested nodes overwrite the name and transform, so the last node visited remains:
            // parent "a" with child "b" leaves "b". The node count covers both.
            out_.nodeName = String(end);
            for (float& f : out_.nodeTransform) f = Float(end);
            Children(end, {"MESH", "NODE"});
        } else if (tag == "MESH") {
            ++out_.meshes;
            out_.meshBrush = Int(end);
            Children(end, {"VRTS", "TRIS"});
        } else if (tag == "VRTS") {
            Vertices(end);
        } else if (tag == "TRIS") {
            if (out_.vertexChunks == 0) Fail("triangles before vertices");
            B3DTriangles t;
            t.brush = Int(end);
            // The triangle count is not stored; entries of three integers, 12 bytes each, run to
            // the chunk's end.
            while (pos_ < end) {
                EntryStart();
                std::array<int, 3> c;
                for (int& i : c) i = Int(end);
                t.corners.push_back(c);
            }
            out_.triangleChunks.push_back(t);
        }
    }

    void Vertices(size_t end) {
        ++out_.vertexChunks;
        out_.vertexFlags = Int(end);
        out_.setCount = Int(end);
        out_.setSize = Int(end);
        if (out_.setCount < 0 || out_.setSize < 0 || out_.setCount * out_.setSize > 64) Fail("bad texture sets");
        while (pos_ < end) {
            EntryStart();
            B3DVertex v;
            for (float& f : v.position) f = Float(end);
            // Bit 1 adds a normal and bit 2 a colour; without them the fields stay zero. With
            // flags 3 and one set of two coordinates a vertex takes 12 + 12 + 16 + 8 = 48 bytes.
            if (out_.vertexFlags & 1)
                for (float& f : v.normal) f = Float(end);
            if (out_.vertexFlags & 2)
                for (float& f : v.colour) f = Float(end);
            for (int i = 0; i < out_.setCount * out_.setSize; ++i) v.uv.push_back(Float(end));
            out_.vertices.push_back(v);
        }
    }

    const std::vector<uint8_t>& bytes_;
    B3DContent& out_;
    size_t pos_ = 0;
};

}  // namespace

bool WalkB3D(const std::vector<uint8_t>& bytes, B3DContent& content, std::string& error) {
    // Clears an earlier result, since the walk adds to counts and lists. After a failure the
    // content holds what was read up to that point.
    content = {};
    try {
        Walker(bytes, content).File();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace toolstest
