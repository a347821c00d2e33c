// Local synchronisation of 1,000 automatic replicated objects with eight replicable fields, against a
// hand-written loop that does the same work (read each field, checksum it, compare, write the slot when
// it changed) through direct member access instead of the type registry; the two alternate within one
// benchmark and the counter "ratio" is replication time / hand time.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <bit>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/TNetGameObject.h"
#include "platform/NetHost.h"
#include "platform/TypeRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

// Eight fields of three kinds (four ints, two floats, two strings) give HandShip::Sync the same
// mix of work that the registry does. Members added here also need a Field call in
// RegisterBenchShip and a slot in HandShip, or the two sides no longer do equal work.
struct TBenchShip : TNetGameObject {
    std::int32_t hull = 100, shield = 50, ammo = 20, crew = 4;
    float x = 1.0f, y = 2.0f;
    std::string name = "Aurora", captain = "Vela";
};

void RegisterBenchShip() {
    platform::RegisterClass<TBenchShip>("TBenchShip")
        .Base<TNetGameObject>()
        .Creatable()
        .Field("hull", &TBenchShip::hull)
        .Field("shield", &TBenchShip::shield)
        .Field("ammo", &TBenchShip::ammo)
        .Field("crew", &TBenchShip::crew)
        .Field("x", &TBenchShip::x)
        .Field("y", &TBenchShip::y)
        .Field("name", &TBenchShip::name)
        .Field("captain", &TBenchShip::captain);
}

std::int32_t Crc(const void* bytes, std::size_t size) {
    return static_cast<std::int32_t>(crc32(0, static_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
}
// The prefix gives an empty text one byte to hash; the CRC of no bytes is 0, which is what sent
// starts with. "Vela" is hashed as the five bytes "qVela", hence size + 1. The temporary string
// lives until Crc has returned.
std::int32_t CrcText(const std::string& text) { return Crc(("q" + text).data(), text.size() + 1); }

// The same objects' fields synchronised by hand.
struct HandShip {
    std::shared_ptr<TBenchShip> ship;
    std::shared_ptr<platform::NetObject> net;
    // Checksums of the values last written: 0 to 3 for the ints, 4 and 5 for the floats, 6 and 7
    // for the texts. The network slot is always this index plus 1.
    std::array<std::int32_t, 8> sent{};

    void Sync() {
        TBenchShip& s = *ship;
        const std::int32_t ints[4] = {s.hull, s.shield, s.ammo, s.crew};
        for (int n = 0; n < 4; ++n) {
            const std::int32_t crc = Crc(&ints[n], 4);
            // The comparison comes first, so an unchanged field costs no SetInt call. The checksum
            // is stored only when SetInt reports success; otherwise the next Sync tries the write
            // again.
            if (crc != sent[n] && net->SetInt(n + 1, ints[n])) sent[n] = crc;
        }
        const float floats[2] = {s.x, s.y};
        for (int n = 0; n < 2; ++n) {
            const std::int32_t crc = Crc(&floats[n], 4);
            // For y, n is 1: the value goes to slot 6 and its checksum to sent[5].
            if (crc != sent[4 + n] && net->SetFloat(5 + n, floats[n])) sent[4 + n] = crc;
        }
        // Pointers, so that the strings aren't copied within the timed work.
        const std::string* texts[2] = {&s.name, &s.captain};
        for (int n = 0; n < 2; ++n) {
            const std::int32_t crc = CrcText(*texts[n]);
            if (crc != sent[6 + n] && net->SetText(7 + n, *texts[n])) sent[6 + n] = crc;
        }
    }
};

struct Fleet {
    static constexpr int count = 1000;
    // Each side has its own host, so the updates and send statistics of one don't include the
    // other's objects.
    std::unique_ptr<platform::NetHost> host = platform::NetHost::Offline();
    std::unique_ptr<platform::NetHost> handHost = platform::NetHost::Offline();
    std::vector<std::shared_ptr<TBenchShip>> ships;
    std::vector<HandShip> hand;

    Fleet() {
        InitNexumModule();
        RegisterBenchShip();
        ResetNexumModule();
        for (int i = 0; i < count; ++i) {
            auto ship = std::make_shared<TBenchShip>();
            ship->Init(*host, 1);
            ships.push_back(ship);
            hand.push_back({std::make_shared<TBenchShip>(), handHost->CreateObject(), {}});
        }
        // One full round on both sides before timing: the first writes and their updates happen
        // here, so the benchmarks start from fields that were already synchronised.
        TNetGameObject::syncLocalObjects();
        host->Update();
        for (auto& h : hand) h.Sync();
        handHost->Update();
    }
    ~Fleet() { ResetNexumModule(); }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Report(benchmark::State& state, double sync, double reference) {
    state.counters["sync_ms"] = benchmark::Counter(sync * 1e3 / static_cast<double>(state.iterations()));
    state.counters["hand_ms"] = benchmark::Counter(reference * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(reference > 0 ? sync / reference : 0);
}

// Nothing changed: every field is read and checksummed, nothing is written.
void BM_SyncLocalUnchanged(benchmark::State& state) {
    Fleet fleet;
    double sync = 0, reference = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TNetGameObject::syncLocalObjects();
        const auto t1 = Clock::now();
        for (auto& h : fleet.hand) h.Sync();
        const auto t2 = Clock::now();
        sync += Seconds(t1 - t0);
        reference += Seconds(t2 - t1);
        // Only the replication time counts as the iteration's time; the hand loop shows up solely
        // in the counters.
        state.SetIterationTime(Seconds(t1 - t0));
    }
    Report(state, sync, reference);
}
BENCHMARK(BM_SyncLocalUnchanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One field changed in each object, then the host's update sends it; "bytes" is what one update sends
// to each peer.
void BM_SyncLocalOneFieldChanged(benchmark::State& state) {
    Fleet fleet;
    double sync = 0, reference = 0;
    std::int32_t value = 0;
    // Read after Fleet's constructor has run its first update, so the initial sending of all
    // fields isn't counted.
    const std::uint64_t bytesBefore = fleet.host->SendStats().bytes;
    for (auto _ : state) {
        // Each iteration's value differs from the one before, and the first, 1, differs from the
        // initial ammo of 20, so the checksum test sees a new value in every ship.
        ++value;
        for (auto& ship : fleet.ships) ship->ammo = value;
        // Both fleets are changed before t0, which keeps the assignments out of either time.
        for (auto& h : fleet.hand) h.ship->ammo = value;
        const auto t0 = Clock::now();
        TNetGameObject::syncLocalObjects();
        fleet.host->Update();
        const auto t1 = Clock::now();
        for (auto& h : fleet.hand) h.Sync();
        fleet.handHost->Update();
        const auto t2 = Clock::now();
        sync += Seconds(t1 - t0);
        reference += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    Report(state, sync, reference);
    state.counters["bytes"] = benchmark::Counter(
        static_cast<double>(fleet.host->SendStats().bytes - bytesBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SyncLocalOneFieldChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
