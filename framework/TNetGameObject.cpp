/*
 * Mirrors registered fields of game objects between peers through numbered slots of network
 * objects. Slot 0 carries the class name and the later slots carry the fields. A local object
 * enters through Init, and syncLocalObjects sends the fields whose checksum changed;
 * syncRemoteObjects drops closed objects, makes an object for each new remote one and copies its
 * slots into fields. Both kinds are found through _ngoMap, and local ones are also listed in
 * _ngoLocalObjs. InitNexumModule must have registered the base class before remote objects can be
 * made.
 */
#include "framework/TNetGameObject.h"

#include <enet/enet.h>

#include <cassert>
#include <vector>

#include "platform/Log.h"

// Keyed by raw pointer: the mapped object holds its network object, so the address stays valid as
// long as the entry. The entry also keeps the game object alive.
std::map<const platform::NetObject*, std::shared_ptr<TNetGameObject>> TNetGameObject::_ngoMap;
std::list<std::shared_ptr<TNetGameObject>> TNetGameObject::_ngoLocalObjs;
std::shared_ptr<TCrc32> TNetGameObject::_ngaCrc32;

namespace {

using platform::FieldInfo;
using platform::FieldType;
using platform::NetSlotType;

// Fields take part unless they opt out: a field of a supported type is left out only by the tag
// value "0".
bool Replicable(const FieldInfo& field) {
    static const std::string key = "NEXUM";
    return field.Type() != FieldType::Other && field.Meta(key) != "0";
}

NetSlotType SlotTypeOf(FieldType type) {
    switch (type) {
        case FieldType::Int: return NetSlotType::Int;
        case FieldType::Float: return NetSlotType::Float;
        case FieldType::Text: return NetSlotType::Text;
        default: return NetSlotType::None;
    }
}

// A class's replicable fields in field order; the n-th goes to slot n, up to slot 31.
std::vector<const FieldInfo*> SlotFields(const platform::ClassInfo& cls) {
    // Slots are given by position, not by name, so both peers must register a class's fields in
    // the same order; a field inserted in the middle shifts all those after it. Fields past the
    // last slot are left out without a message.
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo* field : cls.Fields()) {
        if (!Replicable(*field)) continue;
        fields.push_back(field);
        if (fields.size() == platform::netSlotCount - TNetGameObject::NGO_RESERVED_FIELDS) break;
    }
    return fields;
}

// While syncLocalObjects runs, each class's slot fields are worked out once. (Only for the length of
// one call: a class registered again gets new fields.)
struct SlotFieldCache {
    bool active = false;
    std::map<const platform::ClassInfo*, std::vector<const FieldInfo*>> byClass;
} slotFieldCache;

// Calls `visit(field, slot)` for each replicable field, slot 1 upward, until it gives false.
template <class Visit>
void ForEachSlotField(const platform::ClassInfo& cls, Visit visit) {
    std::vector<const FieldInfo*> own;
    const std::vector<const FieldInfo*>* fields = &own;
    if (slotFieldCache.active) {
        // Worked out only when the class is first met. The pointer taken below stays valid, since
        // a map does not move its entries when others are added.
        auto [it, added] = slotFieldCache.byClass.try_emplace(&cls);
        if (added) it->second = SlotFields(cls);
        fields = &it->second;
    } else {
        own = SlotFields(cls);
    }
    int slot = TNetGameObject::NGO_RESERVED_FIELDS;
    for (const FieldInfo* field : *fields) {
        if (!visit(*field, slot++)) return;
    }
}

const platform::ClassInfo* NetGameObjectClass() { return platform::ClassOfType(typeid(TNetGameObject)); }

