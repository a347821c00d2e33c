#include "framework/TNetGameObject.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/NetWire.h"

namespace {

using platform::NetHost;
using platform::NetMessage;
using platform::NetMessageKind;
using platform::NetSlotType;
using platform::NetValue;

// An int, a field kept off the wire, a double (no slot type), a float and a text.
struct TShip : TNetGameObject {
    std::int32_t hull = 100;
    std::int32_t secret = 5;
    double mass = 2.0;
    float speed = 1.5f;
    std::string name = "unnamed";
};

// Three levels: each class's own field after its base's.
struct TBaseShip : TNetGameObject {
    std::int32_t a = 1;
};
struct TMidShip : TBaseShip {
    float b = 2.0f;
};
struct TLeafShip : TMidShip {
    std::string c = "three";
};

#define PUGNARO_WIDE_FIELDS(X)                                                                                     \
    X(f1) X(f2) X(f3) X(f4) X(f5) X(f6) X(f7) X(f8) X(f9) X(f10) X(f11) X(f12) X(f13) X(f14) X(f15) X(f16) X(f17) \
        X(f18) X(f19) X(f20) X(f21) X(f22) X(f23) X(f24) X(f25) X(f26) X(f27) X(f28) X(f29) X(f30) X(f31) X(f32)
// Thirty-two replicable fields: one more than there are slots.
struct TWideShip : TNetGameObject {
#define PUGNARO_DECLARE(f) std::int32_t f = 0;
    PUGNARO_WIDE_FIELDS(PUGNARO_DECLARE)
#undef PUGNARO_DECLARE
};

struct TOutsider : platform::Object {};   // registered and creatable, but outside the family
struct TAbstractShip : TNetGameObject {};  // in the family, but not creatable

void RegisterShips() {
    using platform::RegisterClass;
    RegisterClass<TShip>("TShip")
        .Base<TNetGameObject>()
        .Creatable()
        .Field("hull", &TShip::hull)
        .Field("secret", &TShip::secret, {{"NEXUM", "0"}})
        .Field("mass", &TShip::mass)
        .Field("speed", &TShip::speed)
        .Field("name", &TShip::name);
    RegisterClass<TBaseShip>("TBaseShip").Base<TNetGameObject>().Creatable().Field("a", &TBaseShip::a);
    RegisterClass<TMidShip>("TMidShip").Base<TBaseShip>().Creatable().Field("b", &TMidShip::b);
    RegisterClass<TLeafShip>("TLeafShip").Base<TMidShip>().Creatable().Field("c", &TLeafShip::c);
    auto wide = RegisterClass<TWideShip>("TWideShip");
    wide.Base<TNetGameObject>().Creatable();
#define PUGNARO_REGISTER(f) wide.Field(#f, &TWideShip::f);
    PUGNARO_WIDE_FIELDS(PUGNARO_REGISTER)
#undef PUGNARO_REGISTER
    RegisterClass<TOutsider>("TOutsider").Creatable();
    RegisterClass<TAbstractShip>("TAbstractShip").Base<TNetGameObject>();
}

class Replication : public ::testing::Test {
  protected:
    void SetUp() override {
        InitNexumModule();
        RegisterShips();
        ResetNexumModule();
        host = NetHost::Offline();
        peer = host->AddVirtualPeer(0x0100007F, 4000);
        debugLines.clear();
        platform::SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
    }
    void TearDown() override {
        platform::SetDebugSink(nullptr);
        ResetNexumModule();
    }

    template <class T>
    std::shared_ptr<T> Local(int automatic) {
        auto object = std::make_shared<T>();
        object->Init(*host, automatic);
        return object;
    }

    // What the local objects changed, as the host would send it; gives the number of slots it sent.
    std::uint64_t SyncAndSend() {
        const std::uint64_t before = host->SendStats().slots;
        TNetGameObject::syncLocalObjects();
        host->Update();
        return host->SendStats().slots - before;
    }

    void Deliver(const NetMessage& message) {
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(platform::EncodeNetMessage(message, bytes), platform::NetFault::None);
        host->Deliver(*peer, bytes);
    }

