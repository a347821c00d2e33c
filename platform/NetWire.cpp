/*
 * Turns networked-object messages into packet bytes and back, refusing whatever breaks the format.
 * Encoding checks the whole message and adds up its size before Writer appends the first byte, so
 * a fault leaves no partial packet. Decoding runs the packet once through a Reader, whose
 * truncation flag stays set after a failed read; the header comes first, then ReadBlock and
 * ReadValue for kinds that carry slots. Both directions share CountAllowed, so sender and receiver
 * agree on how many slots each kind may hold. The first fault met ends the work in either
 * direction.
 */
#include "platform/NetWire.h"

#include <bit>
#include <bitset>

namespace platform {

namespace {

constexpr std::size_t headerSize = 1 + 4;

// Appends to a vector it only refers to, so the vector must outlive it. Multi-byte numbers go out
// low byte first whatever the machine's own order: U32 of 7 gives 7, 0, 0, 0. It checks no ranges;
// EncodeNetMessage has done so before the narrowing casts.
class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Bytes(const std::string& s) { out_.insert(out_.end(), s.begin(), s.end()); }

  private:
    std::vector<std::uint8_t>& out_;
};

// Reads within the packet; every read past its end only sets `truncated`.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Truncated() const { return truncated_; }
    std::size_t Left() const { return bytes_.size() - at_; }
    std::uint8_t U8() {
        if (!Take(1)) return 0;
        return bytes_[at_ - 1];
    }
    std::uint16_t U16() {
        if (!Take(2)) return 0;
        return static_cast<std::uint16_t>(bytes_[at_ - 2] | bytes_[at_ - 1] << 8);
    }
    // Gives 0 when fewer than four bytes are left, which looks the same as a real 0, so callers
    // must ask Truncated() before they trust the value.
    std::uint32_t U32() {
        if (!Take(4)) return 0;
        // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 128 or
        // more would be shifted into the sign bit.
        const std::uint8_t* p = &bytes_[at_ - 4];
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
    std::string Bytes(std::size_t size) {
        if (!Take(size)) return {};
        return std::string(reinterpret_cast<const char*>(&bytes_[at_ - size]), size);
    }

  private:
    // Advances past `size` bytes if they are all there; the readers then look back from at_. After
    // one failure every later call fails too, even for a size that would fit, so a caller can do
    // several reads and check once. Comparing with Left() instead of adding to at_ first keeps a
    // large size from wrapping around.
    bool Take(std::size_t size) {
        if (truncated_ || size > Left()) {
            truncated_ = true;
            return false;
        }
        at_ += size;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool truncated_ = false;
};

bool KnownKind(std::uint8_t kind) { return kind >= 1 && kind <= 3; }

// The slot count a block of this kind may hold.
bool CountAllowed(NetMessageKind kind, std::size_t count) {
    if (kind == NetMessageKind::Create) return count <= netSlotCount;
    if (kind == NetMessageKind::Slots) return count >= 1 && count <= netSlotCount;
    return count == 0;
}

// Reads the value that follows a slot's type byte. The type may be any byte cast to the enum, so
// the default case refuses None and every number above Text before any value byte is read. A text
// needs no length check beyond the packet's end, since its u16 length cannot exceed netMaxText.
NetFault ReadValue(Reader& in, NetSlotType type, NetValue& value) {
    value.type = type;
    switch (type) {
        case NetSlotType::Int: value.i = static_cast<std::int32_t>(in.U32()); break;
        case NetSlotType::Float: value.f = std::bit_cast<float>(in.U32()); break;
        case NetSlotType::Text: value.text = in.Bytes(in.U16()); break;
        default: return NetFault::UnknownType;
    }
    return in.Truncated() ? NetFault::Truncated : NetFault::None;
}

// Reads the count and that many slots into the message. On a fault the message keeps what was read
// so far; DecodeNetMessage throws that away.
NetFault ReadBlock(Reader& in, NetMessage& message) {
    const std::uint8_t count = in.U8();
    if (in.Truncated()) return NetFault::Truncated;
    // Checked before the resize, so a count byte of 255 never allocates more than netSlotCount
    // entries.
    if (!CountAllowed(message.kind, count)) return NetFault::CountOutOfRange;
    std::bitset<netSlotCount> seen;
    message.slots.resize(count);
    for (NetSlotEntry& entry : message.slots) {
        const std::uint8_t slot = in.U8();
        const std::uint8_t type = in.U8();
        if (in.Truncated()) return NetFault::Truncated;
        // Must come before `seen` is indexed, because bitset's operator[] does no range check and
        // the byte can be as high as 255.
        if (slot >= netSlotCount) return NetFault::UnknownSlot;
        if (seen[slot]) return NetFault::SlotTwice;
        seen[slot] = true;
        entry.slot = slot;
        if (NetFault fault = ReadValue(in, static_cast<NetSlotType>(type), entry.value); fault != NetFault::None)
            return fault;
    }
    return NetFault::None;
}

}  // namespace

// The switch has no default; a value outside the enum falls through to the last return, so the
// result is never null. The strings are literals that the caller must not free. The last four
// faults come from neither the encoder nor the decoder, since they concern the peer or its channel
// rather than the packet's bytes.
const char* NetFaultText(NetFault fault) {
    switch (fault) {
        case NetFault::None: return "no fault";
        case NetFault::PacketTooLarge: return "packet over 1 MiB";
        case NetFault::Truncated: return "truncated message";
        case NetFault::TrailingBytes: return "trailing bytes after the message";
        case NetFault::UnknownKind: return "unknown message kind";
        case NetFault::ZeroId: return "object id 0";
        case NetFault::CountOutOfRange: return "slot count out of range";
        case NetFault::UnknownSlot: return "unknown slot number";
        case NetFault::SlotTwice: return "slot given twice in one block";
        case NetFault::UnknownType: return "unknown slot type";
        case NetFault::TextTooLong: return "text over 65535 bytes";
        case NetFault::IdNotAbove: return "object id not above the peer's last";
        case NetFault::NotOwned: return "object not owned by the peer";
        case NetFault::TooManyObjects: return "more than 4096 live objects";
        case NetFault::Unreliable: return "packet not on the reliable channel 0";
    }
    return "unknown fault";
}

NetValue NetValue::Int(std::int32_t value) {
    NetValue v;
    v.type = NetSlotType::Int;
    v.i = value;
    return v;
}

NetValue NetValue::Float(float value) {
    NetValue v;
    v.type = NetSlotType::Float;
    v.f = value;
    return v;
}

NetValue NetValue::Text(std::string value) {
    NetValue v;
    v.type = NetSlotType::Text;
    v.text = std::move(value);
    return v;
}

bool NetValue::operator==(const NetValue& other) const {
    if (type != other.type) return false;
    switch (type) {
        case NetSlotType::Int: return i == other.i;
        // Comparing bits makes equality mean "would be the same on the wire", as the encoder sends
        // these same bits.
        case NetSlotType::Float: return std::bit_cast<std::uint32_t>(f) == std::bit_cast<std::uint32_t>(other.f);
        case NetSlotType::Text: return text == other.text;
        default: return true;
    }
}

// Two bytes for number and type, then the value: an int or float takes 6 in all, the text "abc"
// takes 2 + 2 + 3 = 7. It must match what EncodeNetMessage writes, which relies on it for the
// packet limit. A None value also counts as 6, but the encoder refuses it before asking.
std::size_t NetSlotEntrySize(const NetValue& value) {
    return 2 + (value.type == NetSlotType::Text ? 2 + value.text.size() : 4);
}

// Works in two passes over the slots: the first checks and measures, the second writes and can no
// longer fail. Setting slot 3 of object 7 to the int 5 gives the 12 bytes 2, 7 0 0 0, 1, 3, 1, 5 0
// 0 0: header 5, count 1, entry 6.
NetFault EncodeNetMessage(const NetMessage& message, std::vector<std::uint8_t>& out) {
    out.clear();
    if (!CountAllowed(message.kind, message.slots.size())) return NetFault::CountOutOfRange;
    // A Close has no count byte at all, so its packet is the 5-byte header alone; a Create with no
    // slots still carries a count of 0 and takes 6.
    std::size_t size = headerSize + (message.kind == NetMessageKind::Close ? 0 : 1);
    std::bitset<netSlotCount> seen;
    for (const NetSlotEntry& entry : message.slots) {
        if (entry.slot < 0 || entry.slot >= netSlotCount) return NetFault::UnknownSlot;
        if (seen[entry.slot]) return NetFault::SlotTwice;
        seen[entry.slot] = true;
        const NetSlotType type = entry.value.type;
        if (type != NetSlotType::Int && type != NetSlotType::Float && type != NetSlotType::Text)
            return NetFault::UnknownType;
        if (entry.value.text.size() > netMaxText) return NetFault::TextTooLong;
        size += NetSlotEntrySize(entry.value);
    }
    // Needed although each text is within its own limit: 32 texts of 65,535 bytes would come to 6
    // + 32 * 65,539 = 2,097,254 bytes, about twice what a packet may hold.
    if (size > netMaxPacket) return NetFault::PacketTooLarge;
    out.reserve(size);
    Writer w(out);
    w.U8(static_cast<std::uint8_t>(message.kind));
    w.U32(message.id);
    if (message.kind == NetMessageKind::Close) return NetFault::None;
    w.U8(static_cast<std::uint8_t>(message.slots.size()));
    for (const NetSlotEntry& entry : message.slots) {
        w.U8(static_cast<std::uint8_t>(entry.slot));
        w.U8(static_cast<std::uint8_t>(entry.value.type));
        switch (entry.value.type) {
            case NetSlotType::Int: w.U32(static_cast<std::uint32_t>(entry.value.i)); break;
            case NetSlotType::Float: w.U32(std::bit_cast<std::uint32_t>(entry.value.f)); break;
            // Only Text can arrive here, as the first pass refused every other type; its length
            // was checked there too, so the cast to 16 bits loses nothing.
            default:
                w.U16(static_cast<std::uint16_t>(entry.value.text.size()));
                w.Bytes(entry.value.text);
                break;
        }
    }
    return NetFault::None;
}

NetDecoded DecodeNetMessage(std::span<const std::uint8_t> packet) {
    NetDecoded result;
    // Replaces the message with an empty one before returning, so slots read ahead of a fault
    // never reach the caller.
    auto fail = [&result](NetFault fault) {
        result.fault = fault;
        result.message = NetMessage();
        return result;
    };
    if (packet.size() > netMaxPacket) return fail(NetFault::PacketTooLarge);
    Reader in(packet);
    const std::uint8_t kind = in.U8();
    if (in.Truncated()) return fail(NetFault::Truncated);
    if (!KnownKind(kind)) return fail(NetFault::UnknownKind);
    result.message.kind = static_cast<NetMessageKind>(kind);
    result.message.id = in.U32();
    if (in.Truncated()) return fail(NetFault::Truncated);
    // Ids start at 1, so 0 can name no object, whatever the kind.
    if (result.message.id == 0) return fail(NetFault::ZeroId);
    if (result.message.kind != NetMessageKind::Close) {
        if (NetFault fault = ReadBlock(in, result.message); fault != NetFault::None) return fail(fault);
    }
    // The message must fill the packet exactly. This also catches a Close that carries a block,
    // since none is read for that kind.
    if (in.Left() != 0) return fail(NetFault::TrailingBytes);
    return result;
}

}  // namespace platform
