// Toolkit costs that must grow no faster than their work, with the generated theme in an 800x600 window.
//
// CreateTopLevelButton/N: one button created with N top-level buttons on screen (and freed again, not
// timed). ButtonCreationGrowth/S/L: the same creation with S and with L top-level buttons on screen, in
// turn within one run: each round times 20 creations at one count and 20 at the other (the screen grown
// or shrunk between them, not timed), the count that goes first changing every round; "ratio" = the
// median over the rounds of (median at L) / (median at S), with its min and max. Both keep the thread on
// one core: a move to another core loses the cache the walks over the list work in.
// SendToBottomAgainstRaises/N: in each iteration, from the same state, the toolkit's SendToBottom of the
// newest button and the plain way, every other top-level gadget raised in turn over the whole list and
// the list sorted stable by z; both must leave the same z values and list order. "ratio" = plain / toolkit.
// ListboxFrame/N: one frame of the manager (Render and Update, clipping on, finished on the GPU) with a
// list box of N rows scrolled to the middle and the pointer over a row, alternating with the same frame of
// a list box of 100 rows in its place; "ratio" = N rows / 100 rows.
#include <GL/glew.h>
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gui/vv_TButton.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int repetitions = 10;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// The window, the theme and its fonts, the toolkit fresh.
struct Screen {
    Screen() {
        std::filesystem::current_path(PUGNARO_APP_DIR);
        platform::Graphics(800, 600, 0, 0, platform::BackBuffer | platform::DepthBuffer);
        platform::SetFramePacing(false);
        platform::SetSystemInput(false);
        vv_ResetModule();
        vv_TVelvarn::Init("theme");
    }
    ~Screen() {
        vv_ResetModule();
        platform::CloseGraphics();
    }
};

std::shared_ptr<vv_TButton> Button(int i) {
    return vv_CreateButton("button " + std::to_string(i), i * 7 % 700, i * 13 % 560, 80, 24, 0, nullptr, 0);
}

// Keeps the calling thread on the core it runs on while alive.
class PinnedToThisCore {
  public:
    PinnedToThisCore() {
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~PinnedToThisCore() { sched_setaffinity(0, sizeof before_, &before_); }
    PinnedToThisCore(const PinnedToThisCore&) = delete;
    PinnedToThisCore& operator=(const PinnedToThisCore&) = delete;

  private:
    cpu_set_t before_{};
};

void CreateTopLevelButton(benchmark::State& state) {
    Screen screen;
    PinnedToThisCore pinned;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) Button(i);
    for (auto _ : state) {
        const auto start = Clock::now();
        auto button = Button(count);
        state.SetIterationTime(Seconds(start, Clock::now()));
        button->Free();
    }
    state.counters["gadgets"] = double(vv_TGadget::list.size());
}

// Median seconds of creating one button (freed again, not timed) with the screen as it stands.
double MedianCreation(int rounds) {
    const int index = int(vv_TGadget::list.size());
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        auto button = Button(index);
        times.push_back(Seconds(start, Clock::now()));
        button->Free();
    }
    return Median(times);
}

void ButtonCreationGrowth(benchmark::State& state) {
    Screen screen;
    PinnedToThisCore pinned;
    const int small = int(state.range(0)), large = int(state.range(1));
    for (int i = 0; i < small; ++i) Button(i);
    std::vector<std::shared_ptr<vv_TButton>> added;
    const auto grow = [&] {
        for (int i = small; i < large; ++i) added.push_back(Button(i));
    };
    const auto shrink = [&] {
        for (const auto& b : added) b->Free();
        added.clear();
    };
    std::vector<double> ratios, smallTimes, largeTimes;
    bool smallFirst = true;
    for (auto _ : state) {
        double atSmall = 0, atLarge = 0;
        if (smallFirst) atSmall = MedianCreation(20);
        grow();
        atLarge = MedianCreation(20);
        shrink();
        if (!smallFirst) atSmall = MedianCreation(20);
        smallFirst = !smallFirst;
        smallTimes.push_back(atSmall);
        largeTimes.push_back(atLarge);
        ratios.push_back(atLarge / atSmall);
        state.SetIterationTime(atLarge);
    }
    state.counters["small_us"] = Median(smallTimes) * 1e6;
    state.counters["large_us"] = Median(largeTimes) * 1e6;
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = Min(ratios);
    state.counters["ratio_max"] = Max(ratios);
}

