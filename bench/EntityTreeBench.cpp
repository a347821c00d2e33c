// Keeping world matrices current in a scene of 10,000 entities, five levels deep.
//
// MoveTheRoot and TurnEveryLeaf time the engine's own setters. The "Against" runs alternate, inside each
// iteration, the engine's setter with a full rebuild that keeps nothing: the same change, then every
// matrix it touches worked out again from the local values, sines and cosines included. The counter "ratio"
// is full rebuild time / engine time; each run also checks, after its last iteration, that the engine's
// matrices are bit for bit those of the full rebuild.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/TGlobal.h"
#include "engine/TPivot.h"
#include "tests/support/FreshLocalMatrix.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int entityCount = 10000;
constexpr int fanOut = 10;

// A root with ten children each, level by level, until there are 10,000 entities: levels of 1, 10, 100,
// 1,000 and 8,889.
struct Scene {
    TPivot* root = nullptr;
    std::vector<TPivot*> leaves;

    Scene() {
        root = TPivot::CreatePivot(nullptr);
        std::vector<TPivot*> level{root};
        int count = 1;
        while (count < entityCount) {
            std::vector<TPivot*> next;
            for (TPivot* parent : level)
                for (int i = 0; i < fanOut && count < entityCount; ++i, ++count) {
                    TPivot* child = TPivot::CreatePivot(parent);
                    child->PositionEntity(1, 0.5f, 2, 0);
                    child->RotateEntity(5, 10, 15, 0);
                    next.push_back(child);
                }
            level = std::move(next);
        }
        leaves = level;
    }
    ~Scene() { TGlobal::ClearWorld(1, 0, 0); }
};

// The world matrix from the parent's and the local values, every turn worked out from its angle.
void FullMatrix(TEntity* e) { e->mat = testsupport::FreshWorld(e->parent ? &e->parent->mat : nullptr, *e); }

void FullRebuild(TEntity* e) {
    FullMatrix(e);
    for (TEntity* child : e->child_list) FullRebuild(child);
}

// Every matrix of the scene as the engine left it, against a full rebuild of the same local values.
bool SameAsFullRebuild(const Scene& scene) {
    std::vector<TMatrix> engine;
    for (TEntity* e : TEntity::entity_list) engine.push_back(e->mat);
    FullRebuild(scene.root);
    std::size_t i = 0;
    for (TEntity* e : TEntity::entity_list)
        if (std::memcmp(e->mat.grid, engine[i++].grid, sizeof e->mat.grid) != 0) return false;
    return true;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

void Report(benchmark::State& state, const Scene& scene, double engine, double full) {
    state.counters["engine_us"] = engine * 1e6 / static_cast<double>(state.iterations());
    state.counters["full_us"] = full * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = engine > 0 ? full / engine : 0;
    if (!SameAsFullRebuild(scene)) state.SkipWithError("the engine's matrices differ from a full rebuild");
}

void MoveTheRoot(benchmark::State& state) {
    Scene scene;
    float x = 0;
    for (auto _ : state) {
        scene.root->PositionEntity(x += 0.01f, 0, 0, 0);
        benchmark::DoNotOptimize(scene.leaves.back()->mat.grid[3][0]);
    }
    state.SetItemsProcessed(state.iterations() * entityCount);
    state.counters["leaves"] = static_cast<double>(scene.leaves.size());
}
BENCHMARK(MoveTheRoot)->Unit(benchmark::kMicrosecond);

void TurnEveryLeaf(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (TPivot* leaf : scene.leaves) leaf->TurnEntity(0, 1, 0, 0);
        benchmark::DoNotOptimize(scene.leaves.back()->mat.grid[0][0]);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.leaves.size()));
}
BENCHMARK(TurnEveryLeaf)->Unit(benchmark::kMicrosecond);

// One pass: the root moved, or every leaf turned, by the engine's setter or by hand and a full rebuild.
void MoveRootByEngine(Scene& scene, float x) { scene.root->PositionEntity(x, 0, 0, 0); }
void MoveRootInFull(Scene& scene, float x) {
    scene.root->px = x;
    FullRebuild(scene.root);
}
void TurnLeavesByEngine(Scene& scene, float) {
    for (TPivot* leaf : scene.leaves) leaf->TurnEntity(0, 1, 0, 0);
}
void TurnLeavesInFull(Scene& scene, float) {
    for (TPivot* leaf : scene.leaves) {
        leaf->ry += 1;
        FullRebuild(leaf);
    }
}

// Each iteration runs a batch of passes of each kind in turn: back to back within a batch, so that each
// kind runs in its own steady state (a pass right after one of the other kind pays for the other's
// traces in the caches). The iteration's time is the engine's per pass.
template <void (*Engine)(Scene&, float), void (*Full)(Scene&, float)>
void AgainstFullRebuild(benchmark::State& state) {
    constexpr int batch = 16;
    Scene scene;
    float x = 0;
    double engine = 0, full = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) Engine(scene, x += 0.01f);
        benchmark::DoNotOptimize(scene.leaves.back()->mat.grid[0][0]);
        const double e = Seconds(t0) / batch;
        t0 = Clock::now();
        for (int i = 0; i < batch; ++i) Full(scene, x += 0.01f);
        benchmark::DoNotOptimize(scene.leaves.back()->mat.grid[0][0]);
        full += Seconds(t0) / batch;
        engine += e;
        state.SetIterationTime(e);
    }
    Report(state, scene, engine, full);
}
BENCHMARK(AgainstFullRebuild<MoveRootByEngine, MoveRootInFull>)
    ->Name("MoveTheRootAgainstFullRebuild")
    ->UseManualTime()
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AgainstFullRebuild<TurnLeavesByEngine, TurnLeavesInFull>)
    ->Name("TurnEveryLeafAgainstFullRebuild")
    ->UseManualTime()
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
