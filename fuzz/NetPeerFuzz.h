#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/TNetGameObject.h"
#include "platform/NetHost.h"
#include "platform/TypeRegistry.h"

// A sequence of packets from one fake peer through a host's peer table and the replication layer.
//
// Input: records, each a byte `op`: op 0xFF runs the remote sync and then an update; any other op is followed
// by a u16 length and that many bytes, delivered as one packet.
namespace fuzz {

struct TFuzzShip : TNetGameObject {
    std::int32_t hull = 0;
    std::int32_t hidden = 0;
    double mass = 0;
    float speed = 0;
    std::string name;
};
struct TFuzzLeaf : TFuzzShip {
    std::string tag;
    std::int32_t count = 0;
};
struct TFuzzOutsider : platform::Object {
    std::int32_t value = 0;
};
struct TFuzzAbstract : TNetGameObject {};

inline void RegisterFuzzClasses() {
    using platform::RegisterClass;
    RegisterClass<TFuzzShip>("TFuzzShip")
        .Base<TNetGameObject>()
        .Creatable()
        .Field("hull", &TFuzzShip::hull)
        .Field("hidden", &TFuzzShip::hidden, {{"NEXUM", "0"}})
        .Field("mass", &TFuzzShip::mass)
        .Field("speed", &TFuzzShip::speed)
        .Field("name", &TFuzzShip::name);
    RegisterClass<TFuzzLeaf>("TFuzzLeaf")
        .Base<TFuzzShip>()
        .Creatable()
        .Field("tag", &TFuzzLeaf::tag)
        .Field("count", &TFuzzLeaf::count);
    RegisterClass<TFuzzOutsider>("TFuzzOutsider").Creatable().Field("value", &TFuzzOutsider::value);
    RegisterClass<TFuzzAbstract>("TFuzzAbstract").Base<TNetGameObject>();
}

// The layer's promises: the map holds each object under its own networked object, and a refused peer
// leaves nothing mapped once its closing has been applied.
inline void CheckMap() {
    for (const auto& [net, object] : TNetGameObject::_ngoMap) {
        if (!object || object->_gnetObject.get() != net || object->deleted) std::abort();
    }
}

inline void FuzzNetPeerOnce(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        InitNexumModule();
        RegisterFuzzClasses();
        return true;
    }();
    (void)ready;
    ResetNexumModule();
    auto host = platform::NetHost::Offline();
    auto peer = host->AddVirtualPeer(0x0100007F, 4000);
    // The packets delivered so far count as the last update's; the sync applies them, then the next
    // update begins.
    auto sync = [&] {
        TNetGameObject::syncRemoteObjects(*host, [&](const std::shared_ptr<TNetGameObject>& object) {
            if (!object || object->Ip() != "127.0.0.1" || object->Port() != 4000) std::abort();
        });
        CheckMap();
        host->Update();
    };
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t op = data[at++];
        if (op == 0xFF) {
            sync();
            continue;
        }
        if (size - at < 2) break;
        std::size_t length = data[at] | data[at + 1] << 8;
        at += 2;
        if (length > size - at) length = size - at;
        host->Deliver(*peer, {data + at, length});
        at += length;
    }
    sync();
    sync();
    sync();
    if (!peer->IsConnected() && !TNetGameObject::_ngoMap.empty()) std::abort();
    ResetNexumModule();
}

}  // namespace fuzz
