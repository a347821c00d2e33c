/*
 * Checks how streams store numbers, strings and lines, and how they behave at their ends. A table
 * of binary cases runs against both the memory stream and real files, so the two must produce the
 * same bytes. Each case writes a value, compares the raw bytes with a hand-made list, then reads
 * the value back through a fresh stream. The remaining tests use memory streams for reading past
 * the end, seeking, overwriting and splitting text into lines.
 */
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "platform/FileStream.h"
#include "platform/MemoryStream.h"
#include "tests/support/TempAppFolder.h"

namespace {

using platform::Stream;
using Bytes = std::vector<std::uint8_t>;

// One value with the code to write it and the code to check it. Comparing the stored bytes as well
// as the value catches a wrong byte order that writing and reading share, which a plain round trip
// would hide.
struct BinaryCase {
    const char* name;
    std::function<void(Stream&)> write;
    Bytes bytes;  // what the write puts in the file, worked out by hand
    // Has to consume exactly what write produced, as the tests expect the end of the stream
    // afterwards.
    std::function<void(Stream&)> expectRead;
};

std::vector<BinaryCase> BinaryCases() {
    using std::string_literals::operator""s;
    // Low bytes come first: 1.5f has the bits 0x3FC00000 and is stored as 00 00 C0 3F. Shorts read
    // back unsigned, so 0xBEEF is not turned negative. Minus zero is checked by its sign bit
    // because it compares equal to zero, and NaN by its bits because it equals nothing, itself
    // included. The string needs the s suffix, since a plain literal would end at its first zero
    // byte.
    return {
        {"byte 0", [](Stream& s) { s.WriteByte(0); }, {0}, [](Stream& s) { EXPECT_EQ(s.ReadByte(), 0); }},
        {"byte 255",
         [](Stream& s) { s.WriteByte(255); },
         {255},
         [](Stream& s) { EXPECT_EQ(s.ReadByte(), 255); }},
        {"short",
         [](Stream& s) { s.WriteShort(0xBEEF); },
         {0xEF, 0xBE},
         [](Stream& s) { EXPECT_EQ(s.ReadShort(), 0xBEEF); }},
        {"short 65535",
         [](Stream& s) { s.WriteShort(65535); },
         {0xFF, 0xFF},
         [](Stream& s) { EXPECT_EQ(s.ReadShort(), 65535); }},
        {"int",
         [](Stream& s) { s.WriteInt(0x12345678); },
         {0x78, 0x56, 0x34, 0x12},
         [](Stream& s) { EXPECT_EQ(s.ReadInt(), 0x12345678); }},
        {"int -2",
         [](Stream& s) { s.WriteInt(-2); },
         {0xFE, 0xFF, 0xFF, 0xFF},
         [](Stream& s) { EXPECT_EQ(s.ReadInt(), -2); }},
        {"int smallest",
         [](Stream& s) { s.WriteInt(INT32_MIN); },
         {0, 0, 0, 0x80},
         [](Stream& s) { EXPECT_EQ(s.ReadInt(), INT32_MIN); }},
        {"long",
         [](Stream& s) { s.WriteLong(0x0102030405060708); },
         {8, 7, 6, 5, 4, 3, 2, 1},
         [](Stream& s) { EXPECT_EQ(s.ReadLong(), 0x0102030405060708); }},
        {"long -1", [](Stream& s) { s.WriteLong(-1); }, Bytes(8, 0xFF),
         [](Stream& s) { EXPECT_EQ(s.ReadLong(), -1); }},
        {"float 1.5",
         [](Stream& s) { s.WriteFloat(1.5f); },
         {0, 0, 0xC0, 0x3F},
         [](Stream& s) { EXPECT_EQ(s.ReadFloat(), 1.5f); }},
        {"float -1",
         [](Stream& s) { s.WriteFloat(-1.0f); },
         {0, 0, 0x80, 0xBF},
         [](Stream& s) { EXPECT_EQ(s.ReadFloat(), -1.0f); }},
        {"float -0",
         [](Stream& s) { s.WriteFloat(-0.0f); },
         {0, 0, 0, 0x80},
         [](Stream& s) { EXPECT_TRUE(std::signbit(s.ReadFloat())); }},
        {"float infinity",
         [](Stream& s) { s.WriteFloat(std::numeric_limits<float>::infinity()); },
         {0, 0, 0x80, 0x7F},
         [](Stream& s) { EXPECT_EQ(s.ReadFloat(), std::numeric_limits<float>::infinity()); }},
        {"float NaN",
         [](Stream& s) { s.WriteFloat(std::bit_cast<float>(0x7FC00001u)); },
         {1, 0, 0xC0, 0x7F},
         [](Stream& s) { EXPECT_EQ(std::bit_cast<std::uint32_t>(s.ReadFloat()), 0x7FC00001u); }},
        {"float smallest subnormal",
         [](Stream& s) { s.WriteFloat(std::numeric_limits<float>::denorm_min()); },
         {1, 0, 0, 0},
         [](Stream& s) { EXPECT_EQ(s.ReadFloat(), std::numeric_limits<float>::denorm_min()); }},
        {"string with zero bytes",
         [](Stream& s) { s.WriteString("a\0b\xFF"s); },
         {'a', 0, 'b', 0xFF},
         [](Stream& s) { EXPECT_EQ(s.ReadString(4), "a\0b\xFF"s); }},
    };
}

TEST(Stream, EveryBinaryTypeRoundTripsLittleEndianInMemory) {
    for (const BinaryCase& c : BinaryCases()) {
        SCOPED_TRACE(c.name);
        platform::MemoryStream writer;
        c.write(writer);
        EXPECT_EQ(writer.Bytes(), c.bytes);
        EXPECT_EQ(writer.Position(), static_cast<std::int64_t>(c.bytes.size()));
        // A second stream starts at position 0, so the writer does not have to be rewound.
        platform::MemoryStream reader(writer.Bytes());
        c.expectRead(reader);
        EXPECT_TRUE(reader.Eof());
    }
}

TEST(Stream, EveryBinaryTypeRoundTripsLittleEndianInAFile) {
    testsupport::TempAppFolder folder;
    // All cases reuse one file name, so opening for writing must empty the file. Otherwise the 4
    // bytes of float 1.5 would be followed by the tail of the 8 from long -1.
    for (const BinaryCase& c : BinaryCases()) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope drops the writer before the file is read, so that all it wrote has
            // reached the file.
            auto writer = platform::OpenFile("types.bin", platform::FileMode::Write);
            ASSERT_NE(writer, nullptr);
            c.write(*writer);
        }
        // Reading with the standard library keeps the byte check independent of the stream classes
        // under test.
        std::ifstream file("types.bin", std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), c.bytes);
        auto reader = platform::OpenFile("types.bin");
        ASSERT_NE(reader, nullptr);
        c.expectRead(*reader);
        EXPECT_TRUE(reader->Eof());
    }
}

