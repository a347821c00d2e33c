/*
 * Tests the network layer that shares objects made of numbered slots between hosts. The loopback
 * tests join real hosts on one machine and update them in turn until an awaited state shows or the
 * rounds run out, collecting what the server reports on the way. A raw ENet peer sends malformed
 * packets to check that it alone is dropped. The offline tests skip sockets and hand packets
 * straight to a host, which makes the limits and the timing of the lists exact.
 */
#include "platform/NetHost.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace {

using platform::NetHost;
using platform::NetObject;
using platform::NetState;
using Bytes = std::vector<std::uint8_t>;

// What one host's updates reported, summed over the updates of a test.
struct Seen {
    std::vector<std::shared_ptr<NetObject>> created, modified, closed;
    int updatesWithCreated = 0;

    // Call this once after each Update of the host. Its lists describe a single update, so a
    // second call would add the same objects again, and a missed call would lose them.
    void Take(const NetHost& host) {
        auto add = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
        if (!host.Objects(NetState::Created).empty()) ++updatesWithCreated;
        add(created, host.Objects(NetState::Created));
        add(modified, host.Objects(NetState::Modified));
        add(closed, host.Objects(NetState::Closed));
    }
};

// Hosts on 127.0.0.1 with ports the system picks, pumped a bounded number of rounds.
class NetLoopback : public ::testing::Test {
  protected:
    // With a pause of one millisecond per round, a state that never comes ends the wait after
    // roughly half a second instead of hanging the run.
    static constexpr int maxRounds = 400;

    void SetUp() override {
        ASSERT_EQ(platform::InitNetwork(), 0);
        // Port 0 asks the system for a free one, so parallel runs do not collide; Port() then
        // tells the number clients must connect to.
        server = NetHost::Listen("127.0.0.1", 0);
        ASSERT_TRUE(server);
        ASSERT_NE(server->Port(), 0);
        platform::SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
    }
    // The sink refers to this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { platform::SetDebugSink(nullptr); }

    // Updates every host (the server last, its lists summed into serverSeen) until `done` holds.
    bool PumpUntil(const std::function<bool()>& done, std::vector<NetHost*> clients) {
        for (int round = 0; round < maxRounds; ++round) {
            // Clients go first, so what they send has a chance to be handled by the server in the
            // same round.
            for (NetHost* client : clients) client->Update();
            server->Update();
            serverSeen.Take(*server);
            // The condition is tested after the lists are taken, so it sees this round's events.
            // It is called every round, and callers use that to do work of their own in it.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Connecting only starts the handshake, so this pumps until both sides list each other. The
    // count is compared with the one from before, which lets a test join several clients. Other
    // clients are not updated meanwhile.
    std::unique_ptr<NetHost> Join() {
        auto client = NetHost::Client();
        const std::size_t before = server->Peers().size();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(client->Connect("127.0.0.1", server->Port()));
        NetHost* c = client.get();
        EXPECT_TRUE(PumpUntil([&] { return server->Peers().size() == before + 1 && c->Peers().size() == 1; }, {c}));
        return client;
    }

    std::unique_ptr<NetHost> server;
    Seen serverSeen;
    std::vector<std::string> debugLines;
};

TEST_F(NetLoopback, ClientConnectsAndEachSideSeesTheOther) {
    auto client = Join();
    ASSERT_EQ(server->Peers().size(), 1u);
    EXPECT_EQ(server->Peers()[0]->Address(), "127.0.0.1");
    EXPECT_EQ(server->Peers()[0]->Port(), client->Port());
    EXPECT_NE(server->Peers()[0]->Record(), nullptr);
    EXPECT_EQ(client->Peers()[0]->Port(), server->Port());
}

TEST_F(NetLoopback, CreatedObjectArrivesCreatedAndModifiedWithEqualValues) {
    auto client = Join();
    auto object = client->CreateObject();
    object->SetText(0, "TShip");
    object->SetInt(1, -5);
    object->SetFloat(2, -0.0f);
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once. Text must travel as plain bytes.
    object->SetText(3, std::string("\0\xff", 2));
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.created.empty(); }, {client.get()}));
    ASSERT_EQ(serverSeen.created.size(), 1u);
    const auto& remote = serverSeen.created[0];
    // A new object is reported in both lists in the same update, so code that handles only
    // modified objects does not miss its first values.
    EXPECT_EQ(serverSeen.modified, serverSeen.created);
    EXPECT_FALSE(remote->IsLocal());
    EXPECT_EQ(remote->Owner(), server->Peers()[0]);
    EXPECT_EQ(remote->GetText(0), "TShip");
    EXPECT_EQ(remote->GetInt(1), -5);
    // Negative zero compares equal to zero, so only the sign bit shows that the float arrived
    // unchanged.
    EXPECT_TRUE(std::signbit(remote->GetFloat(2)));
    EXPECT_EQ(remote->GetText(3), std::string("\0\xff", 2));
    EXPECT_EQ(remote->SlotType(4), platform::NetSlotType::None);
    EXPECT_FALSE(remote->SetInt(1, 9)) << "a remote object is written only by the layer";
}

