#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The messages that carry networked objects between hosts, and the one decoder that checks every incoming
// packet whole before anything of it is applied.
//
// One message per packet, little-endian, on ENet's reliable channel 0:
//
//     CREATE  u8 1, u32 object id, block of 0-32 slots  (the slots set so far)
//     SLOTS   u8 2, u32 object id, block of 1-32 slots
//     CLOSE   u8 3, u32 object id
//
//     block   u8 count, then per slot: u8 number 0-31, u8 type, value
//     value   type 1 int: i32; type 2 float: the f32 bits as u32; type 3 text: u16 length, then the bytes
//
// Object ids are per sender, from 1, rising, never reused. A packet is at most 1 MiB. A host sends only
// its own objects; a newly connected peer is sent every live local object.
namespace platform {

enum class NetSlotType : std::uint8_t { None = 0, Int = 1, Float = 2, Text = 3 };

enum class NetMessageKind : std::uint8_t { Create = 1, Slots = 2, Close = 3 };

constexpr int netSlotCount = 32;
constexpr std::size_t netMaxText = 65535;
constexpr std::size_t netMaxPacket = 1u << 20;
// The most live objects one peer may own.
constexpr std::size_t netMaxObjectsPerPeer = 4096;

// Why a packet, or the peer that sent it, was refused.
enum class NetFault {
    None,
    PacketTooLarge,
    Truncated,
    TrailingBytes,
    UnknownKind,
    ZeroId,
    CountOutOfRange,
    UnknownSlot,
    SlotTwice,
    UnknownType,
    TextTooLong,
    IdNotAbove,
    NotOwned,
    TooManyObjects,
    Unreliable,
};

// The reason in words, for the debug line that names a refused peer.
const char* NetFaultText(NetFault fault);

// One slot's value; only the member of its type is meaningful.
struct NetValue {
    NetSlotType type = NetSlotType::None;
    std::int32_t i = 0;
    float f = 0.0f;
    std::string text;

    static NetValue Int(std::int32_t value);
    static NetValue Float(float value);
    static NetValue Text(std::string value);
    // Same type and same bits (a float's bit pattern, so -0.0 differs from 0.0 and NaN equals itself).
    bool operator==(const NetValue& other) const;
};

struct NetSlotEntry {
    int slot = 0;
    NetValue value;
};

struct NetMessage {
    NetMessageKind kind = NetMessageKind::Close;
    std::uint32_t id = 0;
    std::vector<NetSlotEntry> slots;
};

// The bytes of one message on the wire, in `out` (replaced). Gives the fault that keeps it from being sent
// (a slot or count out of range, a slot twice, a text over 65,535 bytes, a packet over 1 MiB): then `out`
// is left empty.
NetFault EncodeNetMessage(const NetMessage& message, std::vector<std::uint8_t>& out);

// The bytes one slot entry takes in a block.
std::size_t NetSlotEntrySize(const NetValue& value);

struct NetDecoded {
    NetFault fault = NetFault::None;
    NetMessage message;
};

// Checks a whole packet and gives its message, or the first fault found (the message is then empty).
NetDecoded DecodeNetMessage(std::span<const std::uint8_t> packet);

}  // namespace platform
