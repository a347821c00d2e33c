/*
 * Sends objects from one host to another over loopback and checks what the replica on the
 * receiving side gets. RegisterShips makes the test classes known; Local binds an object to the
 * sender; Round copies changed fields into slots, moves the packets and lets the receiver build or
 * update replicas; Replica waits for the next one. Both ends live in one process and share the
 * static map of TNetGameObject, so the module is reset before and after a test. Tests without
 * traffic use an offline host, and the last one reads a bare ENet record.
 */
#include "framework/TNetGameObject.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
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

// Applies X to each name, so that the declarations and the registrations below come from one list
// and keep the same order, which decides the slots.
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

// Registration order gives the slot order, with base fields ahead of a class's own. Slot 0 holds
// the class name, so in TShip hull is 1, speed 2 and name 3: secret and mass use up no number.
// TOutsider has no Base and TAbstractShip no Creatable, so that each is turned away for its own
// reason.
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

// The layer's state put back around every test.
class ReplicationState : public ::testing::Test {
  protected:
    void SetUp() override {
        InitNexumModule();
        RegisterShips();
        // The map and the list of local objects are static, so entries left by an earlier test
        // would show up in this one's counts.
        ResetNexumModule();
        debugLines.clear();
        platform::SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
        platform::SetDebugSink(nullptr);
        ResetNexumModule();
    }

    std::vector<std::string> debugLines;
};

// A sender and a receiver on 127.0.0.1 with ports the system picks, pumped a bounded number of rounds.
class Replication : public ReplicationState {
  protected:
    static constexpr int maxRounds = 400;

    void SetUp() override {
        ReplicationState::SetUp();
        // Port 0 lets the system choose; Port() then tells Connect which one it was.
        receiver = NetHost::Listen("127.0.0.1", 0);
        ASSERT_TRUE(receiver);
        Connect();
    }
    void TearDown() override {
        sender.reset();
        receiver.reset();
        ReplicationState::TearDown();
    }

    // A new sending host, connected.
    void Connect() {
        sender = NetHost::Client();
        ASSERT_TRUE(sender->Connect("127.0.0.1", receiver->Port()));
        // Waiting for exactly one peer on both ends means that after a reconnect the dropped peer
        // has left the receiver's list, so index 0 is the new one.
        ASSERT_TRUE(PumpUntil([&] { return sender->Peers().size() == 1 && receiver->Peers().size() == 1; }));
        senderPeerOnReceiver = receiver->Peers()[0];
    }

