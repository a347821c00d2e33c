// The real program (the staged pugnaro in an application folder of its own, with every generated data
// file linked) against the empty SDL and OpenGL window of bench_EmptyWindow, both started as processes
// on the display of the run (run under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24"). Both carry the
// frame probe (LD_PRELOAD), which notes the first frame presented and when watched pixels show.
//
// - StartUpToFirstFrame: from the start of the process to its first presented frame; the two programs
//   alternate, each first every other time. Per repetition "ratio" = program / reference.
// - OwnMemoryInMatch: own memory (private pages: Private_Clean + Private_Dirty of /proc/<pid>/smaps_rollup)
//   of the reference after its first frames, and of the program in a match, entered a hundred times from
//   the title menu by real X input (xdotool through XTEST: a click on "1 PLAYER", Esc back to the title).
//   A match is known by the ring's top view at 800x600: the canvas and both boxers' colours at their
//   points. The counters give the program's own memory above the reference's at the 10th and the 100th
//   entry and the spread over entries 10 to 100.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/Spread.h"
#include "tests/game/harness/GameDataFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int startRepetitions = 20;
constexpr int ringEntries = 100;
// The ring's top view at 800x600: the canvas at the centre, the white and the black boxer.
constexpr const char* ringPixels = "400,300,197,146,58;166,146,214,215,214;645,475,0,0,0";
// The middle of the title menu's "1 PLAYER" entry at 800x600 (design y 125, 55 high).
constexpr int onePlayerX = 400, onePlayerY = 152;

using benchspread::Max;
using benchspread::Median;
using benchspread::Min;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Own memory of a process in MB: its private pages.
double OwnMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    double kb = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            double value = 0;
            fields >> value;
            kb += value;
        }
    }
    return kb / 1024;
}

// A program started with the probe; stopped (terminate request, then kill) when it goes.
class Launched {
  public:
    Launched(const fs::path& program, const fs::path& probeFile, const std::string& pixels = "") {
        fs::remove(probeFile);
        probe_ = probeFile;
        std::vector<std::string> env{"LD_PRELOAD=" PUGNARO_PROBE_LIBRARY, "PUGNARO_PROBE_FILE=" + probeFile.string()};
        if (!pixels.empty()) env.push_back("PUGNARO_PROBE_PIXELS=" + pixels);
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = program.string();
        char* argv[] = {path.data(), nullptr};
        started_ = NowNs();
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
    }
    ~Launched() { Stop(); }
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    pid_t Pid() const { return pid_; }
    long long Started() const { return started_; }

    // The time of the n-th (from 1) probe line of the kind, waiting for it up to the limit; 0 if none.
    long long Await(const std::string& kind, int n, std::chrono::milliseconds limit) const {
        const auto end = Clock::now() + limit;
        do {
            int seen = 0;
            std::ifstream in(probe_);
            for (std::string word; in >> word;) {
                long long ns = 0;
                in >> ns;
                if (word == kind && ++seen == n) return ns;
            }
            if (Exited()) return 0;
            std::this_thread::sleep_for(2ms);
        } while (Clock::now() < end);
        return 0;
    }

    bool Exited() const {
        int status = 0;
        return pid_ <= 0 || waitpid(pid_, &status, WNOHANG) == pid_;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    long long started_ = 0;
    fs::path probe_;
};

// The staged program copied into a fresh application folder with the generated data linked.
struct StagedProgram {
    gametest::GameDataFolder app;
    fs::path program = app.Path() / "pugnaro";
    StagedProgram() { fs::copy_file(PUGNARO_PROGRAM, program, fs::copy_options::overwrite_existing); }
};

int Run(const std::string& command) { return std::system(command.c_str()); }

// Real input as a person gives it, through XTEST to the program's window (the one open at a time).
class XInput {
  public:
    explicit XInput(pid_t pid) : pid_(pid) {}

    bool FindWindow() {
        const std::string out = (fs::temp_directory_path() / ("pugnaro-bench-window-" + std::to_string(pid_))).string();
        for (int attempt = 0; attempt < 100 && window_.empty(); ++attempt) {
            Run("xdotool search --onlyvisible --name '^Pugnaro v1.01$' > " + out + " 2>/dev/null");
            std::ifstream in(out);
            for (std::string id; in >> id;) window_ = id;  // the last: the one made most recently
            if (window_.empty()) std::this_thread::sleep_for(100ms);
        }
        fs::remove(out);
        return !window_.empty();
    }
    void Click(int x, int y) {
        Run("xdotool windowfocus --sync " + window_ + " mousemove --window " + window_ + " " + std::to_string(x) +
            " " + std::to_string(y) + " mousedown 1 sleep 0.1 mouseup 1");
    }
    void Key(const std::string& key) {
        Run("xdotool windowfocus --sync " + window_ + " keydown " + key + " sleep 0.1 keyup " + key);
    }

