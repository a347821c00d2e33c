/*
 * Checks the network message codec from both sides. Packets built byte by byte go into the
 * decoder, which must either return the expected fields or refuse with one exact fault. Messages
 * then go through the encoder and back through the decoder, and must return unchanged. A last
 * table feeds the encoder messages that it must refuse. Since the hand-built packets don't use the
 * encoder, a layout mistake made alike on both sides still shows up.
 */
#include "platform/NetWire.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::NetFault;
using platform::NetMessage;
using platform::NetMessageKind;
using platform::NetValue;
using Bytes = std::vector<std::uint8_t>;

// A packet written by hand, byte by byte, so the decoder is checked against the documented layout.
struct Packet {
    Bytes bytes;
    Packet& U8(int v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Low byte first: 0x0102 is stored as 02 01. U32 builds on this, so its low half comes first
    // too.
    Packet& U16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    Packet& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    // A 16-bit byte count and then the raw bytes, with no terminator. The count is cut to 16 bits,
    // so a string here must not exceed 65535 bytes.
    Packet& Text(const std::string& s) {
        U16(static_cast<int>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
};

// The five bytes that open each message: the kind, then the object id.
Packet Head(int kind, std::uint32_t id) { return Packet().U8(kind).U32(id); }

// One packet and the single fault it must give; the name labels the failure output.
struct BadCase {
    const char* name;
    Bytes packet;
    NetFault fault;
};

std::vector<BadCase> BadCases() {
    // A valid message with one text slot, then zero-filled to one byte over the limit. The
    // expected fault is PacketTooLarge and not TrailingBytes, so the size has to be checked before
    // the contents.
    Bytes huge = Head(2, 1).U8(1).U8(3).U8(3).Text("x").bytes;
    huge.resize(platform::netMaxPacket + 1);
    Packet thirtyThree = Head(1, 1).U8(33);
    // The modulo keeps every slot number within 0 to 31, but the 33rd entry repeats slot 0. The
    // count must therefore be refused before the duplicate is noticed.
    for (int slot = 0; slot < 33; ++slot) thirtyThree.U8(slot % 32).U8(1).U32(0);
    return {
        {"empty packet", {}, NetFault::Truncated},
        {"kind only", Packet().U8(1).bytes, NetFault::Truncated},
        {"id cut short", Packet().U8(3).U8(1).U8(0).bytes, NetFault::Truncated},
        {"unknown kind 0", Head(0, 1).bytes, NetFault::UnknownKind},
        {"unknown kind 4", Head(4, 1).U8(0).bytes, NetFault::UnknownKind},
        {"object id 0", Head(3, 0).bytes, NetFault::ZeroId},
        {"create without a block", Head(1, 1).bytes, NetFault::Truncated},
        {"create with 33 slots", thirtyThree.bytes, NetFault::CountOutOfRange},
        {"slots with none", Head(2, 1).U8(0).bytes, NetFault::CountOutOfRange},
        {"slot 32", Head(2, 1).U8(1).U8(32).U8(1).U32(5).bytes, NetFault::UnknownSlot},
        {"slot 255", Head(1, 1).U8(1).U8(255).U8(1).U32(5).bytes, NetFault::UnknownSlot},
        {"slot twice", Head(2, 1).U8(2).U8(4).U8(1).U32(5).U8(4).U8(2).U32(0).bytes, NetFault::SlotTwice},
        {"type 0", Head(2, 1).U8(1).U8(1).U8(0).U32(5).bytes, NetFault::UnknownType},
        {"type 4", Head(2, 1).U8(1).U8(1).U8(4).U32(5).bytes, NetFault::UnknownType},
        {"int cut short", Head(2, 1).U8(1).U8(1).U8(1).U16(5).bytes, NetFault::Truncated},
        {"fewer slots than counted", Head(2, 1).U8(2).U8(1).U8(1).U32(5).bytes, NetFault::Truncated},
        {"text longer than the packet", Head(2, 1).U8(1).U8(1).U8(3).U16(10).U8('a').bytes, NetFault::Truncated},
        {"text length cut short", Head(2, 1).U8(1).U8(1).U8(3).U8(1).bytes, NetFault::Truncated},
        {"trailing byte after close", Head(3, 1).U8(0).bytes, NetFault::TrailingBytes},
        {"trailing byte after slots", Head(2, 1).U8(1).U8(1).U8(1).U32(5).U8(0).bytes, NetFault::TrailingBytes},
        {"packet over 1 MiB", huge, NetFault::PacketTooLarge},
    };
}

TEST(NetWireDecoder, RefusesEachBadPacketWithItsReason) {
    for (const BadCase& row : BadCases()) {
        SCOPED_TRACE(row.name);
        const auto decoded = platform::DecodeNetMessage(row.packet);
        EXPECT_EQ(decoded.fault, row.fault) << platform::NetFaultText(decoded.fault);
        // A refused packet must not leave half a message behind. In "slot twice" the first entry
        // is well formed, yet it may not be returned.
        EXPECT_TRUE(decoded.message.slots.empty());
    }
}

TEST(NetWireDecoder, ReadsTheDocumentedLayout) {
    // The slots come in the order 0, 31, 2, and the checks below expect that order back, not a
    // sorted one. The bits 0xFFFFFFFE are -2 as a signed integer, and 0x3FC00000 is 1.5 as a
    // float.
    const Bytes packet = Head(1, 0x01020304).U8(3).U8(0).U8(3).Text("TShip").U8(31).U8(1).U32(0xFFFFFFFE)
                             .U8(2).U8(2).U32(0x3FC00000).bytes;
    const auto decoded = platform::DecodeNetMessage(packet);
    ASSERT_EQ(decoded.fault, NetFault::None);
    EXPECT_EQ(decoded.message.kind, NetMessageKind::Create);
    EXPECT_EQ(decoded.message.id, 0x01020304u);
    ASSERT_EQ(decoded.message.slots.size(), 3u);
    EXPECT_EQ(decoded.message.slots[0].value, NetValue::Text("TShip"));
    EXPECT_EQ(decoded.message.slots[1].slot, 31);
    EXPECT_EQ(decoded.message.slots[1].value, NetValue::Int(-2));
    EXPECT_EQ(decoded.message.slots[2].value, NetValue::Float(1.5f));
    // A Create message may carry zero slots, whereas the same count in a Slots message is
    // CountOutOfRange.
    EXPECT_EQ(platform::DecodeNetMessage(Head(1, 7).U8(0).bytes).fault, NetFault::None);
}

// Builds a float from its exact bits, which allows negative zero and particular NaN patterns that
// a literal can't spell portably.
NetValue FloatBits(std::uint32_t bits) { return NetValue::Float(std::bit_cast<float>(bits)); }

TEST(NetWireRoundTrip, EachKindComesBackBitForBit) {
    // Holds every byte value, zero included, so a text cut at its first zero byte would fail the
    // comparison.
    std::string allBytes;
    for (int c = 0; c < 256; ++c) allBytes += static_cast<char>(c);
    const std::vector<NetMessage> messages = {
        {NetMessageKind::Create, 1, {}},
        {NetMessageKind::Create, 0xFFFFFFFF, {{0, NetValue::Text("TShip")}, {5, NetValue::Int(-7)}}},
        {NetMessageKind::Slots, 2,
         {{1, FloatBits(0x80000000)}, {2, FloatBits(0x7FC00001)}, {3, FloatBits(0x7F800001)},
          {4, NetValue::Int(std::numeric_limits<std::int32_t>::min())}, {31, NetValue::Text(allBytes)}}},
        {NetMessageKind::Slots, 3, {{7, NetValue::Text(std::string(platform::netMaxText, 'z'))}}},
        {NetMessageKind::Slots, 4, {{9, NetValue::Text("")}}},
        {NetMessageKind::Close, 5, {}},
    };
    for (const NetMessage& message : messages) {
        // The ids differ from row to row, so the id alone tells which message failed.
        SCOPED_TRACE(message.id);
        Bytes bytes;
        ASSERT_EQ(platform::EncodeNetMessage(message, bytes), NetFault::None);
        const auto decoded = platform::DecodeNetMessage(bytes);
        ASSERT_EQ(decoded.fault, NetFault::None);
        EXPECT_EQ(decoded.message.kind, message.kind);
        EXPECT_EQ(decoded.message.id, message.id);
        ASSERT_EQ(decoded.message.slots.size(), message.slots.size());
        for (std::size_t n = 0; n < message.slots.size(); ++n) {
            EXPECT_EQ(decoded.message.slots[n].slot, message.slots[n].slot);
            // Some values are NaN, which never equals itself as a float. This passes only if
            // NetValue compares the stored bits.
            EXPECT_TRUE(decoded.message.slots[n].value == message.slots[n].value) << n;
        }
    }
}

TEST(NetWireEncoder, RefusesWhatCannotBeSent) {
    struct Row {
        const char* name;
        NetMessage message;
        NetFault fault;
    };
    std::vector<platform::NetSlotEntry> bigTexts;
    // By the layout above, each entry takes 1 + 1 + 2 + 65535 = 65539 bytes, so 17 of them make
    // 1114163, above the 1048576 of 1 MiB. Each text still fits its 16-bit length and the slots
    // are distinct, which leaves the total size as the only fault.
    for (int slot = 0; slot < 17; ++slot) bigTexts.push_back({slot, NetValue::Text(std::string(65535, 'a'))});
    const Row rows[] = {
        {"text over 65535", {NetMessageKind::Slots, 1, {{1, NetValue::Text(std::string(65536, 'a'))}}},
         NetFault::TextTooLong},
        {"slot 32", {NetMessageKind::Slots, 1, {{32, NetValue::Int(1)}}}, NetFault::UnknownSlot},
        {"slot twice", {NetMessageKind::Slots, 1, {{3, NetValue::Int(1)}, {3, NetValue::Int(2)}}},
         NetFault::SlotTwice},
        {"unset value", {NetMessageKind::Slots, 1, {{3, NetValue()}}}, NetFault::UnknownType},
        {"slots with none", {NetMessageKind::Slots, 1, {}}, NetFault::CountOutOfRange},
        {"over 1 MiB", {NetMessageKind::Create, 1, bigTexts}, NetFault::PacketTooLarge},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts with old content, so the check for an empty vector proves that a refusal clears
        // the output and doesn't merely leave it untouched.
        Bytes bytes{1, 2, 3};
        EXPECT_EQ(platform::EncodeNetMessage(row.message, bytes), row.fault);
        EXPECT_TRUE(bytes.empty());
    }
}

}  // namespace