TEST(Stream, ReadsPastTheEndStopThereAndYieldZeros) {
    platform::MemoryStream stream({0x01, 0x02, 0x03});
    // Three of four bytes exist; the missing one is the highest and counts as zero, giving
    // 0x00030201. The position stops at 3 and does not move on to 4.
    EXPECT_EQ(stream.ReadInt(), 0x00030201);
    EXPECT_EQ(stream.Position(), 3);
    EXPECT_TRUE(stream.Eof());
    EXPECT_EQ(stream.ReadByte(), 0);
    EXPECT_EQ(stream.ReadShort(), 0);
    EXPECT_EQ(stream.ReadInt(), 0);
    EXPECT_EQ(stream.ReadLong(), 0);
    EXPECT_EQ(stream.ReadFloat(), 0.0f);
    // A string read past the end still has the length asked for, filled up with zero bytes.
    EXPECT_EQ(stream.ReadString(3), std::string(3, '\0'));
    EXPECT_EQ(stream.Position(), 3);
    // From position 1 two real bytes remain, so the read mixes data and filling. The expected
    // string is given its length because it holds zero bytes.
    stream.Seek(1);
    EXPECT_EQ(stream.ReadString(4), std::string("\x02\x03\0\0", 4));
}

TEST(Stream, ReadStringOfNoLengthReadsNothing) {
    platform::MemoryStream stream({'a', 'b'});
    EXPECT_EQ(stream.ReadString(0), "");
    // A negative length counts as zero and leaves the position alone.
    EXPECT_EQ(stream.ReadString(-5), "");
    EXPECT_EQ(stream.Position(), 0);
}