TEST_F(NetLoopback, ChangedSlotGivesModifiedOnlyAndCloseGivesClosed) {
    auto client = Join();
    auto object = client->CreateObject();
    object->SetInt(1, 1);
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.created.empty(); }, {client.get()}));
    const auto remote = serverSeen.created[0];
    // Emptied between the stages, so that the checks below see only what the next change caused.
    serverSeen = Seen();

    object->SetInt(1, 2);
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.modified.empty(); }, {client.get()}));
    EXPECT_TRUE(serverSeen.created.empty());
    EXPECT_TRUE(serverSeen.closed.empty());
    ASSERT_EQ(serverSeen.modified.size(), 1u);
    // The change arrives on the same object as before, not on a replacement, so holders of the
    // pointer see the new value.
    EXPECT_EQ(serverSeen.modified[0], remote);
    EXPECT_EQ(remote->GetInt(1), 2);
    serverSeen = Seen();

    object->Close();
    // A closed object refuses writes even on the side that owns it.
    EXPECT_FALSE(object->SetInt(1, 3));
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.closed.empty(); }, {client.get()}));
    EXPECT_EQ(serverSeen.closed, std::vector<std::shared_ptr<NetObject>>{remote});
    EXPECT_TRUE(serverSeen.modified.empty());
    EXPECT_TRUE(remote->IsClosed());
}

TEST_F(NetLoopback, LateJoinerGetsTheLiveObjectsButNoRelayedOnes) {
    auto first = Join();
    auto fromFirst = first->CreateObject();
    fromFirst->SetInt(1, 11);
    auto kept = server->CreateObject();
    kept->SetText(0, "kept");
    auto gone = server->CreateObject();
    gone->SetText(0, "gone");
    // The first client's object must have reached the server before the late one joins; otherwise
    // its absence there would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return !serverSeen.created.empty(); }, {first.get()}));
    // Closed before the late client joins, so it must not be sent to it at all.
    gone->Close();
    server->Update();

    auto late = Join();
    Seen lateSeen;
    ASSERT_TRUE(PumpUntil([&] {
        lateSeen.Take(*late);
        return !lateSeen.created.empty();
    }, {late.get()}));
    for (int round = 0; round < 20; ++round) {  // anything else would have come by now
        late->Update();
        server->Update();
        lateSeen.Take(*late);
    }
    ASSERT_EQ(lateSeen.created.size(), 1u);
    EXPECT_EQ(lateSeen.created[0]->GetText(0), "kept");
    // The id is the one the server gave, so both sides name the object alike.
    EXPECT_EQ(lateSeen.created[0]->Id(), kept->Id());
}

TEST_F(NetLoopback, ClientLeavingClosesItsObjects) {
    auto client = Join();
    auto a = client->CreateObject();
    auto b = client->CreateObject();
    ASSERT_TRUE(PumpUntil([&] { return serverSeen.created.size() == 2; }, {client.get()}));
    // Destroying the host is how the client leaves. From here on only the server is updated, hence
    // the empty client list below.
    client.reset();
    ASSERT_TRUE(PumpUntil([&] { return serverSeen.closed.size() == 2; }, {}));
    EXPECT_TRUE(server->Peers().empty());
    // Compared as sets, because the order of closing need not match the order of creation.
    std::set<std::shared_ptr<NetObject>> created(serverSeen.created.begin(), serverSeen.created.end());
    std::set<std::shared_ptr<NetObject>> closed(serverSeen.closed.begin(), serverSeen.closed.end());
    EXPECT_EQ(created, closed);
}

