// One whole frame of a match against the engine's drawing of the same scene alone, 800x600 in the Xvfb
// window. The game's frame is the main loop's: the state passes (controllers, boxers and their animators,
// the ring's animators with the punch resolution and, once a match saves them, the settings), the world
// update with the boxers' collisions, the clear, RenderWorld, the head-up display, the toolkit's pass and
// the flip. The reference draws the scene the frame has just left with RenderWorld and flips: the one
// piece of work both must do. Each ends with glFinish, and the two alternate (each goes first every
// other frame) on the game's harness: the fake clock steps 16 and 17 ms in turn, so that the speed factor
// stays about 1 whatever the machine.
//
// Before timing, both pictures are read back: below the head-up display they must be the same and not
// one flat colour, and above it the frame's must show the display; else the benchmark stops with an
// error.
//
// Two matches in the top view ("ortho_view") and in "overhead_angled_view":
// - Scripted: the two test players of the ring's tests, no controllers; every 30 frames the benchmark
//   puts the boxers face to face, each a punch's reach from the other, and starts a punch of each, so that
//   the resolution finds contacts, blocks and hits, and the reels and crunches run.
// - OnePlayer: the one-player match as "1 PLAYER" makes it (the set-up state, then the ring), the white
//   keyboard controller driven by scripted keys (forward held, the punch tapped every 20 frames), the
//   computer boxer, and the ring's keys storing the view in settings.ini every frame.
//
// Each repetition gives "ratio" = frame time / reference time over its frames and "ratio_of_pairs", the
// median of the frame-by-frame ratios (less moved by a stray slow frame); the aggregates give median,
// mean, spread, min and max over the repetitions.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/Spread.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/FrameBackend.h"
#include "framework/TGame.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "tests/game/RingHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int repetitions = 10;
constexpr int framesPerRepetition = 300;
constexpr int punchEvery = 30;  // frames
constexpr int keyPunchEvery = 20;
// Everything of the head-up display lies above this screen row at 800x600 (the clock's text at design
// y 65 in its 18-pixel font; the status, drawn only while no match runs, is not shown in a fight).
constexpr int hudBottom = 100;

using benchspread::Max;
using benchspread::Min;
using benchspread::Timed;

