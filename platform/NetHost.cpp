/*
 * Shares objects made of numbered slots between peers over ENet: each side changes its own objects
 * and mirrors those of its peers. Update drives it: it clears the state lists, sends local changes
 * as Create, Slots or Close messages, then handles network events, which fill the lists again. A
 * message that does not decode or breaks a rule costs its peer the connection. Hosts without a
 * socket and peers without an ENet record use the same bookkeeping, with the sending skipped.
 */
#include "platform/NetHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "platform/Log.h"

namespace platform {

namespace {

// The state with value 1 uses list 0 and bit 0, so a state of value 0 has no list.
int ListIndex(NetState state) { return static_cast<int>(state) - 1; }

std::uint32_t Bit(NetState state) { return 1u << ListIndex(state); }

// The packets that carry an object's slots in `mask`: the first of `kind`, the rest SLOTS, each within
// the packet limit. A SLOTS message with no slot is not sent.
std::vector<std::vector<std::uint8_t>> EncodeObject(std::uint32_t id, const std::array<NetValue, netSlotCount>& slots,
                                                    NetMessageKind kind, std::uint32_t mask) {
    std::vector<std::vector<std::uint8_t>> packets;
    NetMessage message{kind, id, {}};
    // Running size of the message being filled, counted from 6 for one without slots.
    std::size_t size = 6;
    auto flush = [&] {
        // An empty Create still goes out, because it announces the object.
        if (message.kind == NetMessageKind::Slots && message.slots.empty()) return;
        std::vector<std::uint8_t> bytes;
        if (EncodeNetMessage(message, bytes) == NetFault::None) packets.push_back(std::move(bytes));
        message = NetMessage{NetMessageKind::Slots, id, {}};
        size = 6;
    };
    for (int slot = 0; slot < netSlotCount; ++slot) {
        if (!(mask & (1u << slot)) || slots[slot].type == NetSlotType::None) continue;
        const std::size_t entry = NetSlotEntrySize(slots[slot]);
        // Checked before the entry is added, so an entry that does not fit opens the next packet,
        // which is a Slots message.
        if (size + entry > netMaxPacket) flush();
        message.slots.push_back({slot, slots[slot]});
        size += entry;
    }
    // Sends what the loop left unsent, or the bare Create when no slot was chosen.
    flush();
    return packets;
}

}  // namespace

int InitNetwork() {
    // The static keeps the first result, so a failure is returned again rather than retried, and
    // the cleanup is registered once, only after success.
    static const int result = [] {
        if (enet_initialize() != 0) return -1;
        std::atexit(enet_deinitialize);
        return 0;
    }();
    return result;
}

// NetObject

bool NetObject::Set(int slot, NetValue value) {
    // A refused value leaves the slot and its dirty bit as they were.
    if (!IsLocal() || closed_ || slot < 0 || slot >= netSlotCount || value.text.size() > netMaxText) return false;
    slots_[slot] = std::move(value);
    // Bits gather until the next update, so a slot set twice in between is sent once, with its
    // last value. The mask has 32 bits, which bounds the slot count.
    dirty_ |= 1u << slot;
    return true;
}

bool NetObject::SetInt(int slot, std::int32_t value) { return Set(slot, NetValue::Int(value)); }
bool NetObject::SetFloat(int slot, float value) { return Set(slot, NetValue::Float(value)); }
bool NetObject::SetText(int slot, const std::string& value) {
    if (value.size() > netMaxText) return false;
    return Set(slot, NetValue::Text(value));
}

// The typed getters ask here first, so a bad slot or another type reads as 0 or empty text; values
// are not converted between types.
NetSlotType NetObject::SlotType(int slot) const {
    return slot >= 0 && slot < netSlotCount ? slots_[slot].type : NetSlotType::None;
}

std::int32_t NetObject::GetInt(int slot) const { return SlotType(slot) == NetSlotType::Int ? slots_[slot].i : 0; }
float NetObject::GetFloat(int slot) const { return SlotType(slot) == NetSlotType::Float ? slots_[slot].f : 0.0f; }
std::string NetObject::GetText(int slot) const {
    return SlotType(slot) == NetSlotType::Text ? slots_[slot].text : std::string();
}

// Only marks the object; the next update tells the peers and drops it from the local table.
// Objects of a peer are left alone.
void NetObject::Close() {
    if (IsLocal()) closed_ = true;
}

// NetPeer

std::string NetPeer::Address() const {
    // ENet stores the address in network byte order, so its bytes in memory already stand in
    // dotted order, whatever the machine's endianness.
    const auto* b = reinterpret_cast<const std::uint8_t*>(&host_);
    return std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." +
           std::to_string(b[3]);
}

// NetHost: making and ending

std::unique_ptr<NetHost> NetHost::Listen(const std::string& address, std::uint16_t port, int maxPeers) {
    if (InitNetwork() != 0) return nullptr;
    ENetAddress bind{};
    if (enet_address_set_host_ip(&bind, address.c_str()) != 0) return nullptr;
    bind.port = port;
    // One channel is enough, as all messages use channel 0. The two zeros leave bandwidth
    // unlimited.
    ENetHost* host = enet_host_create(&bind, static_cast<std::size_t>(std::max(1, maxPeers)), 1, 0, 0);
    if (!host) return nullptr;
    std::unique_ptr<NetHost> result(new NetHost());
    result->host_ = host;
    // Needs host_ to be set, so it follows the assignment.
    result->Limit();
    return result;
}

std::unique_ptr<NetHost> NetHost::Client(int maxPeers) {
    if (InitNetwork() != 0) return nullptr;
    ENetHost* host = enet_host_create(nullptr, static_cast<std::size_t>(std::max(1, maxPeers)), 1, 0, 0);
    if (!host) return nullptr;
    std::unique_ptr<NetHost> result(new NetHost());
    result->host_ = host;
    result->Limit();
    return result;
}

// Asks the socket rather than remembering the argument, so a host bound to port 0 reports the port
// the system chose.
std::uint16_t NetHost::Port() const {
    ENetAddress bound{};
    if (!host_ || enet_socket_get_address(host_->socket, &bound) != 0) return 0;
    return bound.port;
}

std::unique_ptr<NetHost> NetHost::Offline() { return std::unique_ptr<NetHost>(new NetHost()); }

void NetHost::Limit() {
    // No peer may make ENet hold more than one packet's worth for it.
    host_->maximumPacketSize = netMaxPacket;
    host_->maximumWaitingData = netMaxPacket;
}

// Shared pointers may keep peers and objects alive after the host, so each peer is cut from its
// ENet record and marked unconnected before enet_host_destroy frees the records.
NetHost::~NetHost() {
    for (const auto& peer : peers_) {
        if (peer->record_) {
            peer->record_->data = nullptr;
            enet_peer_disconnect_now(peer->record_, 0);
        }
        peer->record_ = nullptr;
        peer->connected_ = false;
        // A peer and its objects hold each other; the table lets them go.
        for (auto& [id, object] : peer->objects_) object->closed_ = true;
        peer->objects_.clear();
    }
    if (host_) enet_host_destroy(host_);
}

// True means only that the attempt has started; the peer joins the list when an update handles the
// connect event.
bool NetHost::Connect(const std::string& address, std::uint16_t port) {
    if (!host_) return false;
    ENetAddress to{};
    if (enet_address_set_host_ip(&to, address.c_str()) != 0) return false;
    to.port = port;
    return enet_host_connect(host_, &to, 1, 0) != nullptr;
}

// Nothing is sent yet: the next update announces the object with the slots set by then. Ids rise
// by one, as receivers demand increasing ids.
std::shared_ptr<NetObject> NetHost::CreateObject() {
    auto object = std::make_shared<NetObject>();
    object->id_ = nextId_++;
    local_.push_back(object);
    return object;
}

// The peer has no ENet record, so SendBytes skips it, while Deliver handles its packets like those
// of a real one.
std::shared_ptr<NetPeer> NetHost::AddVirtualPeer(std::uint32_t host, std::uint16_t port) {
    auto peer = std::make_shared<NetPeer>();
    peer->host_ = host;
    peer->port_ = port;
    peer->connected_ = true;
    peers_.push_back(peer);
    return peer;
}

// NetHost: the lists

const std::vector<std::shared_ptr<NetObject>>& NetHost::Objects(NetState state) const {
    // Entries whose mark a later closing took away leave the list here.
    auto& list = lists_[ListIndex(state)];
    std::erase_if(list, [state](const std::shared_ptr<NetObject>& object) { return !(object->listed_ & Bit(state)); });
    return list;
}

void NetHost::List(const std::shared_ptr<NetObject>& object, NetState state) {
    // The mark prevents double entries: three Slots messages for one object in an update give one
    // Modified entry.
    if (object->listed_ & Bit(state)) return;
    object->listed_ |= Bit(state);
    lists_[ListIndex(state)].push_back(object);
}

void NetHost::ReportClosed(const std::shared_ptr<NetObject>& object) {
    object->closed_ = true;
    // Read before the next statement clears the mark.
    const bool createdNow = object->listed_ & Bit(NetState::Created);
    object->listed_ &= ~(Bit(NetState::Created) | Bit(NetState::Modified));
    // Created and closed within one update: the object never shows.
    if (!createdNow) List(object, NetState::Closed);
}

// NetHost: peers

void NetHost::ForgetPeer(NetPeer& peer, bool reportNow) {
    peer.connected_ = false;
    // The record outlives the peer in ENet's table; a pointer left in it would dangle at the next
    // event.
    if (peer.record_) peer.record_->data = nullptr;
    peer.record_ = nullptr;
    for (auto& [id, object] : peer.objects_) {
        if (reportNow) {
            ReportClosed(object);
        } else {
            // Lists filled now would be cleared at the start of the next update, so the closing
            // waits in pendingClosed_ until then.
            object->closed_ = true;
            pendingClosed_.push_back(object);
        }
    }
    peer.objects_.clear();
    // Comes last, because it may release the final owner of the peer.
    std::erase_if(peers_, [&peer](const std::shared_ptr<NetPeer>& p) { return p.get() == &peer; });
}

void NetHost::Refuse(NetPeer& peer, const std::string& reason, bool reportNow) {
    // A peer already forgotten is not reported a second time.
    if (!peer.connected_) return;
    // Keeps the peer alive while ForgetPeer takes it out of the list.
    const auto keep = peer.shared_from_this();
    DebugLog("net: peer " + peer.Address() + ":" + std::to_string(peer.port_) + " disconnected: " + reason);
    // ENet raises no disconnect event on this side for this call, so the clean-up has to follow
    // here.
    if (peer.record_) enet_peer_disconnect_now(peer.record_, 0);
    ForgetPeer(peer, reportNow);
}

void NetHost::ClosePeer(NetPeer& peer, const std::string& reason) { Refuse(peer, reason, false); }

void NetHost::HandleConnect(ENetPeer* record) {
    auto peer = std::make_shared<NetPeer>();
    peer->host_ = record->address.host;
    peer->port_ = record->address.port;
    peer->record_ = record;
    peer->connected_ = true;
    record->data = peer.get();
    peers_.push_back(peer);
    // A late joiner gets every object the others already know.
    for (const auto& object : local_) {
        // Objects not yet announced are left out: SendLocalChanges will send their Create to this
        // peer along with the others.
        if (!object->announced_ || object->closed_) continue;
        for (const auto& bytes : EncodeObject(object->id_, object->slots_, NetMessageKind::Create, ~0u))
            SendBytes(*peer, bytes);
    }
}

void NetHost::HandleDisconnect(ENetPeer* record) {
    // The pointer is null for a connection attempt that failed, which never had a peer.
    if (auto* peer = static_cast<NetPeer*>(record->data)) ForgetPeer(*peer, true);
}

// NetHost: receiving

NetFault NetHost::Apply(NetPeer& peer, NetMessage& message) {
    if (message.kind == NetMessageKind::Create) {
        // Ids must rise strictly: after 7, a Create with 7 or 5 is a fault, so a closed id cannot
        // return.
        if (message.id <= peer.lastId_) return NetFault::IdNotAbove;
        if (peer.objects_.size() >= netMaxObjectsPerPeer) return NetFault::TooManyObjects;
        peer.lastId_ = message.id;
        auto object = std::make_shared<NetObject>();
        object->id_ = message.id;
        object->owner_ = peer.shared_from_this();
        for (auto& entry : message.slots) object->slots_[entry.slot] = std::move(entry.value);
        peer.objects_[message.id] = object;
        // A new object enters both lists, so code that reads only Modified sees its first values
        // too.
        List(object, NetState::Created);
        List(object, NetState::Modified);
        return NetFault::None;
    }
    // Searches only the sender's objects, so one peer cannot change or close those of another.
    auto found = peer.objects_.find(message.id);
    if (found == peer.objects_.end()) return NetFault::NotOwned;
    // A copy of the pointer, because the erase below may drop the table's last reference.
    std::shared_ptr<NetObject> object = found->second;
    if (message.kind == NetMessageKind::Slots) {
        for (auto& entry : message.slots) object->slots_[entry.slot] = std::move(entry.value);
        List(object, NetState::Modified);
    } else {
        peer.objects_.erase(found);
        ReportClosed(object);
    }
    return NetFault::None;
}

void NetHost::Deliver(NetPeer& peer, std::span<const std::uint8_t> packet) {
    if (!peer.connected_) return;
    NetDecoded decoded = DecodeNetMessage(packet);
    NetFault fault = decoded.fault;
    // Apply sees only messages that decoded without a fault; its own fault ends the connection in
    // the same way.
    if (fault == NetFault::None) fault = Apply(peer, decoded.message);
    if (fault != NetFault::None) Refuse(peer, NetFaultText(fault), true);
}

// NetHost: the update

void NetHost::SendBytes(NetPeer& peer, const std::vector<std::uint8_t>& bytes) {
    if (!peer.record_) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once the send succeeds; after a failure it is still ours to destroy.
    if (packet && enet_peer_send(peer.record_, 0, packet) != 0) enet_packet_destroy(packet);
}

void NetHost::Broadcast(const std::vector<std::vector<std::uint8_t>>& packets) {
    for (const auto& bytes : packets) {
        // Counted once per message, however many peers receive it, even none.
        ++stats_.messages;
        stats_.bytes += bytes.size();
        for (const auto& peer : peers_) SendBytes(*peer, bytes);
    }
}

void NetHost::SendLocalChanges() {
    for (const auto& object : local_) {
        if (object->closed_) {
            // No peer has heard of the object, so it leaves without a Close message.
            if (!object->announced_) continue;
            std::vector<std::uint8_t> bytes;
            EncodeNetMessage(NetMessage{NetMessageKind::Close, object->id_, {}}, bytes);
            Broadcast({bytes});
            continue;
        }
        if (object->announced_ && !object->dirty_) continue;
        const NetMessageKind kind = object->announced_ ? NetMessageKind::Slots : NetMessageKind::Create;
        const std::uint32_t mask = object->announced_ ? object->dirty_ : ~0u;
        // A Create has a full mask, but only slots that were set count: dirty bits 0 and 2 add 2.
        stats_.slots += static_cast<std::uint64_t>(std::popcount(object->dirty_ & mask));
        Broadcast(EncodeObject(object->id_, object->slots_, kind, mask));
        object->announced_ = true;
        // Cleared only after the mask has been used for encoding and counting.
        object->dirty_ = 0;
    }
    // Done after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(local_, [](const std::shared_ptr<NetObject>& object) { return object->closed_; });
}

void NetHost::Update() {
    for (auto& list : lists_) {
        // The marks go with the entries; a stale mark would keep List from adding the object
        // again.
        for (const auto& object : list) object->listed_ = 0;
        list.clear();
    }
    // Follows the clearing, so that closings made between updates are visible until the next one.
    for (const auto& object : pendingClosed_) List(object, NetState::Closed);
    pendingClosed_.clear();
    // Runs before events are handled, so a peer connecting in this update gets the announced
    // objects from HandleConnect alone, not twice.
    SendLocalChanges();
    if (!host_) return;
    ENetEvent event;
    // The zero timeout never waits, and the cap bounds the work of one call; remaining events wait
    // for the next update.
    for (int handled = 0; handled < maxEventsPerUpdate && enet_host_service(host_, &event, 0) > 0; ++handled) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: HandleConnect(event.peer); break;
            case ENET_EVENT_TYPE_DISCONNECT: HandleDisconnect(event.peer); break;
            case ENET_EVENT_TYPE_RECEIVE: {
                if (auto* peer = static_cast<NetPeer*>(event.peer->data)) {
                    if (event.channelID != 0 || !(event.packet->flags & ENET_PACKET_FLAG_RELIABLE))
                        Refuse(*peer, NetFaultText(NetFault::Unreliable), true);
                    else
                        Deliver(*peer, {event.packet->data, event.packet->dataLength});
                }
                // The receiver owns the packet. Deliver only borrows its bytes, so it is freed
                // afterwards, also when no peer belongs to the record.
                enet_packet_destroy(event.packet);
                break;
            }
            default: break;
        }
    }
    // Sends at once what the event handlers queued, such as objects for a late joiner, instead of
    // at the next update.
    enet_host_flush(host_);
}

}  // namespace platform