// The reason a peer may not have an object of the class named in slot 0 made; empty when it may.
std::string RefusedClass(const platform::NetObject& object, const platform::ClassInfo*& cls) {
    // The name comes from the peer, so it must lead to a registered class that descends from
    // TNetGameObject and can be created. `cls` may be set even when a reason is returned; callers
    // go by the reason.
    cls = nullptr;
    if (object.SlotType(0) != NetSlotType::Text) return "no class name in slot 0";
    const std::string name = object.GetText(0);
    cls = platform::FindClass(name);
    const platform::ClassInfo* family = NetGameObjectClass();
    if (!cls) return "unknown class \"" + name + "\"";
    if (!family || !cls->Extends(*family)) return "class \"" + name + "\" is not a replicated class";
    if (!cls->CanCreate()) return "class \"" + name + "\" cannot be created";
    return {};
}

void CreateRemote(platform::NetHost& host, const std::shared_ptr<platform::NetObject>& object,
                  const TNetGameObject::CreationCallback& callback) {
    // A refusal earlier in the same batch may have closed this object, and one already mapped must
    // not get a second game object.
    if (object->IsClosed() || TNetGameObject::_ngoMap.count(object.get())) return;
    const platform::ClassInfo* cls = nullptr;
    std::string refused = RefusedClass(*object, cls);
    std::shared_ptr<TNetGameObject> created;
    if (refused.empty()) {
        created = std::dynamic_pointer_cast<TNetGameObject>(cls->Create());
        if (!created) refused = "class \"" + cls->Name() + "\" is not a replicated class";
    }
    if (!refused.empty()) {
        host.ClosePeer(*object->Owner(), refused);
        return;
    }
    // Mapped before the callback, so the callback can find it. The fields still hold their
    // defaults then, as the slots are applied later in syncRemoteObjects.
    created->_internalInit(object);
    if (callback) callback(created);
}

// Writes a remote object's fields from its slots; a slot of the wrong type closes the peer and ends it.
void ApplySlots(platform::NetHost& host, const platform::NetObject& object, TNetGameObject& target) {
    const platform::ClassInfo* cls = platform::ClassOf(target);
    if (!cls) return;
    ForEachSlotField(*cls, [&](const FieldInfo& field, int slot) {
        const NetSlotType type = object.SlotType(slot);
        // An empty slot leaves the field as it is and the walk goes on.
        if (type == NetSlotType::None) return true;
        // Checked before the typed read below. Fields written from earlier slots keep their new
        // values when the walk ends here.
        if (type != SlotTypeOf(field.Type())) {
            host.ClosePeer(*object.Owner(), "slot " + std::to_string(slot) + " does not match field " + field.Name());
            return false;
        }
        switch (type) {
            case NetSlotType::Int: field.SetInt(target, object.GetInt(slot)); break;
            case NetSlotType::Float: field.SetFloat(target, object.GetFloat(slot)); break;
            default: field.SetText(target, object.GetText(slot)); break;
        }
        return true;
    });
}

}  // namespace

// The common last step of Init and CreateRemote. It binds the two objects and maps them; only a
// local one also writes its class name, from which the other side makes its copy, and joins the
// list that syncLocalObjects walks.
int TNetGameObject::_internalInit(std::shared_ptr<platform::NetObject> object) {
    const std::shared_ptr<TNetGameObject> self = weak_from_this().lock();
    assert(self && "a replicated object is made with std::make_shared");
    if (!self || !object) return 0;
    _gnetObject = std::move(object);
    _ngoMap[_gnetObject.get()] = self;
    if (_gnetObject->IsLocal()) {
        const platform::ClassInfo* cls = _typeID ? _typeID : platform::ClassOf(*this);
        _gnetObject->SetText(0, cls ? cls->Name() : std::string());
        _ngoLocalObjs.push_front(self);
    }
    return 0;
}