    // One update's worth of the peer's messages, then the remote sync; gives the objects it created.
    std::vector<std::shared_ptr<TNetGameObject>> Receive(const std::vector<NetMessage>& messages) {
        host->Update();
        for (const NetMessage& message : messages) Deliver(message);
        std::vector<std::shared_ptr<TNetGameObject>> created;
        TNetGameObject::syncRemoteObjects(*host, [&](const auto& object) { created.push_back(object); });
        return created;
    }

    std::unique_ptr<NetHost> host;
    std::shared_ptr<platform::NetPeer> peer;
    std::vector<std::string> debugLines;
};

NetMessage Create(std::uint32_t id, std::vector<platform::NetSlotEntry> slots) {
    return {NetMessageKind::Create, id, std::move(slots)};
}
NetMessage Slots(std::uint32_t id, std::vector<platform::NetSlotEntry> slots) {
    return {NetMessageKind::Slots, id, std::move(slots)};
}

TEST_F(Replication, ReplicableFieldsTakeSlotsInOrderAfterTheClassName) {
    auto ship = Local<TShip>(1);
    ship->hull = 7;
    ship->speed = -0.0f;
    ship->name = "Aurora";
    EXPECT_EQ(SyncAndSend(), 4u);
    const auto& net = *ship->_gnetObject;
    EXPECT_EQ(net.GetText(0), "TShip");
    EXPECT_EQ(net.GetInt(1), 7);
    EXPECT_EQ(net.SlotType(2), NetSlotType::Float);
    EXPECT_TRUE(std::signbit(net.GetFloat(2)));
    EXPECT_EQ(net.GetText(3), "Aurora");
    EXPECT_EQ(net.SlotType(4), NetSlotType::None);
    EXPECT_EQ(TNetGameObject::_ngoLocalObjs.front(), ship);
    EXPECT_EQ(TNetGameObject::_ngoMap.at(ship->_gnetObject.get()), ship);
}

TEST_F(Replication, BaseClassFieldsComeFirstOverThreeLevels) {
    auto leaf = Local<TLeafShip>(1);
    SyncAndSend();
    const auto& net = *leaf->_gnetObject;
    EXPECT_EQ(net.GetText(0), "TLeafShip");
    EXPECT_EQ(net.GetInt(1), 1);
    EXPECT_EQ(net.GetFloat(2), 2.0f);
    EXPECT_EQ(net.GetText(3), "three");
}

TEST_F(Replication, WithoutAutomaticAChangeGoesOnlyAfterModified) {
    auto ship = Local<TShip>(0);
    EXPECT_EQ(SyncAndSend(), 1u) << "only the class name";
    ship->modified = 1;
    EXPECT_EQ(SyncAndSend(), 3u);
    EXPECT_EQ(ship->modified, 0);
    ship->hull = 8;
    EXPECT_EQ(SyncAndSend(), 0u);
    EXPECT_EQ(ship->_gnetObject->GetInt(1), 100);
    ship->modified = 1;
    EXPECT_EQ(SyncAndSend(), 1u);
    EXPECT_EQ(ship->_gnetObject->GetInt(1), 8);
}

TEST_F(Replication, FieldChangedAndChangedBackIsNotSentAgain) {
    auto ship = Local<TShip>(1);
    SyncAndSend();
    ship->hull = 1;
    ship->name = "changed";
    ship->hull = 100;
    ship->name = "unnamed";
    EXPECT_EQ(SyncAndSend(), 0u);
    ship->secret = 99;
    ship->mass = 3.0;
    EXPECT_EQ(SyncAndSend(), 0u) << "fields off the wire";
    ship->name = "";
    EXPECT_EQ(SyncAndSend(), 1u) << "the empty text is a change too";
}

TEST_F(Replication, TheThirtySecondReplicableFieldIsNeverSentOrReceived) {
    auto wide = Local<TWideShip>(1);
    wide->f31 = 31;
    wide->f32 = 32;
    EXPECT_EQ(SyncAndSend(), 32u);
    EXPECT_EQ(wide->_gnetObject->GetInt(31), 31);

    std::vector<platform::NetSlotEntry> slots{{0, NetValue::Text("TWideShip")}};
    for (int slot = 1; slot < 32; ++slot) slots.push_back({slot, NetValue::Int(1000 + slot)});
    const auto created = Receive({Create(1, slots)});
    ASSERT_EQ(created.size(), 1u);
    const auto& remote = static_cast<TWideShip&>(*created[0]);
    EXPECT_EQ(remote.f1, 1001);
    EXPECT_EQ(remote.f31, 1031);
    EXPECT_EQ(remote.f32, 0);
}

TEST_F(Replication, RemoteObjectIsCreatedWithItsFieldsFromTheSlots) {
    const auto created = Receive({Create(1, {{0, NetValue::Text("tSHIP")}, {1, NetValue::Int(-3)},
                                             {3, NetValue::Text("Borealis")}})});
    ASSERT_EQ(created.size(), 1u);
    auto* ship = dynamic_cast<TShip*>(created[0].get());
    ASSERT_NE(ship, nullptr) << "the class name in other letter case is found";
    EXPECT_EQ(ship->hull, -3);
    EXPECT_EQ(ship->speed, 1.5f) << "an unset slot leaves its field as it is";
    EXPECT_EQ(ship->name, "Borealis");
    EXPECT_EQ(ship->secret, 5);
    EXPECT_TRUE(TNetGameObject::_ngoLocalObjs.empty());
    EXPECT_EQ(TNetGameObject::_ngoMap.size(), 1u);
    EXPECT_EQ(ship->_typeID, nullptr);
    EXPECT_EQ(ship->_host, nullptr);

    Receive({Slots(1, {{2, NetValue::Float(4.25f)}})});
    EXPECT_EQ(ship->speed, 4.25f);
    EXPECT_EQ(ship->hull, -3);
}

TEST_F(Replication, PeerNamingAClassItMayNotHaveIsClosedAndNothingIsCreated) {
    struct Row {
        const char* name;
        std::vector<platform::NetSlotEntry> slots;
        const char* reason;
    };
    const Row rows[] = {
        {"unregistered", {{0, NetValue::Text("TNoSuchShip")}}, "unknown class \"TNoSuchShip\""},
        {"outside the family", {{0, NetValue::Text("TOutsider")}}, "not a replicated class"},
        {"not creatable", {{0, NetValue::Text("TAbstractShip")}}, "cannot be created"},
        {"no class name", {{1, NetValue::Int(1)}}, "no class name in slot 0"},
        {"class name not a text", {{0, NetValue::Int(1)}}, "no class name in slot 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        EXPECT_TRUE(Receive({Create(1, row.slots), Create(2, {{0, NetValue::Text("TShip")}})}).empty());
        EXPECT_FALSE(peer->IsConnected());
        EXPECT_TRUE(TNetGameObject::_ngoMap.empty());
        ASSERT_EQ(debugLines.size(), 1u) << debugLines.back();
        EXPECT_NE(debugLines[0].find(row.reason), std::string::npos) << debugLines[0];
        EXPECT_NE(debugLines[0].find("127.0.0.1:4000"), std::string::npos) << debugLines[0];
    }
}

TEST_F(Replication, MistypedSlotClosesThePeerAndLeavesTheField) {
    const auto created = Receive({Create(1, {{0, NetValue::Text("TShip")}})});
    ASSERT_EQ(created.size(), 1u);
    auto& ship = static_cast<TShip&>(*created[0]);
    Receive({Slots(1, {{1, NetValue::Float(9.0f)}, {3, NetValue::Text("late")}})});
    EXPECT_EQ(ship.hull, 100);
    EXPECT_FALSE(peer->IsConnected());
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_NE(debugLines[0].find("slot 1 does not match field hull"), std::string::npos) << debugLines[0];
    // Its objects close at the next update.
    Receive({});
    EXPECT_EQ(ship.deleted, 1);
    EXPECT_TRUE(TNetGameObject::_ngoMap.empty());
}

TEST_F(Replication, ClosedObjectIsMarkedDeletedAndLeavesTheMap) {
    auto created = Receive({Create(1, {{0, NetValue::Text("TShip")}})});
    ASSERT_EQ(created.size(), 1u);
    Receive({{NetMessageKind::Close, 1, {}}});
    EXPECT_EQ(created[0]->deleted, 1);
    EXPECT_TRUE(TNetGameObject::_ngoMap.empty());
    // Created and closed within one update: never mapped, no callback.
    EXPECT_TRUE(Receive({Create(2, {{0, NetValue::Text("TShip")}}), {NetMessageKind::Close, 2, {}}}).empty());
    EXPECT_TRUE(TNetGameObject::_ngoMap.empty());
}

TEST_F(Replication, DeleteLocalUnbindsClosesAndStopsSynchronising) {
    auto loose = std::make_shared<TShip>();
    EXPECT_EQ(loose->deleteLocal(), 0);
    EXPECT_EQ(loose->deleted, 1);

    auto ship = Local<TShip>(1);
    SyncAndSend();
    auto net = ship->_gnetObject;
    ship->deleteLocal();
    EXPECT_EQ(ship->deleted, 1);
    EXPECT_TRUE(net->IsClosed());
    EXPECT_TRUE(TNetGameObject::_ngoMap.empty());
    EXPECT_TRUE(TNetGameObject::_ngoLocalObjs.empty());
    ship->hull = 1;
    ship->_updateLocalObjectFields();
    EXPECT_EQ(net->GetInt(1), 100);
}

TEST_F(Replication, TextOverTheLimitIsNotSentAndTriedAgain) {
    auto ship = Local<TShip>(1);
    ship->name = std::string(platform::netMaxText + 1, 'x');
    EXPECT_EQ(SyncAndSend(), 3u);
    EXPECT_EQ(ship->_gnetObject->GetText(3), "");
    EXPECT_EQ(ship->_crcFields[2], 0);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_NE(debugLines[0].find("name of TShip"), std::string::npos) << debugLines[0];
    ship->name.pop_back();
    EXPECT_EQ(SyncAndSend(), 1u);
    EXPECT_EQ(ship->_gnetObject->GetText(3).size(), platform::netMaxText);
}

TEST(NetGameObjectAddress, PeerRecordGivesTheFirstAddressByteMostSignificant) {
    ENetPeer record{};
    const std::uint8_t bytes[4] = {127, 1, 2, 3};
    std::memcpy(&record.address.host, bytes, 4);
    record.address.port = 4321;
    std::int32_t host = -1;
    std::int32_t port = -1;
    EXPECT_EQ(TNetGameObject::_enet_peer_address(&record, host, port), 0);
    EXPECT_EQ(host, 0x7F010203);
    EXPECT_EQ(port, 4321);
}

TEST_F(Replication, LocalOrUnboundObjectHasNoPeerAddress) {
    auto ship = Local<TShip>(1);
    EXPECT_EQ(ship->Ip(), "0.0.0.0");
    EXPECT_EQ(ship->Port(), 0);
    TShip loose;
    EXPECT_EQ(loose.Ip(), "0.0.0.0");
}

// Two hosts on 127.0.0.1 with ports the system picks.
TEST_F(Replication, ObjectCrossesTheLoopbackAndNamesItsSender) {
    auto server = NetHost::Listen("127.0.0.1", 0);
    auto client = NetHost::Client();
    ASSERT_TRUE(server && client);
    ASSERT_TRUE(client->Connect("127.0.0.1", server->Port()));
    auto ship = std::make_shared<TShip>();
    ship->Init(*client, 1);
    ship->hull = 42;
    ship->speed = 0.25f;
    ship->name = "Vela";
    std::vector<std::shared_ptr<TNetGameObject>> received;
    for (int round = 0; round < 400 && (received.empty() || received[0]->Port() == 0); ++round) {
        TNetGameObject::syncLocalObjects();
        client->Update();
        server->Update();
        TNetGameObject::syncRemoteObjects(*server, [&](const auto& object) { received.push_back(object); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(received.size(), 1u);
    const auto& copy = static_cast<TShip&>(*received[0]);
    EXPECT_EQ(copy.hull, 42);
    EXPECT_EQ(copy.speed, 0.25f);
    EXPECT_EQ(copy.name, "Vela");
    EXPECT_EQ(copy.secret, 5);
    EXPECT_EQ(received[0]->Ip(), "127.0.0.1");
    EXPECT_EQ(received[0]->Port(), client->Port());
    EXPECT_NE(client->Port(), 0);
}

}  // namespace
