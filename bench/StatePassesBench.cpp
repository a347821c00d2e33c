// The framework's share of a frame: the update, post-update and render passes of a state with N game
// objects (one in a hundred a controller), three object animators each and twenty state animators, all
// hooks empty. The reference makes the same virtual calls straight over a vector: what is left is the
// cost of keys, snapshots, lookups and class selection. Run with --benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TGameObject.h"
#include "framework/TGameObjectAnimator.h"
#include "framework/TGameState.h"
#include "framework/TGameStateAnimator.h"
#include "framework/TMovableGameObjectController.h"

namespace {

std::shared_ptr<TGameState> BuildState(int objects) {
    RegisterFrameworkClasses();
    auto state = std::make_shared<TGameState>();
    state->state_key = "bench";
    for (int i = 0; i < objects; ++i) {
        std::shared_ptr<TGameObject> object;
        if (i % 100 == 0) {
            object = std::make_shared<TMovableGameObjectController>();
        } else {
            object = std::make_shared<TGameObject>();
        }
        state->AddGameObject("object" + std::to_string(i), object);
        for (int a = 0; a < 3; ++a)
            object->AddAnimator("animator" + std::to_string(a), std::make_shared<TGameObjectAnimator>(), 2);
    }
    for (int a = 0; a < 20; ++a)
        state->AddAnimator("state" + std::to_string(a), std::make_shared<TGameStateAnimator>(), 2);
    return state;
}

void StatePasses(benchmark::State& run) {
    auto state = BuildState(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        state->UpdateObjects();
        state->PostUpdateObjects();
        state->OnPreRender();
        state->OnPostRender();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(StatePasses)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ReferenceDirectCalls(benchmark::State& run) {
    auto state = BuildState(static_cast<int>(run.range(0)));
    std::vector<std::shared_ptr<TGameObject>> objects;
    std::vector<std::shared_ptr<TGameObjectAnimator>> objectAnimators;
    for (const auto& [key, object] : state->GameObjects) {
        objects.push_back(object);
        for (const auto& [k, a] : object->animators) objectAnimators.push_back(a);
    }
    std::vector<std::shared_ptr<TGameStateAnimator>> stateAnimators;
    for (const auto& [key, a] : state->animators) stateAnimators.push_back(a);
    for (auto _ : run) {
        std::size_t next = 0;
        for (const auto& object : objects) {
            for (int a = 0; a < 3; ++a) objectAnimators[next++]->OnAnimate(object.get(), 0);
            object->OnUpdate();
        }
        for (const auto& a : stateAnimators) a->OnAnimate(state.get(), 0);
        for (const auto& object : objects) object->OnPostUpdate();
        for (const auto& object : objects) object->OnPreRender();
        for (const auto& object : objects) object->OnPostRender();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(ReferenceDirectCalls)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