struct Stacking {
    std::vector<vv_GadgetPtr> order;
    std::vector<int> z;

    bool operator==(const Stacking&) const = default;
};

Stacking Take() {
    Stacking s{vv_TGadget::list, {}};
    for (const auto& g : s.order) s.z.push_back(g->z);
    return s;
}

void Restore(const Stacking& s) {
    vv_TGadget::list = s.order;
    for (std::size_t i = 0; i < s.order.size(); ++i) s.order[i]->z = s.z[i];
}

void RaiseEverySibling(vv_TGadget* g) {
    const auto gadgets = vv_TGadget::list;
    for (const auto& other : gadgets)
        if (other.get() != g && !other->Parent()) other->BringToTop();
    std::stable_sort(vv_TGadget::list.begin(), vv_TGadget::list.end(),
                     [](const vv_GadgetPtr& a, const vv_GadgetPtr& b) { return a->z < b->z; });
}

void SendToBottomAgainstRaises(benchmark::State& state) {
    Screen screen;
    const int count = int(state.range(0));
    std::shared_ptr<vv_TButton> newest;
    for (int i = 0; i < count; ++i) newest = Button(i);
    std::vector<double> toolkit, plain;
    for (auto _ : state) {
        const Stacking before = Take();
        auto start = Clock::now();
        newest->SendToBottom();
        toolkit.push_back(Seconds(start, Clock::now()));
        const Stacking result = Take();
        Restore(before);
        start = Clock::now();
        RaiseEverySibling(newest.get());
        plain.push_back(Seconds(start, Clock::now()));
        if (!(Take() == result)) {
            state.SkipWithError("the toolkit's SendToBottom left another order than the plain raises");
            return;
        }
        state.SetIterationTime(toolkit.back());
    }
    state.counters["plain_us"] = Median(plain) * 1e6;
    state.counters["ratio"] = Median(plain) / Median(toolkit);
}

// A list box of `rows` rows of the theme's font, the pointer over it, scrolled to the middle.
std::shared_ptr<vv_TListbox> RowsBox(int rows) {
    auto box = vv_CreateListbox(100, 80, 300, 400, nullptr);
    for (int i = 0; i < rows; ++i) box->addItem("entry number " + std::to_string(i), nullptr);
    for (int i = 0; i < 2; ++i) {
        vv_TVelvarn::Render();
        vv_TVelvarn::Update();
    }
    vv_TVScrollbar& bar = *box->vScrollbar;
    bar.scrollbarX = float(int((float(bar.scrollW) - bar.scrollbarW) / 2));
    return box;
}

double TimedFrame() {
    const auto start = Clock::now();
    vv_TVelvarn::Render();
    vv_TVelvarn::Update();
    glFinish();
    return Seconds(start, Clock::now());
}

void ListboxFrame(benchmark::State& state) {
    Screen screen;
    vv_TGadget::setClientView = 1;
    platform::InjectMouseMove(200, 250);
    auto reference = RowsBox(100);
    auto measured = RowsBox(int(state.range(0)));
    std::vector<double> frames, referenceFrames;
    for (auto _ : state) {
        reference->Hide();
        measured->Show();
        platform::Cls();
        frames.push_back(TimedFrame());
        measured->Hide();
        reference->Show();
        platform::Cls();
        referenceFrames.push_back(TimedFrame());
        state.SetIterationTime(frames.back());
    }
    state.counters["rows100_ms"] = Median(referenceFrames) * 1e3;
    state.counters["ratio"] = Median(frames) / Median(referenceFrames);
}

void Statistics(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return Min(v); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return Max(v); })
        ->DisplayAggregatesOnly(true);
}

}  // namespace

BENCHMARK(CreateTopLevelButton)->Arg(100)->Arg(800)->Arg(1600)->Iterations(20)->Unit(benchmark::kMicrosecond)->Apply(Statistics);
BENCHMARK(ButtonCreationGrowth)->Args({100, 800})->Args({800, 1600})->Iterations(20)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(SendToBottomAgainstRaises)->Arg(100)->Arg(800)->Arg(1600)->Iterations(5)->Unit(benchmark::kMicrosecond)->Apply(Statistics);
BENCHMARK(ListboxFrame)->Arg(100)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond)->Apply(Statistics);
