/*
 * Checks TCrc32 against known CRC-32 values and against zlib, for byte banks, streams, text,
 * integers and floats. Results are signed 32-bit, so the unsigned reference values are cast before
 * comparing. The lookup table is a static shared by all instances and filled when the first one is
 * made, while crc_string works without it; the fixture therefore resets the module around every
 * test.
 */
#include "framework/TCrc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/MemoryStream.h"

namespace {

// Characters from 128 up convert modulo 256, so each keeps its byte value even where char is
// signed.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class Crc32 : public ::testing::Test {
  protected:
    // Reset beforehand too, so that a table left by earlier code can't upset the tests that expect
    // it to be empty.
    void SetUp() override { ResetCrc32Module(); }
    void TearDown() override { ResetCrc32Module(); }
};

TEST_F(Crc32, TableIsBuiltByTheFirstInstanceWithThePolynomialsValues) {
    EXPECT_TRUE(TCrc32::crc_table.empty());
    TCrc32 crc;
    ASSERT_EQ(TCrc32::crc_table.size(), 256u);
    EXPECT_EQ(TCrc32::crc_table[0], 0u);
    EXPECT_EQ(TCrc32::crc_table[1], 0x77073096u);
    // Index 128 has only its top bit set: seven shifts bring it down to 1 and the eighth step
    // leaves the reflected polynomial itself.
    EXPECT_EQ(TCrc32::crc_table[128], 0xEDB88320u);
    EXPECT_EQ(TCrc32::crc_table[255], 0x2D02EF8Du);
    // zlib's own table agrees on every entry.
    const z_crc_t* zlibTable = get_crc_table();
    for (int n = 0; n < 256; ++n) EXPECT_EQ(TCrc32::crc_table[n], zlibTable[n]) << n;
    // Calling it again on a filled table answers 0 and leaves the entries as they were.
    EXPECT_EQ(crc.crc_init(), 0);
    EXPECT_EQ(TCrc32::crc_table[1], 0x77073096u);
}

// The published check value, and the empty input, through every byte-sequence variant.
TEST_F(Crc32, CheckValueAndEmptyInputAgreeAcrossBankStreamAndText) {
    struct Row {
        std::string text;
        std::int32_t crc;
    };
    const Row rows[] = {{"123456789", static_cast<std::int32_t>(0xCBF43926u)}, {"", 0}};
    TCrc32 crc;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto bytes = Bytes(row.text);
        EXPECT_EQ(crc.crc_bank(bytes), row.crc);
        platform::MemoryStream stream(bytes);
        EXPECT_EQ(crc.crc_stream(stream), row.crc);
        EXPECT_EQ(TCrc32::crc_string(row.text), row.crc);
    }
    // The same check value as a signed number: 0xCBF43926 is 3421780262, and subtracting 2^32
    // gives -873187034.
    EXPECT_EQ(crc.crc_bank(Bytes("123456789")), -873187034);
}

TEST_F(Crc32, IntegersAndFloatsAreTheirLittleEndianBytes) {
    TCrc32 crc;
    EXPECT_EQ(crc.crc_int(0), static_cast<std::int32_t>(0x2144DF1Cu));
    EXPECT_EQ(crc.crc_float(0.0f), static_cast<std::int32_t>(0x2144DF1Cu));
    // Negative zero equals 0.0f in a comparison but has its sign bit set, so its last byte is 0x80
    // and the result differs.
    EXPECT_EQ(crc.crc_float(-0.0f), static_cast<std::int32_t>(0xCCFC5C3Cu));
    EXPECT_EQ(crc.crc_int(1), static_cast<std::int32_t>(0x99F8B879u));
    EXPECT_EQ(crc.crc_int(1), crc.crc_bank(std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(crc.crc_int(0x04030201), crc.crc_bank(std::vector<std::uint8_t>{1, 2, 3, 4}));
    // 1.5f is 0x3FC00000, lowest byte first.
    EXPECT_EQ(crc.crc_float(1.5f), crc.crc_bank(std::vector<std::uint8_t>{0, 0, 0xC0, 0x3F}));
}

TEST_F(Crc32, AgreesWithZlibOnRandomData) {
    TCrc32 crc;
    // The fixed seed gives the same data on every run, so a failure can be repeated.
    std::mt19937 random(24);
    for (int length : {1, 3, 64, 1000, 65536}) {
        std::vector<std::uint8_t> bytes(length);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        const auto expected = static_cast<std::int32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
        EXPECT_EQ(crc.crc_bank(bytes), expected) << length;
        EXPECT_EQ(TCrc32::crc_string(std::string(bytes.begin(), bytes.end())), expected) << length;
    }
}

TEST_F(Crc32, StreamAlreadyPartlyReadIsCoveredWholeAndLeftAtItsEnd) {
    TCrc32 crc;
    platform::MemoryStream stream(Bytes("123456789"));
    // Moves the position off the start; crc_stream must still cover all nine bytes, or the check
    // value wouldn't come out.
    stream.ReadInt();
    EXPECT_EQ(crc.crc_stream(stream), static_cast<std::int32_t>(0xCBF43926u));
    EXPECT_EQ(stream.Position(), 9);
    EXPECT_TRUE(stream.Eof());
}

TEST_F(Crc32, TextWithHighBytesIsOneBytePerCharacter) {
    std::string text;
    for (int c = 128; c < 256; ++c) text += static_cast<char>(c);
    TCrc32 crc;
    EXPECT_EQ(TCrc32::crc_string(text), crc.crc_bank(Bytes(text)));
    // Dropping the first character has to change the result, which shows that high bytes do count.
    EXPECT_NE(TCrc32::crc_string(text), TCrc32::crc_string(text.substr(1)));
}

TEST_F(Crc32, TextNeedsNoInstanceOrTable) {
    EXPECT_EQ(TCrc32::crc_string("123456789"), static_cast<std::int32_t>(0xCBF43926u));
    // Still empty after the call, so crc_string didn't build the table on the side.
    EXPECT_TRUE(TCrc32::crc_table.empty());
}

}  // namespace
