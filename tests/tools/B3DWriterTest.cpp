/*
 * Checks the chunk writer against byte offsets worked out by hand, reading integers back with a
 * decoder of its own rather than the writer's code.
 */
#include "tools/b3d/B3DWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace toolstest {
namespace {

int32_t IntAt(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

TEST(B3DWriter, BackPatchesTheSizeOfEveryNestedChunk) {
    b3d::B3DWriter w;
    w.BeginChunk("BB3D");
    w.WriteInt(1);
    w.BeginChunk("NODE");
    w.WriteString("ab");  // 3 bytes
    w.BeginChunk("MESH");
    w.WriteInt(-1);
    w.EndChunk();
    // Written after MESH closes, so it must count towards NODE's size but not MESH's.
    w.WriteFloat(1.5f);
    w.EndChunk();
    EXPECT_EQ(w.OpenChunks(), 1u);
    w.EndChunk();
    EXPECT_EQ(w.OpenChunks(), 0u);

    const auto& b = w.Bytes();
    // In order: BB3D frame 8, version 4, NODE frame 8, text 3, MESH frame 8, integer 4, float 4,
    // together 39 bytes.
    ASSERT_EQ(b.size(), 8u + 4 + 8 + 3 + 8 + 4 + 4);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "BB3D");
    EXPECT_EQ(IntAt(b, 4), static_cast<int32_t>(b.size() - 8));
    EXPECT_EQ(IntAt(b, 8), 1);
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "NODE");
    // NODE's data starts at byte 20 and runs to 39, so its size is 19, with MESH's 8-byte frame
    // included.
    EXPECT_EQ(IntAt(b, 16), 3 + 8 + 4 + 4);
    EXPECT_EQ(std::string(b.begin() + 20, b.begin() + 22), "ab");
    EXPECT_EQ(b[22], 0);
    EXPECT_EQ(std::string(b.begin() + 23, b.begin() + 27), "MESH");
    EXPECT_EQ(IntAt(b, 27), 4);
    EXPECT_EQ(IntAt(b, 31), -1);
    float f;
    const int32_t bits = IntAt(b, 35);
    std::memcpy(&f, &bits, 4);
    EXPECT_EQ(f, 1.5f);
}

TEST(B3DWriter, RefusesToSaveWhileAChunkIsOpen) {
    b3d::B3DWriter w;
    w.BeginChunk("BB3D");
    EXPECT_FALSE(w.Save("/tmp/pugnaro_unused.b3d"));
}

}  // namespace
}  // namespace toolstest
