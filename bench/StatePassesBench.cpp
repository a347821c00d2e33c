// The framework's share of a frame: the update, post-update and render passes of a state with N game
// objects (one in a hundred a controller), three object animators each and twenty state animators, all
// hooks empty. The reference makes the same virtual calls straight over a vector: what is left is the
// cost of keys, snapshots, lookups and class selection. Each benchmark reports the heap allocations of
// its steady passes per object. Run with --benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true.
//
// Instructions per object: run one size under callgrind, counting only inside the two pass functions,
//   valgrind --tool=callgrind --callgrind-out-file=cg.out --toggle-collect='*OneStateFrame*'
//     --toggle-collect='*OneReferenceFrame*' bench/bench_StatePassesBench --benchmark_filter='objects:1000/cold:0'
//   callgrind_annotate --inclusive=yes cg.out
// and divide each function's inclusive count by its calls (callgrind_annotate --tree=caller) and by N.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/Spread.h"
#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TGameObject.h"
#include "framework/TGameObjectAnimator.h"
#include "framework/TGameState.h"
#include "framework/TGameStateAnimator.h"
#include "framework/TMovableGameObjectController.h"
#include "platform/Clock.h"

namespace {
std::size_t allocations = 0;
// Out of line, so that the compiler does not pair the free with a new it knows.
[[gnu::noinline]] void Release(void* p) { std::free(p); }
}  // namespace

// Every heap allocation of the program is counted.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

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

// The framework's passes of one frame.
[[gnu::noinline]] void OneStateFrame(TGameState& state) {
    state.UpdateObjects();
    state.PostUpdateObjects();
    state.OnPreRender();
    state.OnPostRender();
}

struct DirectCalls {
    std::vector<std::shared_ptr<TGameObject>> objects;
    std::vector<std::shared_ptr<TGameObjectAnimator>> objectAnimators;
    std::vector<std::shared_ptr<TGameStateAnimator>> stateAnimators;
};

// The same hooks of one frame, called straight.
[[gnu::noinline]] void OneReferenceFrame(TGameState& state, const DirectCalls& calls) {
    std::size_t next = 0;
    for (const auto& object : calls.objects) {
        // Each object's animators run with one clock reading of their own, as in the state's pass.
        const int ms = static_cast<int>(platform::Millisecs());
        for (int a = 0; a < 3; ++a) calls.objectAnimators[next++]->OnAnimate(object.get(), ms);
        object->OnUpdate();
    }
    const int ms = static_cast<int>(platform::Millisecs());
    for (const auto& a : calls.stateAnimators) a->OnAnimate(&state, ms);
    for (const auto& object : calls.objects) object->OnPostUpdate();
    for (const auto& object : calls.objects) object->OnPreRender();
    for (const auto& object : calls.objects) object->OnPostRender();
}

// Runs `frame` once to warm up, then in the timed loop, back to back or (range 1 nonzero) each after the
// caches were filled with other data; reports the loop's allocations per object.
template <class Frame>
void TimeFrames(benchmark::State& run, Frame frame) {
    const bool cold = run.range(1) != 0;
    frame();
    const std::size_t before = allocations;
    for (auto _ : run) {
        if (cold) {
            run.PauseTiming();
            benchspread::EvictCaches();
            run.ResumeTiming();
        }
        frame();
    }
    const double objects = static_cast<double>(run.iterations()) * static_cast<double>(run.range(0));
    run.counters["allocs/object"] = static_cast<double>(allocations - before) / objects;
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// 1,000 objects (some 2 MB with their animators) stay in the last-level cache between frames run back to
// back and 10,000 do not: the cold runs compare the sizes with every frame starting from memory.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"objects", "cold"})->ArgsProduct({{1000, 10000, 100000}, {0, 1}})->Unit(benchmark::kMicrosecond);
}

void StatePasses(benchmark::State& run) {
    auto state = BuildState(static_cast<int>(run.range(0)));
    TimeFrames(run, [&] { OneStateFrame(*state); });
}
BENCHMARK(StatePasses)->Apply(Sizes);

void ReferenceDirectCalls(benchmark::State& run) {
    auto state = BuildState(static_cast<int>(run.range(0)));
    DirectCalls calls;
    for (const auto& [key, object] : state->GameObjects) {
        calls.objects.push_back(object);
        for (const auto& [k, a] : object->animators) calls.objectAnimators.push_back(a);
    }
    for (const auto& [key, a] : state->animators) calls.stateAnimators.push_back(a);
    TimeFrames(run, [&] { OneReferenceFrame(*state, calls); });
}
BENCHMARK(ReferenceDirectCalls)->Apply(Sizes);

}  // namespace