int TNetGameObject::deleteLocal() {
    // The map and the list may hold the last references to this object, and erasing them would
    // destroy it in the middle of this method.
    const std::shared_ptr<TNetGameObject> keep = weak_from_this().lock();
    // Set even for an object that was never bound, and tested by _updateLocalObjectFields, so that
    // an object deleted during a sync is not sent.
    deleted = 1;
    if (!_gnetObject) return 0;
    _ngoMap.erase(_gnetObject.get());
    _ngoLocalObjs.remove_if([this](const std::shared_ptr<TNetGameObject>& o) { return o.get() == this; });
    _gnetObject->Close();
    return 0;
}

int TNetGameObject::Init(platform::NetHost& host, std::int32_t automaticFlag) {
    // An object is bound once. _gnetObject is kept after deleteLocal, so a deleted object cannot
    // be started again either.
    if (_gnetObject) return 0;
    _host = &host;
    automatic = automaticFlag;
    // Kept for the sync: _updateLocalObjectFields sends nothing without it.
    _typeID = platform::ClassOf(*this);
    return _internalInit(host.CreateObject());
}

// The order matters: closed objects leave the map first, and new ones enter it before the modified
// ones are looked up, so an object created and modified in the same update gets its fields at
// once.
int TNetGameObject::syncRemoteObjects(platform::NetHost& host, const CreationCallback& callback) {
    for (const auto& object : host.Objects(platform::NetState::Closed)) {
        auto found = _ngoMap.find(object.get());
        if (found == _ngoMap.end()) continue;
        // Others may still hold the object after its entry goes; the flag tells them that the
        // remote side has ended.
        found->second->deleted = 1;
        _ngoMap.erase(found);
    }
    // Copies: closing a peer on the way drops its entries from the host's lists.
    const auto created = host.Objects(platform::NetState::Created);
    for (const auto& object : created) CreateRemote(host, object, callback);
    const auto modified = host.Objects(platform::NetState::Modified);
    for (const auto& object : modified) {
        auto found = _ngoMap.find(object.get());
        // Not in the map when its class was refused above.
        if (found == _ngoMap.end() || object->IsClosed()) continue;
        // A reference of its own, so the target outlives a change to the map while its fields are
        // written.
        const std::shared_ptr<TNetGameObject> target = found->second;
        ApplySlots(host, *object, *target);
    }
    return 0;
}

int TNetGameObject::syncLocalObjects() {
    // A copy, so that an object may delete itself (or another) while the list is walked.
    const std::vector<std::shared_ptr<TNetGameObject>> objects(_ngoLocalObjs.begin(), _ngoLocalObjs.end());
    slotFieldCache.active = true;
    // An object deleted by an earlier one in this loop is still in the copy, but its `deleted`
    // flag makes the call return.
    for (const auto& object : objects) object->_updateLocalObjectFields();
    slotFieldCache.active = false;
    slotFieldCache.byClass.clear();
    return 0;
}

int TNetGameObject::_updateLocalObjectFields() {
    // An automatic object is compared on every sync, any other only after `modified` has been set.
    if (!automatic && !modified) return 0;
    if (deleted || !_gnetObject || !_typeID) return 0;
    if (!_ngaCrc32) _ngaCrc32 = std::make_shared<TCrc32>();
    ForEachSlotField(*_typeID, [this](const FieldInfo& field, int slot) {
        // Slot 1 uses entry 0, as slot 0 holds the class name and has no checksum here.
        std::int32_t& sent = _crcFields[slot - 1];
        switch (field.Type()) {
            case FieldType::Int: {
                const std::int32_t value = field.GetInt(*this);
                const std::int32_t crc = _ngaCrc32->crc_int(value);
                // The checksum is kept only when the slot took the value, so a refused write is
                // tried again the next time the fields are compared.
                if (crc != sent && _gnetObject->SetInt(slot, value)) sent = crc;
                break;
            }
            case FieldType::Float: {
                const float value = field.GetFloat(*this);
                const std::int32_t crc = _ngaCrc32->crc_float(value);
                if (crc != sent && _gnetObject->SetFloat(slot, value)) sent = crc;
                break;
            }
            default: {
                const std::string value = field.GetText(*this);
                // The leading letter goes into the checksum only; the text is sent without it.
                const std::int32_t crc = TCrc32::crc_string("q" + value);
                if (crc == sent) break;
                if (_gnetObject->SetText(slot, value))
                    sent = crc;
                else
                    platform::DebugLog("net: text field " + field.Name() + " of " + _typeID->Name() +
                                       " is over 65535 bytes and was not sent");
                break;
            }
        }
        return true;
    });
    // Cleared even if a write was refused, so an object that is not automatic waits for the flag
    // to be set again.
    modified = 0;
    return 0;
}