// The back buffer, bottom row first.
std::vector<unsigned char> ReadBackBuffer() {
    const int w = platform::GraphicsWidth(), h = platform::GraphicsHeight();
    std::vector<unsigned char> pixels(4 * static_cast<std::size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

enum class Match { scripted, onePlayer };

// A match on the game's harness, drawn into the window. The harness is a test fixture; here it is set up
// and torn down by hand, once per repetition.
class RingScene : public gametest::RingHarness<gametest::GameHarnessOnScreen> {
  public:
    void TestBody() override {}

    // The game started with the view as settings.ini's default, the match entered and its fight begun.
    bool Open(const std::string& view, Match match) {
        match_ = match;
        SetUp();
        app.Write("settings.ini", "[views]\r\ndefault=" + view + "\r\n");
        StartToTitle();
        if (match == Match::scripted) {
            EnterRing();
        } else {
            SetUpMatch(singlePlayerInitKey);
        }
        if (CurrentStateKey() != boxingRingKey) return false;
        // The ready phase in long frames, until the start delay starts the match.
        if (!RunUntil([] { return gametest::RingState()->match_started == 1; }, 100, 40)) return false;
        if (match == Match::onePlayer) platform::InjectKey(upKey, true);
        return true;
    }

    void Close() {
        if (match_ == Match::onePlayer) platform::InjectKey(upKey, false);
        TearDown();
    }

    // What the benchmark does between frames, untimed: its script and the scores kept off a knock-out.
    void Script() {
        ++frame_;
        if (match_ == Match::scripted && frame_ % punchEvery == 1) FaceAndPunch();
        if (match_ == Match::onePlayer && frame_ % keyPunchEvery <= 1)
            platform::InjectKey(punchKey, frame_ % keyPunchEvery == 1);
        for (const char* key : {whitePlayerKey, blackPlayerKey})
            if (auto player = gametest::RingPlayer(key)) player->score = 0;
    }

    void Frame() { RunFrames(1, frame_ % 2 == 0 ? 16 : 17); }
    static bool InRing() { return CurrentStateKey() == boxingRingKey; }
    std::shared_ptr<FrameBackend> Backend() const { return backend; }

    // The back buffer of the next frame, as it is about to be presented.
    std::vector<unsigned char> FramePicture() {
        std::vector<unsigned char> picture;
        backend->beforePresent = [&picture] { picture = ReadBackBuffer(); };
        Frame();
        backend->beforePresent = nullptr;
        return picture;
    }

  private:
    static constexpr int upKey = 38, punchKey = 13;  // the white boxer's defaults

    // White at the origin facing +z, black a fist's reach ahead pointed back at it; both punch.
    static void FaceAndPunch() {
        std::shared_ptr<TBoxer> white = gametest::RingBoxer(whiteBoxerKey);
        std::shared_ptr<TBoxer> black = gametest::RingBoxer(blackBoxerKey);
        if (!white || !black) return;
        PositionEntity(white->GetNodeObject(), 0, 0, 0, 1);
        RotateEntity(white->GetNodeObject(), 0, 0, 0, 1);
        PositionEntity(black->GetNodeObject(), 2.45f, 0, 7, 1);
        PointEntity(black->GetNodeObject(), white->GetNodeObject(), 0);
        white->Punch(black.get());
        black->Punch(white.get());
    }

    Match match_ = Match::scripted;
    int frame_ = 0;
};


// Where a frame's time goes: the harness's backend with every step's end waited for (glFinish) and
// stamped. Waiting changes how the renderer overlaps its work, so these runs are apart from the ratios.
class PiecesBackend : public FrameBackend {
  public:
    // The steps of a frame between two stamps, in order.
    static constexpr const char* pieces[] = {"passes", "world_update", "post_update_and_clear", "render_world",
                                             "hud",    "toolkit",      "end_2d",                "flip"};
    static constexpr int pieceCount = sizeof pieces / sizeof pieces[0];

    explicit PiecesBackend(std::shared_ptr<FrameBackend> inner) : inner_(std::move(inner)) {}

    double seconds[pieceCount] = {};

    bool TerminateRequested() override {
        const bool stop = inner_->TerminateRequested();
        if (!stop) Stamp(-1);
        return stop;
    }
    void UpdateWorld(float step) override {
        Stamp(0);
        inner_->UpdateWorld(step);
        Stamp(1);
    }
    void SetViewport(int x, int y, int width, int height) override { inner_->SetViewport(x, y, width, height); }
    void SetClsColor(int red, int green, int blue) override { inner_->SetClsColor(red, green, blue); }
    void Cls() override { inner_->Cls(); }
    void RenderWorld() override {
        Stamp(2);
        inner_->RenderWorld();
        Stamp(3);
    }
    void BeginDrel2D() override { inner_->BeginDrel2D(); }
    void ToolkitRender() override {
        Stamp(4);
        inner_->ToolkitRender();
    }
    void ToolkitUpdate() override {
        inner_->ToolkitUpdate();
        Stamp(5);
    }
    void EndDrel2D() override { inner_->EndDrel2D(); }
    void Flip() override {
        Stamp(6);
        inner_->Flip();
        Stamp(7);
    }
    bool GraphicsModeExists(int width, int height, int depth) override {
        return inner_->GraphicsModeExists(width, height, depth);
    }
    void Graphics3D(int width, int height, int depth, int mode, int rate) override {
        inner_->Graphics3D(width, height, depth, mode, rate);
    }
    void AmbientLight(float red, float green, float blue) override { inner_->AmbientLight(red, green, blue); }
    void ToolkitInit(const std::string& themePath) override { inner_->ToolkitInit(themePath); }
    void CloseGraphics() override { inner_->CloseGraphics(); }

  private:
    // The end of the piece (-1: the start of the frame).
    void Stamp(int piece) {
        glFinish();
        const auto now = Clock::now();
        if (piece >= 0) seconds[piece] += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

    std::shared_ptr<FrameBackend> inner_;
    Clock::time_point last_ = Clock::now();
};

void ReferenceFrame() {
    RenderWorld();
    platform::Flip();
    glFinish();
}

// Why the frame's picture and the reference's do not show the same scene, or "".
std::string Difference(const std::vector<unsigned char>& frame, const std::vector<unsigned char>& reference) {
    const int w = platform::GraphicsWidth(), h = platform::GraphicsHeight();
    if (frame.size() != reference.size() || frame.empty()) return "no picture read back";
    std::size_t below = 0, above = 0;
    bool flat = true;
    for (int y = 0; y < h; ++y) {
        const bool inHud = h - 1 - y < hudBottom;  // rows are read bottom first
        for (int x = 0; x < w; ++x) {
            const std::size_t p = 4 * (static_cast<std::size_t>(y) * w + x);
            const bool same = std::equal(&frame[p], &frame[p] + 3, &reference[p]);
            (inHud ? above : below) += !same;
            flat = flat && std::equal(&reference[p], &reference[p] + 3, &reference[0]);
        }
    }
    char text[160];
    if (below) {
        std::snprintf(text, sizeof text, "%zu pixels below the head-up display differ from the reference", below);
        return text;
    }
    if (flat) return "the reference is one flat colour: nothing was drawn";
    if (!above) return "the frame shows no head-up display";
    return "";
}

// Ends the benchmark with the reason, its loop run empty, and the scene closed.
void Skip(benchmark::State& state, RingScene& scene, const std::string& reason) {
    state.SkipWithError(reason.c_str());
    for (auto _ : state) {
    }
    scene.Close();
}

void RingFrame(benchmark::State& state, const std::string& view, Match match) {
    RingScene scene;
    if (!scene.Open(view, match)) return Skip(state, scene, "the match did not begin");
    for (int i = 0; i < 5; ++i) {  // the first punch under way, the buffers uploaded, the driver settled
        scene.Script();
        scene.Frame();
    }
    const std::vector<unsigned char> framePicture = scene.FramePicture();
    RenderWorld();
    const std::vector<unsigned char> referencePicture = ReadBackBuffer();
    platform::Flip();
    if (const std::string error = Difference(framePicture, referencePicture); !error.empty())
        return Skip(state, scene, error);
    const auto gameFrame = [&scene] {
        scene.Frame();
        glFinish();
    };
    benchspread::Alternation frames;
    for (auto _ : state) {
        scene.Script();
        state.SetIterationTime(frames.Step(gameFrame, ReferenceFrame));
    }
    frames.Counters(state, "frame", "render");
    state.counters["still_in_ring"] = RingScene::InRing();
    scene.Close();
}

// The frame's pieces, each waited for, beside RenderWorld alone: one repetition of the frames.
void RingFramePieces(benchmark::State& state, const std::string& view, Match match) {
    RingScene scene;
    if (!scene.Open(view, match)) return Skip(state, scene, "the match did not begin");
    auto pieces = std::make_shared<PiecesBackend>(scene.Backend());
    SetFrameBackend(pieces);
    double reference = 0;
    for (auto _ : state) {
        scene.Script();
        state.SetIterationTime(Timed([&scene] { scene.Frame(); }));
        reference += Timed(ReferenceFrame);
    }
    SetFrameBackend(scene.Backend());
    const double frames = static_cast<double>(state.iterations());
    for (int i = 0; i < PiecesBackend::pieceCount; ++i)
        state.counters[std::string(PiecesBackend::pieces[i]) + "_ms"] = pieces->seconds[i] * 1e3 / frames;
    state.counters["reference_ms"] = reference * 1e3 / frames;
    scene.Close();
}

void PiecesBenchmark(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(framesPerRepetition)
        ->Repetitions(3)
        ->DisplayAggregatesOnly(true);
}

void RatioBenchmark(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(framesPerRepetition)
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max)
        ->DisplayAggregatesOnly(true);
}

BENCHMARK_CAPTURE(RingFrame, Scripted_ortho_view, "ortho_view", Match::scripted)->Apply(RatioBenchmark);
BENCHMARK_CAPTURE(RingFrame, Scripted_overhead_angled_view, "overhead_angled_view", Match::scripted)
    ->Apply(RatioBenchmark);
BENCHMARK_CAPTURE(RingFramePieces, Scripted_ortho_view, "ortho_view", Match::scripted)->Apply(PiecesBenchmark);
BENCHMARK_CAPTURE(RingFramePieces, Scripted_overhead_angled_view, "overhead_angled_view", Match::scripted)
    ->Apply(PiecesBenchmark);
BENCHMARK_CAPTURE(RingFrame, OnePlayer_ortho_view, "ortho_view", Match::onePlayer)->Apply(RatioBenchmark);
BENCHMARK_CAPTURE(RingFrame, OnePlayer_overhead_angled_view, "overhead_angled_view", Match::onePlayer)
    ->Apply(RatioBenchmark);

}  // namespace

int main(int argc, char** argv) {
    // The test support makes the software renderer draw on the calling thread for tiny test scenes; the
    // program draws with its worker threads, and so does this measurement.
    unsetenv("LP_NUM_THREADS");
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