TEST(Stream, SeekStaysWithinTheStream) {
    platform::MemoryStream stream({1, 2, 3, 4});
    EXPECT_EQ(stream.Seek(2), 2);
    EXPECT_FALSE(stream.Eof());
    EXPECT_EQ(stream.ReadByte(), 3);
    // The target is clamped to 0 and the size, and the return value is the position reached, not
    // the one asked for.
    EXPECT_EQ(stream.Seek(-5), 0);
    EXPECT_EQ(stream.Seek(100), 4);
    EXPECT_TRUE(stream.Eof());
    EXPECT_EQ(stream.Size(), 4);
}

TEST(Stream, WritingInsideOverwritesAndPastTheEndGrows) {
    platform::MemoryStream stream({1, 2, 3});
    stream.Seek(1);
    // The two bytes replace those at 1 and 2 and leave the position at the end, so the next write
    // makes the stream longer.
    stream.WriteShort(0x0909);
    EXPECT_EQ(stream.Bytes(), (Bytes{1, 9, 9}));
    stream.WriteByte(4);
    EXPECT_EQ(stream.Bytes(), (Bytes{1, 9, 9, 4}));
    EXPECT_EQ(stream.Size(), 4);
}

// The input is a std::string so that it can carry zero bytes, which a character pointer could not.
struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(Stream, LinesEndAtLineFeedZeroByteOrTheEndAndDropEveryCarriageReturn) {
    using std::string_literals::operator""s;
    // A line end closes a line and does not open another, so "one\ntwo\n" gives two lines, not
    // three. In "one\n\0two" the zero byte directly after the line feed closes an empty line of
    // its own. Carriage returns vanish wherever they stand: "\ra\rb\r\r\n" reads as "ab".
    const LineCase cases[] = {
        {"line feeds", "one\ntwo\n", {"one", "two"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"last line without LF", "one\ntwo", {"one", "two"}},
        {"zero byte", "one\0two"s, {"one", "two"}},
        {"zero byte after LF", "one\n\0two"s, {"one", "", "two"}},
        {"CR anywhere", "\ra\rb\r\r\nc\rd", {"ab", "cd"}},
        {"lone CR is no line end", "a\rb", {"ab"}},
        {"empty lines", "\n\n", {"", ""}},
        {"nothing", "", {}},
        {"high bytes", "\xFF\x80\n", {"\xFF\x80"}},
    };
    for (const LineCase& c : cases) {
        platform::MemoryStream stream(Bytes(c.bytes.begin(), c.bytes.end()));
        // The end is tested before each read, so empty input gives no lines at all. The loop
        // finishes because ReadLine also consumes the character that ends a line, even when the
        // line is empty.
        std::vector<std::string> lines;
        while (!stream.Eof()) lines.push_back(stream.ReadLine());
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(Stream, ReadLineAtTheEndGivesAnEmptyLine) {
    platform::MemoryStream stream;
    // Reading with nothing left is allowed and gives the same result as an empty line, so callers
    // tell the two apart with Eof beforehand.
    EXPECT_EQ(stream.ReadLine(), "");
    EXPECT_TRUE(stream.Eof());
}

TEST(Stream, WriteLineEndsWithCrLfAndWriteStringAddsNothing) {
    platform::MemoryStream stream;
    stream.WriteLine("[video]");
    // No line end follows this text. The empty WriteLine after it supplies the CR LF, so the two
    // calls together form one line, and the byte 0xE9 passes through unchanged.
    stream.WriteString("a=\xE9");
    stream.WriteLine("");
    const std::string expected = "[video]\r\na=\xE9\r\n";
    EXPECT_EQ(stream.Bytes(), Bytes(expected.begin(), expected.end()));
}

}  // namespace