TEST_F(NetLoopback, ObjectCreatedAndClosedWithinOneUpdateShowsInNeitherList) {
    auto client = Join();
    auto object = client->CreateObject();
    object->SetInt(1, 1);
    client->Update();
    object->Close();
    // Creation and closing go out in two client updates with no server update between them, so
    // both wait at the server. The pause lets them arrive, and the single server update below then
    // takes them together and must report nothing.
    client->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    server->Update();
    serverSeen.Take(*server);
    EXPECT_TRUE(serverSeen.created.empty());
    EXPECT_TRUE(serverSeen.modified.empty());
    EXPECT_TRUE(serverSeen.closed.empty());
}

// A peer speaking ENet directly, sending whatever bytes a test gives it.
class RawPeer {
  public:
    // One peer, one channel and no bandwidth limit. The connection is only requested here and
    // completes during later calls of Service.
    explicit RawPeer(std::uint16_t port) {
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress to{};
        enet_address_set_host_ip(&to, "127.0.0.1");
        to.port = port;
        peer_ = enet_host_connect(host_, &to, 1, 0);
    }
    ~RawPeer() { enet_host_destroy(host_); }
    void Send(const Bytes& bytes, enet_uint32 flags = ENET_PACKET_FLAG_RELIABLE) {
        // ENet copies the bytes into the packet and takes the packet over once it is queued.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), flags));
        // Sends at once, without waiting for the next Service call.
        enet_host_flush(host_);
    }
    // Services the connection; true once the other side has disconnected it.
    bool Service() {
        ENetEvent event;
        // A timeout of 0 handles what is already there and returns, so the server can be updated
        // in the same thread.
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) dropped = true;
            // A received packet belongs to the receiver, who must free it.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        return dropped;
    }
    bool connected = false;
    bool dropped = false;

  private:
    ENetHost* host_;
    ENetPeer* peer_;
};

// Only the low byte of the id is written, so this serves for ids up to 255.
Bytes CreateOne(std::uint32_t id) { return {1, static_cast<std::uint8_t>(id), 0, 0, 0, 1, 1, 1, 7, 0, 0, 0}; }

// Each row connects a fresh peer, lets it create a valid object, then sends one bad packet. The
// server must drop that peer, close its object and log one line with the reason, while the good
// client's change made at the same moment still arrives.
TEST_F(NetLoopback, HostilePeerIsDroppedWithItsObjectsAndOthersAreServedOn) {
    struct Row {
        const char* name;
        Bytes packet;
        const char* reason;
        // Reliable unless a row says otherwise. The last row sends a close of the peer's own
        // object, so the missing flag is its only offence.
        enet_uint32 flags = ENET_PACKET_FLAG_RELIABLE;
    };
    const Row rows[] = {
        {"garbage", {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x11}, "unknown message kind"},
        {"over-long text", {2, 1, 0, 0, 0, 1, 2, 3, 0xFF, 0xFF, 'a', 'b'}, "truncated message"},
        {"bad slot", {2, 1, 0, 0, 0, 1, 40, 1, 7, 0, 0, 0}, "unknown slot number"},
        {"create not above the last", CreateOne(1), "object id not above the peer's last"},
        {"close of another's object", {3, 9, 0, 0, 0}, "object not owned by the peer"},
        {"unreliable packet", {3, 1, 0, 0, 0}, "not on the reliable channel", 0},
    };
    auto good = Join();
    auto goodObject = good->CreateObject();
    goodObject->SetInt(1, 1);
    ASSERT_TRUE(PumpUntil([&] { return serverSeen.created.size() == 1; }, {good.get()}));
    const auto goodRemote = serverSeen.created[0];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        serverSeen = Seen();
        debugLines.clear();
        RawPeer raw(server->Port());
        // Service runs first in the condition because it is what moves the handshake on and sets
        // connected. Two peers means the good client and this one.
        ASSERT_TRUE(PumpUntil([&] { return !raw.Service() && raw.connected && server->Peers().size() == 2; }, {}));
        raw.Send(CreateOne(1));
        ASSERT_TRUE(PumpUntil([&] { return serverSeen.created.size() == 1; }, {}));
        const auto rawObject = serverSeen.created[0];
        raw.Send(row.packet, row.flags);
        // Changed alongside the bad packet, so the last wait of the loop shows that the good
        // client's update got through after the drop.
        goodObject->SetInt(1, goodObject->GetInt(1) + 1);
        ASSERT_TRUE(PumpUntil([&] { return raw.Service() && !serverSeen.closed.empty(); }, {good.get()}));
        EXPECT_EQ(serverSeen.closed, std::vector<std::shared_ptr<NetObject>>{rawObject});
        EXPECT_EQ(server->Peers().size(), 1u);
        ASSERT_EQ(debugLines.size(), 1u);
        EXPECT_NE(debugLines[0].find("127.0.0.1:"), std::string::npos) << debugLines[0];
        EXPECT_NE(debugLines[0].find(row.reason), std::string::npos) << debugLines[0];
        // The well-behaved peer is still heard.
        ASSERT_TRUE(PumpUntil([&] { return goodRemote->GetInt(1) == goodObject->GetInt(1); }, {good.get()}));
    }
}

