// A state's animators at N = 1,000, 10,000 and 100,000, all in one sequence with empty hooks: one pass
// over them, and registering them into an empty state. The pass is compared with the same virtual calls
// straight over a vector, both also from cold caches (cold:1); registering with putting the same keys and
// animators into a map by key and a list of keys, the storage a state keeps them in. Run with --benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true.
//
// Instructions per animator, which should not grow with N: run one benchmark and size under callgrind,
// counting only inside the state's operation,
//   valgrind --tool=callgrind --callgrind-out-file=cg.out --toggle-collect='TGameState::RunAnimators()'
//     bench/bench_StateAnimatorsBench --benchmark_filter='^StateAnimatorPass/animators:1000/cold:0$' --benchmark_min_time=0.001
// (for registering, --toggle-collect='TGameState::AddAnimator*' and ^StateAnimatorRegistration/...), then
// divide the inclusive count (callgrind_annotate --tree=caller --inclusive=yes cg.out) by its calls, and
// a pass's also by N.
#include <benchmark/benchmark.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Spread.h"
#include "framework/FrameworkModule.h"
#include "framework/TGameState.h"
#include "framework/TGameStateAnimator.h"

namespace {

struct Animators {
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<TGameStateAnimator>> animators;

    explicit Animators(int count) {
        for (int i = 0; i < count; ++i) {
            keys.push_back("animator" + std::to_string(i));
            animators.push_back(std::make_shared<TGameStateAnimator>());
        }
    }
};

// Runs `pass` in the timed loop, back to back or (range 1 nonzero) each after the caches were filled
// with other data: 10,000 animators stay in the last-level cache between passes and 100,000 do not.
template <class Pass>
void TimePasses(benchmark::State& run, Pass pass) {
    const bool cold = run.range(1) != 0;
    for (auto _ : run) {
        if (cold) {
            run.PauseTiming();
            benchspread::EvictCaches();
            run.ResumeTiming();
        }
        pass();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// A fixed count of passes: the cache filling between cold passes takes far longer than the passes.
void PassSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"animators", "cold"})
        ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
        ->Iterations(300)
        ->Unit(benchmark::kMicrosecond);
}

void StateAnimatorPass(benchmark::State& run) {
    RegisterFrameworkClasses();
    Animators made(static_cast<int>(run.range(0)));
    auto state = std::make_shared<TGameState>();
    for (std::size_t i = 0; i < made.keys.size(); ++i) state->AddAnimator(made.keys[i], made.animators[i], 2);
    TimePasses(run, [&] { state->RunAnimators(); });
}
BENCHMARK(StateAnimatorPass)->Apply(PassSizes);

void ReferenceAnimatorCalls(benchmark::State& run) {
    Animators made(static_cast<int>(run.range(0)));
    auto state = std::make_shared<TGameState>();
    TimePasses(run, [&] {
        for (const auto& animator : made.animators)
            if (animator->OnAnimate(state.get(), 0) != 0) break;
    });
}
BENCHMARK(ReferenceAnimatorCalls)->Apply(PassSizes);

void StateAnimatorRegistration(benchmark::State& run) {
    RegisterFrameworkClasses();
    Animators made(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        run.PauseTiming();
        auto state = std::make_shared<TGameState>();
        run.ResumeTiming();
        for (std::size_t i = 0; i < made.keys.size(); ++i) state->AddAnimator(made.keys[i], made.animators[i], 2);
        run.PauseTiming();
        state.reset();
        run.ResumeTiming();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(StateAnimatorRegistration)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ReferenceMapAndList(benchmark::State& run) {
    Animators made(static_cast<int>(run.range(0)));
    using Storage = std::pair<std::map<std::string, std::shared_ptr<TGameStateAnimator>>, std::list<std::string>>;
    for (auto _ : run) {
        run.PauseTiming();
        auto storage = std::make_unique<Storage>();
        run.ResumeTiming();
        for (std::size_t i = 0; i < made.keys.size(); ++i) {
            storage->first.emplace(made.keys[i], made.animators[i]);
            storage->second.push_back(made.keys[i]);
        }
        run.PauseTiming();
        storage.reset();
        run.ResumeTiming();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(ReferenceMapAndList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
