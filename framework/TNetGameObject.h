#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "framework/TCrc32.h"
#include "platform/NetHost.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

// A game object mirrored between machines. The integer, float and text fields of a class derived from it,
// read through the type registry, ride in slots 1-31 of a networked object (slot 0 holds the class
// name); a field is sent only when its CRC-32 changed since it was last sent. On the receiving side an
// object of the same class is created and its fields are written from the slots. A field marked with the
// metadata NEXUM "0" is not replicated.
//
// NOTE: objects are shared: make them with std::make_shared (or the type registry), since binding puts
// the object itself into the class-wide map.
class TNetGameObject : public platform::Object, public std::enable_shared_from_this<TNetGameObject> {
  public:
    // The leading slots that carry no field.
    static constexpr int NGO_RESERVED_FIELDS = 1;

    using CreationCallback = std::function<void(const std::shared_ptr<TNetGameObject>&)>;

    // The networked object this object is bound to; null until bound.
    std::shared_ptr<platform::NetObject> _gnetObject;
    // Set when the object is deleted locally or closed by its owner.
    std::int32_t deleted = 0;
    // When set, every local synchronisation checks all fields.
    std::int32_t automatic = 0;
    // Asks for one synchronisation; cleared by it.
    std::int32_t modified = 0;
    // The run-time class, set by Init; null for objects made for a peer's object.
    const platform::ClassInfo* _typeID = nullptr;
    // The host given to Init (borrowed); null for objects made for a peer's object.
    platform::NetHost* _host = nullptr;
    // Element n - 1: the CRC of the value last written to slot n.
    std::array<std::int32_t, platform::netSlotCount - NGO_RESERVED_FIELDS> _crcFields{};

    // Every bound object, local or remote, by its networked object.
    static std::map<const platform::NetObject*, std::shared_ptr<TNetGameObject>> _ngoMap;
    // The local objects, the most recently bound first.
    static std::list<std::shared_ptr<TNetGameObject>> _ngoLocalObjs;
    // The shared checksum maker, made at the first synchronisation that checks fields.
    static std::shared_ptr<TCrc32> _ngaCrc32;

    // Binds to a networked object and maps it; a local one also gets the class name in slot 0 and this
    // object joins the local list.
    virtual int _internalInit(std::shared_ptr<platform::NetObject> object);
    // Marks the object deleted, unmaps and unlists it and closes its networked object (an unbound object
    // is only marked).
    virtual int deleteLocal();
    // Makes this a local replicated object on the host. An object already bound stays as it is.
    virtual int Init(platform::NetHost& host, std::int32_t automatic);
    // Applies what the host's last update collected: closings, then creations (the callback gets each new
    // object), then modifications. A peer that names a class it may not create, or sends a slot of the
    // wrong type, is closed.
    static int syncRemoteObjects(platform::NetHost& host, const CreationCallback& callback = {});
    // Sends the changed fields of every local object.
    static int syncLocalObjects();
    // Sends this object's changed fields, when it is automatic or modified and not deleted.
    virtual int _updateLocalObjectFields();
    // The IPv4 host of ENet's peer record with its first address byte as the most significant, and the
    // port as stored; 0 and 0 for no record.
    static int _enet_peer_address(const ENetPeer* peer, std::int32_t& host, std::int32_t& port);
    // The dotted address and the port of the peer that owns the networked object; "0.0.0.0" and 0 for a
    // local or unbound object.
    virtual std::string Ip();
    virtual std::int32_t Port();

  private:
    bool PeerAddress(std::int32_t& host, std::int32_t& port) const;
};

// Starts the networking layer and the CRC module and registers TNetGameObject; a second call returns at once.
int InitNexumModule();

// Puts the replication state back to its start: no bound objects, no shared checksum maker.
void ResetNexumModule();