  private:
    pid_t pid_;
    std::string window_;
};

void StartUpToFirstFrame(benchmark::State& state) {
    StagedProgram staged;
    const fs::path probe = staged.app.Path() / "probe.txt";
    static bool programFirst = false;
    for (auto _ : state) {
        double times[2] = {};  // program, reference
        programFirst = !programFirst;
        for (int turn = 0; turn < 2; ++turn) {
            const bool program = (turn == 0) == programFirst;
            Launched launched(program ? staged.program : fs::path(PUGNARO_EMPTY_WINDOW), probe);
            const long long first = launched.Await("first_frame", 1, 30s);
            if (first == 0) {
                state.SkipWithError(program ? "the program showed no frame" : "the reference showed no frame");
                return;
            }
            times[program ? 0 : 1] = static_cast<double>(first - launched.Started()) / 1e9;
        }
        state.SetIterationTime(times[0]);
        state.counters["program_ms"] = times[0] * 1e3;
        state.counters["reference_ms"] = times[1] * 1e3;
        state.counters["ratio"] = times[0] / times[1];
    }
}
BENCHMARK(StartUpToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(startRepetitions)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->DisplayAggregatesOnly(true);

// The reference's own memory once it has drawn for a second, median of five starts.
double ReferenceMegabytes(const fs::path& probe, std::vector<double>& samples) {
    for (int i = 0; i < 5; ++i) {
        Launched launched(PUGNARO_EMPTY_WINDOW, probe);
        if (launched.Await("first_frame", 1, 30s) == 0) return 0;
        std::this_thread::sleep_for(1s);
        samples.push_back(OwnMegabytes(launched.Pid()));
    }
    return Median(samples);
}

void OwnMemoryInMatch(benchmark::State& state) {
    StagedProgram staged;
    const fs::path probe = staged.app.Path() / "probe.txt";
    for (auto _ : state) {
        std::vector<double> referenceSamples;
        const double reference = ReferenceMegabytes(probe, referenceSamples);
        if (reference == 0) {
            state.SkipWithError("the reference showed no frame");
            return;
        }
        Launched game(staged.program, probe, ringPixels);
        XInput input(game.Pid());
        if (game.Await("first_frame", 1, 30s) == 0 || !input.FindWindow()) {
            state.SkipWithError("the program showed no window");
            return;
        }
        std::vector<double> inMatch;
        for (int entry = 1; entry <= ringEntries; ++entry) {
            // Clicks until the ring shows: the splash and the menu take their time the first time.
            bool entered = false;
            for (int click = 0; click < 40 && !entered; ++click) {
                input.Click(onePlayerX, onePlayerY);
                entered = game.Await("shown", entry, 1500ms) != 0;
            }
            if (!entered) {
                state.SkipWithError(("ring entry " + std::to_string(entry) + " never showed the ring").c_str());
                return;
            }
            std::this_thread::sleep_for(500ms);  // the match under way
            inMatch.push_back(OwnMegabytes(game.Pid()));
            input.Key("Escape");
            if (game.Await("gone", entry, 5s) == 0) {
                state.SkipWithError(("Esc in match " + std::to_string(entry) + " did not leave it").c_str());
                return;
            }
        }
        const std::vector<double> late(inMatch.begin() + 9, inMatch.end());
        state.SetIterationTime(1);
        state.counters["reference_MB"] = reference;
        state.counters["reference_min_MB"] = Min(referenceSamples);
        state.counters["reference_max_MB"] = Max(referenceSamples);
        state.counters["match1_MB"] = inMatch.front();
        state.counters["match10_MB"] = inMatch[9];
        state.counters["match100_MB"] = inMatch.back();
        state.counters["above_reference_match10_MB"] = inMatch[9] - reference;
        state.counters["above_reference_match100_MB"] = inMatch.back() - reference;
        state.counters["matches10to100_median_MB"] = Median(late);
        state.counters["matches10to100_min_MB"] = Min(late);
        state.counters["matches10to100_max_MB"] = Max(late);
        state.counters["growth_10_to_100_MB"] = inMatch.back() - inMatch[9];
    }
}
BENCHMARK(OwnMemoryInMatch)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

}  // namespace
