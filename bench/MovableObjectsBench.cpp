// The framework's share of moving N boxers a frame: each movable object moved, turned and recorded once.
// The reference makes the same engine calls straight on the entities (the move and turn scaled by hand,
// the record read into plain floats): what is left is the framework's own cost. Run with
// --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TPivot.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/FrameworkModule.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TMovableGameObject.h"

namespace {

struct Scene {
    std::shared_ptr<TGameState> state = std::make_shared<TGameState>();
    std::vector<std::shared_ptr<TMovableGameObject>> movers;

    explicit Scene(int count) {
        InitEngineModule();
        ResetFrameworkModule();
        TGame::timer->speedfactor = 1.0f;
        state->state_key = "bench";
        for (int i = 0; i < count; ++i) {
            auto mover = std::make_shared<TMovableGameObject>();
            state->AddGameObject("boxer" + std::to_string(i), mover);
            mover->SetNodeObject(CreatePivot(nullptr));
            movers.push_back(mover);
        }
    }
    ~Scene() {
        movers.clear();
        state->GameObjects.clear();
        ClearWorld(1, 0, 0);
    }
};

void MoveTurnRecord(benchmark::State& run) {
    Scene scene(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        for (const auto& mover : scene.movers) {
            mover->Move(0, 0, 0.1f, 1);
            mover->Turn(0, 1, 0);
            mover->OnPostUpdate();
        }
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(MoveTurnRecord)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ReferenceEngineCalls(benchmark::State& run) {
    Scene scene(static_cast<int>(run.range(0)));
    std::vector<float> record(12);
    for (auto _ : run) {
        for (const auto& mover : scene.movers) {
            TEntity* e = mover->_node;
            const float f = TGame::timer->speedfactor;
            MoveEntity(e, 0, 0, 0.1f * f);
            TurnEntity(e, 0, 1.0f * f, 0, 0);
            for (int global = 1; global >= 0; --global) {
                record[0] = EntityX(e, global);
                record[1] = EntityY(e, global);
                record[2] = EntityZ(e, global);
                record[3] = EntityPitch(e, global);
                record[4] = EntityYaw(e, global);
                record[5] = EntityRoll(e, global);
            }
            benchmark::DoNotOptimize(record.data());
        }
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(ReferenceEngineCalls)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