int TNetGameObject::_enet_peer_address(const ENetPeer* peer, std::int32_t& host, std::int32_t& port) {
    host = 0;
    port = 0;
    if (!peer) return 0;
    // ENet keeps the host in network byte order. Reading it byte by byte puts the first octet on
    // top whatever the machine's own order: bytes 1, 2, 3, 4 give 0x01020304.
    const auto* b = reinterpret_cast<const std::uint8_t*>(&peer->address.host);
    host = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
                                     static_cast<std::uint32_t>(b[2]) << 8 | b[3]);
    port = peer->address.port;
    return 0;
}

// False, with both outputs 0, for an object that is not bound or has no owner.
bool TNetGameObject::PeerAddress(std::int32_t& host, std::int32_t& port) const {
    host = 0;
    port = 0;
    if (!_gnetObject || !_gnetObject->Owner()) return false;
    const platform::NetPeer& peer = *_gnetObject->Owner();
    if (peer.Record()) return _enet_peer_address(peer.Record(), host, port) == 0;
    // The connection is gone: the layer's copy of the address, in the same order.
    ENetPeer copy{};
    copy.address.host = peer.Host();
    copy.address.port = peer.Port();
    return _enet_peer_address(&copy, host, port) == 0;
}

std::string TNetGameObject::Ip() {
    std::int32_t host = 0;
    std::int32_t port = 0;
    PeerAddress(host, port);
    // Unsigned, so that a first octet above 127 is not shifted down as a negative number. Without
    // an owner the text shows four zeros.
    const auto h = static_cast<std::uint32_t>(host);
    return std::to_string(h >> 24) + "." + std::to_string((h >> 16) & 0xFF) + "." + std::to_string((h >> 8) & 0xFF) +
           "." + std::to_string(h & 0xFF);
}

std::int32_t TNetGameObject::Port() {
    std::int32_t host = 0;
    std::int32_t port = 0;
    PeerAddress(host, port);
    return port;
}

int InitNexumModule() {
    static bool done = false;
    if (done) return 0;
    // Set before the work, so a further call returns at once and the class is registered a single
    // time.
    done = true;
    platform::InitNetwork();
    InitCrc32Module();
    // The flags tagged "0" are each side's own bookkeeping; untagged they would take slots ahead
    // of a subclass's fields.
    platform::RegisterClass<TNetGameObject>("TNetGameObject")
        .Creatable()
        .Field("_gnetObject", &TNetGameObject::_gnetObject)
        .Field("deleted", &TNetGameObject::deleted, {{"NEXUM", "0"}})
        .Field("automatic", &TNetGameObject::automatic, {{"NEXUM", "0"}})
        .Field("modified", &TNetGameObject::modified, {{"NEXUM", "0"}})
        .Field("_typeID", &TNetGameObject::_typeID)
        .Field("_host", &TNetGameObject::_host)
        .Field("_crcFields", &TNetGameObject::_crcFields);
    return 0;
}

// Drops the shared references without closing the network objects or setting `deleted`. The
// registration stays, and the checksum object is made again on the next send.
void ResetNexumModule() {
    TNetGameObject::_ngoMap.clear();
    TNetGameObject::_ngoLocalObjs.clear();
    TNetGameObject::_ngaCrc32.reset();
}
