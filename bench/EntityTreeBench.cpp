// Keeping world matrices current in a scene of 10,000 entities, five levels deep.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/TGlobal.h"
#include "engine/TPivot.h"

namespace {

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

}  // namespace