// A host with no socket, fed packets from a virtual peer.
class NetOffline : public ::testing::Test {
  protected:
    void SetUp() override {
        host = NetHost::Offline();
        // The address is in network byte order: stored low byte first, 0x0100007F is 7F 00 00 01,
        // which the log prints as 127.0.0.1.
        peer = host->AddVirtualPeer(0x0100007F, 4000);
        platform::SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
    }
    void TearDown() override { platform::SetDebugSink(nullptr); }

    std::unique_ptr<NetHost> host;
    std::shared_ptr<platform::NetPeer> peer;
    std::vector<std::string> debugLines;
};

TEST_F(NetOffline, PeerOwningTheMostLiveObjectsIsRefusedTheNext) {
    for (std::uint32_t id = 1; id <= platform::netMaxObjectsPerPeer; ++id) {
        // The id takes two bytes here, low byte first, as it runs up to 4096. The objects carry no
        // slots, since only their number matters.
        host->Deliver(*peer, Bytes{1, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0, 0, 0});
    }
    EXPECT_TRUE(peer->IsConnected());
    EXPECT_EQ(host->Objects(NetState::Created).size(), platform::netMaxObjectsPerPeer);
    host->Update();
    // The bytes 01 10 make id 0x1001, or 4097: above the last id, so the packet is refused for the
    // limit alone.
    host->Deliver(*peer, Bytes{1, 0x01, 0x10, 0, 0, 0});
    EXPECT_FALSE(peer->IsConnected());
    // A peer dropped while a packet is delivered has its objects in the closed list at once, with
    // no further update.
    EXPECT_EQ(host->Objects(NetState::Closed).size(), platform::netMaxObjectsPerPeer);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(debugLines[0], "net: peer 127.0.0.1:4000 disconnected: more than 4096 live objects");
}

TEST_F(NetOffline, ClosedPeerIsIgnoredAndItsObjectsCloseAtTheNextUpdate) {
    host->Deliver(*peer, CreateOne(1));
    const auto object = host->Objects(NetState::Created).at(0);
    host->ClosePeer(*peer, "unknown class");
    EXPECT_TRUE(object->IsClosed());
    EXPECT_TRUE(host->Peers().empty());
    // ClosePeer is called between updates, so the object is marked closed immediately but is
    // listed only by the next Update. Code going through the current lists is not disturbed.
    EXPECT_TRUE(host->Objects(NetState::Closed).empty()) << "the lists already read stay as they were";
    // A packet from a closed peer is ignored, so it neither creates an object nor adds a log line.
    host->Deliver(*peer, CreateOne(2));
    host->Update();
    EXPECT_EQ(host->Objects(NetState::Closed), std::vector<std::shared_ptr<NetObject>>{object});
    EXPECT_TRUE(host->Objects(NetState::Created).empty());
    EXPECT_EQ(debugLines, std::vector<std::string>{"net: peer 127.0.0.1:4000 disconnected: unknown class"});
}

TEST_F(NetOffline, HostLetsGoOfItsPeersObjectsWhenItEnds) {
    host->Deliver(*peer, CreateOne(1));
    // A weak pointer watches the object without keeping it alive.
    std::weak_ptr<NetObject> object = host->Objects(NetState::Created).at(0);
    host->Update();
    // The fixture still holds the peer, so the object can only expire if the host, in ending, also
    // makes the peer give up its objects.
    host.reset();
    EXPECT_TRUE(object.expired()) << "a peer and its objects must not keep each other alive";
    EXPECT_FALSE(peer->IsConnected());
}

}  // namespace
