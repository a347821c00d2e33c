#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace b3d {

// Builds a B3D file in memory. Chunks nest on a stack: BeginChunk writes the tag and a size
// placeholder, EndChunk patches the size with the bytes written since. The file header is the
// outermost chunk ("BB3D" with the version as its first int), so a whole file reads:
//
//     B3DWriter w;
//     w.BeginChunk("BB3D"); w.WriteInt(1);
//       w.BeginChunk("NODE"); ... w.EndChunk();
//     w.EndChunk();
//
// Numbers are little-endian; texts end with a zero byte.
class B3DWriter {
public:
    // Opens a chunk with a four-character tag.
    void BeginChunk(const char tag[4]);
    // Closes the innermost open chunk and writes its data size into its frame.
    void EndChunk();

    void WriteInt(int32_t value);
    void WriteFloat(float value);
    void WriteString(const std::string& text);
    void WriteBytes(const void* data, size_t count);

    // Number of chunks still open.
    size_t OpenChunks() const { return open_.size(); }
    // The bytes written so far. NOTE: sizes of open chunks are still placeholders.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // Writes the bytes to a file; false when it cannot be written or a chunk is still open.
    bool Save(const std::string& path) const;

private:
    std::vector<uint8_t> bytes_;
    std::vector<size_t> open_;  // offset of each open chunk's size field
};

}  // namespace b3d
