#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/NetWire.h"

// ENet's peer record; only the layer's source and the code that reads a peer's address see its fields.
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetHost ENetHost;

// The game-object networking layer: hosts that exchange networked objects of 32 typed slots over ENet
// (wire in platform/NetWire.h). A host is updated once per frame: it sends what its local objects changed
// and collects what its peers created, modified and closed.
namespace platform {

class NetHost;
class NetPeer;

// Starts the networking library; runs once, later calls give the first result. 0 on success, -1 when the
// library cannot start.
int InitNetwork();

// The lists a host's update collects.
enum class NetState : int { Created = 1, Modified = 2, Closed = 3 };

// A networked object: local (this host owns it and sends its slot changes) or remote (a peer's, written
// only by the layer).
class NetObject {
  public:
    bool IsLocal() const { return owner_ == nullptr; }
    // The peer that owns a remote object; null for a local one.
    const std::shared_ptr<NetPeer>& Owner() const { return owner_; }
    // The id its owner gave it: per owner, from 1, rising.
    std::uint32_t Id() const { return id_; }
    // Closed locally, by its owner, or because its owner left.
    bool IsClosed() const { return closed_; }

    // Writes a slot of a local object; it goes to the peers at the host's next update, whether the value
    // changed or not. False (nothing written) for a remote or closed object, a slot outside 0-31, or a
    // text over 65,535 bytes.
    bool SetInt(int slot, std::int32_t value);
    bool SetFloat(int slot, float value);
    bool SetText(int slot, const std::string& value);

    // The type of a slot; None when it was never set or the slot is outside 0-31.
    NetSlotType SlotType(int slot) const;
    // A slot's value; 0, 0.0 or "" when the slot holds no value of that type.
    std::int32_t GetInt(int slot) const;
    float GetFloat(int slot) const;
    std::string GetText(int slot) const;

    // Closes a local object: its peers are told at the next update and it is never sent again.
    void Close();

  private:
    friend class NetHost;
    bool Set(int slot, NetValue value);

    std::shared_ptr<NetPeer> owner_;
    std::uint32_t id_ = 0;
    bool closed_ = false;
    bool announced_ = false;
    std::array<NetValue, netSlotCount> slots_{};
    std::uint32_t dirty_ = 0;
    std::uint32_t listed_ = 0;  // the host's current lists that hold it, one bit per NetState
};

// A connected peer of a host. It outlives its connection so that objects it owned can still name it.
class NetPeer : public std::enable_shared_from_this<NetPeer> {
  public:
    // The IPv4 address in network byte order as ENet stores it, and the port.
    std::uint32_t Host() const { return host_; }
    std::uint16_t Port() const { return port_; }
    // The dotted form of the address, first byte first.
    std::string Address() const;
    // ENet's record of the peer; null once it is disconnected or for a peer with no connection.
    ENetPeer* Record() const { return record_; }
    bool IsConnected() const { return connected_; }

  private:
    friend class NetHost;
    std::uint32_t host_ = 0;
    std::uint16_t port_ = 0;
    ENetPeer* record_ = nullptr;
    bool connected_ = false;
    std::uint32_t lastId_ = 0;
    std::map<std::uint32_t, std::shared_ptr<NetObject>> objects_;
};

// What a host's updates have broadcast (every connected peer is sent the same), for statistics: whole
// messages, slot values and bytes.
struct NetSendStats {
    std::uint64_t messages = 0;
    std::uint64_t slots = 0;
    std::uint64_t bytes = 0;
};

class NetHost {
  public:
    // The most events one update handles; the rest wait for the next.
    static constexpr int maxEventsPerUpdate = 256;

    // A host listening on an IPv4 address and port (0: a free port, see Port()); null when it cannot bind.
    static std::unique_ptr<NetHost> Listen(const std::string& address, std::uint16_t port, int maxPeers = 32);
    // A host that only connects out.
    static std::unique_ptr<NetHost> Client(int maxPeers = 1);
    // A host with no socket, fed by Deliver from virtual peers (tests and fuzzing).
    static std::unique_ptr<NetHost> Offline();
    ~NetHost();
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    // The local port: the one listened on, or for a client the one the system gave it once it sent; 0
    // for an offline host.
    std::uint16_t Port() const;
    // Starts connecting to a listening host; the peer joins Peers() once the connection stands. False when
    // the address is not an IPv4 address or no peer slot is free.
    bool Connect(const std::string& address, std::uint16_t port);

    // Once per frame: empties the three lists, sends what local objects changed, then handles at most
    // maxEventsPerUpdate events (connections, packets, departures) into the lists.
    void Update();

    // A new local object with no slot set; announced to the peers at the next update.
    std::shared_ptr<NetObject> CreateObject();
    // The remote objects that the last update (and any Deliver since) found created, modified or closed.
    const std::vector<std::shared_ptr<NetObject>>& Objects(NetState state) const;

    // The connected peers, in the order they connected.
    const std::vector<std::shared_ptr<NetPeer>>& Peers() const { return peers_; }
    // Disconnects a peer at once: its later packets are ignored and its objects are reported closed (now,
    // or at the next update when the current lists were already read). One debug line names the peer's
    // address and the reason.
    void ClosePeer(NetPeer& peer, const std::string& reason);

    // A peer with no connection behind it, for Deliver.
    std::shared_ptr<NetPeer> AddVirtualPeer(std::uint32_t host, std::uint16_t port);
    // Handles one packet from a peer exactly as if it had arrived in the last update.
    void Deliver(NetPeer& peer, std::span<const std::uint8_t> packet);

    const NetSendStats& SendStats() const { return stats_; }

  private:
    NetHost() = default;
    void Limit();
    void SendLocalChanges();
    void Broadcast(const std::vector<std::vector<std::uint8_t>>& packets);
    void SendBytes(NetPeer& peer, const std::vector<std::uint8_t>& bytes);
    void HandleConnect(ENetPeer* record);
    void HandleDisconnect(ENetPeer* record);
    NetFault Apply(NetPeer& peer, NetMessage& message);
    void List(const std::shared_ptr<NetObject>& object, NetState state);
    void ReportClosed(const std::shared_ptr<NetObject>& object);
    // Drops a peer; its objects go into the current lists, or wait for the next update.
    void Refuse(NetPeer& peer, const std::string& reason, bool reportNow);
    void ForgetPeer(NetPeer& peer, bool reportNow);

    ENetHost* host_ = nullptr;
    std::uint32_t nextId_ = 1;
    std::vector<std::shared_ptr<NetObject>> local_;
    std::vector<std::shared_ptr<NetPeer>> peers_;
    mutable std::vector<std::shared_ptr<NetObject>> lists_[3];
    std::vector<std::shared_ptr<NetObject>> pendingClosed_;
    NetSendStats stats_;
};

}  // namespace platform