    // One round: local sync and update on the sender, update and remote sync on the receiver.
    void Round() {
        // Syncing before the sender's update puts a change on its way in the same round, and the
        // receiver has to update before the remote sync, which works on what has come in. The
        // sender is checked because a test may have destroyed it.
        TNetGameObject::syncLocalObjects();
        if (sender) sender->Update();
        receiver->Update();
        TNetGameObject::syncRemoteObjects(*receiver, [&](const auto& object) { received.push_back(object); });
    }
    bool PumpUntil(const std::function<bool()>& done, int rounds = maxRounds) {
        for (int round = 0; round < rounds; ++round) {
            Round();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Rounds enough for anything sent to have arrived.
    void Settle() { PumpUntil([] { return false; }, 30); }

    template <class T>
    std::shared_ptr<T> Local(int automatic) {
        auto object = std::make_shared<T>();
        // Binding alone sends no field values: what a test sets between Local and the next round
        // still goes out with the first sync. With automatic 0 the fields wait until modified is
        // set.
        object->Init(*sender, automatic);
        return object;
    }
    // The receiver's copy of the next object to arrive.
    template <class T>
    T& Replica() {
        // Counting starts at the call, so an object that has already arrived is not found; call
        // this before pumping in another way. It throws on failure because the ASSERT macros of
        // gtest need a function that returns void. The reference stays valid while received holds
        // the object, even after it has left the map.
        const std::size_t before = received.size();
        EXPECT_TRUE(PumpUntil([&] { return received.size() > before; }));
        if (received.size() <= before) throw std::runtime_error("nothing arrived");
        auto* replica = dynamic_cast<T*>(received.back().get());
        if (!replica) throw std::runtime_error("the replica is of another class");
        return *replica;
    }
    std::uint64_t SlotsSent() const { return sender->SendStats().slots; }
    bool SenderDropped() const { return !senderPeerOnReceiver->IsConnected() && sender->Peers().empty(); }
    static int RemoteMapped() {
        int count = 0;
        // The map holds the objects of both ends, so the sender's own are left out of the count.
        for (const auto& [net, object] : TNetGameObject::_ngoMap) count += net->IsLocal() ? 0 : 1;
        return count;
    }

    std::unique_ptr<NetHost> receiver;
    std::unique_ptr<NetHost> sender;
    std::shared_ptr<platform::NetPeer> senderPeerOnReceiver;
    std::vector<std::shared_ptr<TNetGameObject>> received;
};

TEST_F(Replication, ReplicableFieldsTakeSlotsInOrderAfterTheClassName) {
    auto ship = Local<TShip>(1);
    ship->hull = 7;
    ship->secret = 77;
    ship->mass = 9.0;
    // Negative zero compares equal to zero, so the sign bit checked below is what shows that the
    // float arrives unchanged.
    ship->speed = -0.0f;
    ship->name = "Aurora";
    EXPECT_EQ(TNetGameObject::_ngoLocalObjs.front(), ship);
    EXPECT_EQ(TNetGameObject::_ngoMap.at(ship->_gnetObject.get()), ship);
    const TShip& copy = Replica<TShip>();
    const auto& net = *copy._gnetObject;
    EXPECT_EQ(net.GetText(0), "TShip");
    EXPECT_EQ(net.GetInt(1), 7);
    EXPECT_EQ(net.SlotType(2), NetSlotType::Float);
    EXPECT_EQ(net.GetText(3), "Aurora");
    EXPECT_EQ(net.SlotType(4), NetSlotType::None);
    EXPECT_EQ(copy.hull, 7);
    EXPECT_TRUE(std::signbit(copy.speed));
    EXPECT_EQ(copy.name, "Aurora");
    EXPECT_EQ(copy.secret, 5) << "marked NEXUM 0";
    EXPECT_EQ(copy.mass, 2.0) << "a double has no slot";
    EXPECT_EQ(SlotsSent(), 4u);
}

TEST_F(Replication, BaseClassFieldsComeFirstOverThreeLevels) {
    auto leaf = Local<TLeafShip>(1);
    leaf->a = 10;
    leaf->b = 20.0f;
    leaf->c = "thirty";
    const TLeafShip& copy = Replica<TLeafShip>();
    const auto& net = *copy._gnetObject;
    EXPECT_EQ(net.GetInt(1), 10);
    EXPECT_EQ(net.GetFloat(2), 20.0f);
    EXPECT_EQ(net.GetText(3), "thirty");
    EXPECT_EQ(copy.a, 10);
    EXPECT_EQ(copy.b, 20.0f);
    EXPECT_EQ(copy.c, "thirty");
}

TEST_F(Replication, WithoutAutomaticAChangeGoesOnlyAfterModified) {
    auto ship = Local<TShip>(0);
    TShip& copy = Replica<TShip>();
    EXPECT_EQ(SlotsSent(), 1u) << "only the class name";
    ship->hull = 8;
    Settle();
    EXPECT_EQ(copy.hull, 100);
    ship->modified = 1;
    ASSERT_TRUE(PumpUntil([&] { return copy.hull == 8; }));
    EXPECT_EQ(ship->modified, 0);
    // Nothing but the class name had gone out before, so the sync with modified set sends the
    // three fields together, not just hull: 1 + 3 = 4.
    EXPECT_EQ(SlotsSent(), 4u);
}

TEST_F(Replication, FieldChangedAndChangedBackIsNotSentAgain) {
    auto ship = Local<TShip>(1);
    TShip& copy = Replica<TShip>();
    const std::uint64_t first = SlotsSent();
    // The values are put back before a round runs, so the next sync finds them as they were sent.
    // secret and mass have no slot, so their changes cannot add to the count either.
    ship->hull = 1;
    ship->name = "changed";
    ship->hull = 100;
    ship->name = "unnamed";
    ship->secret = 99;
    ship->mass = 3.0;
    Settle();
    EXPECT_EQ(SlotsSent(), first);
    ship->name = "";
    ASSERT_TRUE(PumpUntil([&] { return copy.name.empty(); })) << "the empty text is a change too";
    EXPECT_EQ(SlotsSent(), first + 1);
}

TEST_F(Replication, TheThirtySecondReplicableFieldIsNeverSentOrReceived) {
    auto wide = Local<TWideShip>(1);
    wide->f1 = 1;
    wide->f31 = 31;
    wide->f32 = 32;
    const TWideShip& copy = Replica<TWideShip>();
    // The class name in slot 0 and f1 to f31 in slots 1 to 31 make 32; f32 would need a slot 32.
    EXPECT_EQ(SlotsSent(), 32u);
    EXPECT_EQ(copy.f1, 1);
    EXPECT_EQ(copy.f31, 31);
    EXPECT_EQ(copy.f32, 0);
}

TEST_F(Replication, ClassNameInOtherLetterCaseIsFound) {
    // Filled in by hand, with no TNetGameObject on the sending side, so that slots can be left
    // unset and the name can differ from the registered spelling.
    auto net = sender->CreateObject();
    net->SetText(0, "tSHIP");
    net->SetInt(1, -3);
    const TShip& copy = Replica<TShip>();
    EXPECT_EQ(copy.hull, -3);
    EXPECT_EQ(copy.speed, 1.5f) << "an unset slot leaves its field as it is";
    EXPECT_EQ(copy._typeID, nullptr);
    EXPECT_EQ(copy._host, nullptr);
    EXPECT_EQ(RemoteMapped(), 1);
}

TEST_F(Replication, PeerNamingAClassItMayNotHaveIsDroppedWithNoCallback) {
    struct Row {
        const char* name;
        std::function<void(platform::NetObject&)> fill;
        const char* reason;
    };
    const Row rows[] = {
        {"unregistered", [](auto& o) { o.SetText(0, "TNoSuchShip"); }, "unknown class \"TNoSuchShip\""},
        {"outside the family", [](auto& o) { o.SetText(0, "TOutsider"); }, "not a replicated class"},
        {"not creatable", [](auto& o) { o.SetText(0, "TAbstractShip"); }, "cannot be created"},
        {"no class name", [](auto& o) { o.SetInt(1, 1); }, "no class name in slot 0"},
        {"class name not a text", [](auto& o) { o.SetInt(0, 1); }, "no class name in slot 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row before ended with the peer dropped, so a new connection is needed. The log is
        // cleared after connecting, because exactly one line is expected per row.
        if (!sender->Peers().size()) Connect();
        debugLines.clear();
        row.fill(*sender->CreateObject());
        ASSERT_TRUE(PumpUntil([&] { return SenderDropped(); }));
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(RemoteMapped(), 0);
        ASSERT_EQ(debugLines.size(), 1u);
        EXPECT_NE(debugLines[0].find(row.reason), std::string::npos) << debugLines[0];
        EXPECT_NE(debugLines[0].find("127.0.0.1:" + std::to_string(sender->Port())), std::string::npos)
            << debugLines[0];
    }
}

TEST_F(Replication, MistypedSlotDropsThePeerAndLeavesTheField) {
    auto net = sender->CreateObject();
    net->SetText(0, "TShip");
    TShip& copy = Replica<TShip>();
    // hull is an int, so a float in its slot is a mismatch. The replica exists by then, which lets
    // the test see that its field keeps 100.
    net->SetFloat(1, 9.0f);
    ASSERT_TRUE(PumpUntil([&] { return SenderDropped(); }));
    EXPECT_EQ(copy.hull, 100);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_NE(debugLines[0].find("slot 1 does not match field hull"), std::string::npos) << debugLines[0];
    ASSERT_TRUE(PumpUntil([&] { return copy.deleted == 1; })) << "its objects close at the next update";
    EXPECT_EQ(RemoteMapped(), 0);
}

TEST_F(Replication, ClosedObjectIsMarkedDeletedAndLeavesTheMap) {
    auto ship = Local<TShip>(1);
    TShip& copy = Replica<TShip>();
    EXPECT_EQ(RemoteMapped(), 1);
    ship->deleteLocal();
    ASSERT_TRUE(PumpUntil([&] { return copy.deleted == 1; }));
    EXPECT_EQ(RemoteMapped(), 0);
    // The sender's entry is gone as well as the replica's. Reading copy is still allowed, because
    // received keeps the object alive.
    EXPECT_TRUE(TNetGameObject::_ngoMap.empty());
}

TEST_F(Replication, ReplicaNamesTheSendersAddressAndALocalObjectNone) {
    auto ship = Local<TShip>(1);
    TShip& copy = Replica<TShip>();
    EXPECT_EQ(copy.Ip(), "127.0.0.1");
    EXPECT_NE(copy._gnetObject->Owner()->Record(), nullptr) << "read from ENet's record";
    EXPECT_NE(sender->Port(), 0);
    EXPECT_EQ(copy.Port(), sender->Port());
    EXPECT_EQ(ship->Ip(), "0.0.0.0");
    EXPECT_EQ(ship->Port(), 0);
    TShip loose;
    EXPECT_EQ(loose.Ip(), "0.0.0.0");
    EXPECT_EQ(loose.Port(), 0);
    // The sender gone, its address is still known.
    sender.reset();
    ASSERT_TRUE(PumpUntil([&] { return copy.deleted == 1; }));
    // With the connection over there is no ENet record left to read, so the address has to come
    // from what was kept on this side.
    EXPECT_EQ(copy._gnetObject->Owner()->Record(), nullptr);
    EXPECT_EQ(copy.Ip(), "127.0.0.1");
}

TEST_F(Replication, TextOverTheLimitIsNotSentAndTriedAgain) {
    auto ship = Local<TShip>(1);
    ship->name = std::string(platform::netMaxText + 1, 'x');
    TShip& copy = Replica<TShip>();
    EXPECT_EQ(copy.name, "unnamed");
    // Index 2 is name, the third field with a slot. Its checksum stays 0 when the text is refused,
    // so the next sync tries again; one character less is exactly the limit and goes through.
    EXPECT_EQ(ship->_crcFields[2], 0);
    ASSERT_FALSE(debugLines.empty());
    EXPECT_NE(debugLines[0].find("name of TShip"), std::string::npos) << debugLines[0];
    ship->name.pop_back();
    ASSERT_TRUE(PumpUntil([&] { return copy.name.size() == platform::netMaxText; }));
}

using ReplicationLocal = ReplicationState;

TEST_F(ReplicationLocal, DeleteLocalUnbindsClosesAndStopsSynchronising) {
    auto loose = std::make_shared<TShip>();
    EXPECT_EQ(loose->deleteLocal(), 0);
    EXPECT_EQ(loose->deleted, 1);

    auto host = NetHost::Offline();
    auto ship = std::make_shared<TShip>();
    ship->Init(*host, 1);
    // This sync writes the fields into the slots, so slot 1 holds 100. The net object is then kept
    // aside, because deleteLocal unbinds it and the later change to hull must not reach it.
    TNetGameObject::syncLocalObjects();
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

TEST_F(ReplicationLocal, SecondInitKeepsTheFirstBinding) {
    auto host = NetHost::Offline();
    auto ship = std::make_shared<TShip>();
    ship->Init(*host, 0);
    auto net = ship->_gnetObject;
    ship->Init(*host, 1);
    EXPECT_EQ(ship->_gnetObject, net);
    EXPECT_EQ(TNetGameObject::_ngoLocalObjs.size(), 1u);
}

TEST_F(ReplicationLocal, ClassIsRegisteredCreatableWithItsFlagsOffTheWire) {
    const platform::ClassInfo* cls = platform::FindClass("tnetgameobject");
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(cls->CanCreate());
    std::vector<std::string> names;
    for (const platform::FieldInfo* field : cls->Fields()) {
        names.push_back(field->Name());
        const bool flag = field->Name() == "deleted" || field->Name() == "automatic" || field->Name() == "modified";
        // An int field takes a slot unless it is marked, so these three need the mark; otherwise
        // they would push the fields of derived classes to higher slots.
        EXPECT_EQ(field->Meta("NEXUM"), flag ? "0" : "") << field->Name();
        EXPECT_EQ(field->Type() == platform::FieldType::Int, flag) << field->Name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"_gnetObject", "deleted", "automatic", "modified", "_typeID", "_host",
                                               "_crcFields"}));
}

TEST(NetGameObjectAddress, PeerRecordGivesTheFirstAddressByteMostSignificant) {
    ENetPeer record{};
    const std::uint8_t bytes[4] = {127, 1, 2, 3};
    // ENet keeps the address in network byte order, so the bytes are copied in as they stand; 127,
    // 1, 2, 3 must come out as 0x7F010203 whatever the machine's own byte order.
    std::memcpy(&record.address.host, bytes, 4);
    record.address.port = 4321;
    std::int32_t host = -1;
    std::int32_t port = -1;
    EXPECT_EQ(TNetGameObject::_enet_peer_address(&record, host, port), 0);
    EXPECT_EQ(host, 0x7F010203);
    EXPECT_EQ(port, 4321);
    // A null record is answered with zeros, which overwrite the results of the call before.
    EXPECT_EQ(TNetGameObject::_enet_peer_address(nullptr, host, port), 0);
    EXPECT_EQ(host, 0);
    EXPECT_EQ(port, 0);
}

}  // namespace
