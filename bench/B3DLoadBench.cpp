// Loading B3D models: the engine's reader against the reference importer on the same files, the two
// alternating within every iteration so that both see the same machine state.
#include <benchmark/benchmark.h>

#include <assimp/scene.h>
#include <assimp/Importer.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/EngineModule.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TModel.h"
#include "tools/b3d/B3DWriter.h"

namespace {

// A grid mesh of `vertices` vertices in one node; with bones, a chain of them below it, each weighting
// a band of the grid and keyed at every one of `frames` frames.
std::string WriteModel(const std::string& name, int vertices, int bones, int frames) {
    b3d::B3DWriter w;
    w.BeginChunk("BB3D");
    w.WriteInt(1);
    w.BeginChunk("BRUS");
    w.WriteInt(0);
    for (const char* brush : {"skin", "cloth"}) {
        w.WriteString(brush);
        for (float v : {1.0f, 1.0f, 1.0f, 1.0f, 0.0f}) w.WriteFloat(v);
        w.WriteInt(1), w.WriteInt(0);
    }
    w.EndChunk();
    w.BeginChunk("NODE");
    w.WriteString("body");
    for (float v : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.WriteFloat(v);
    w.BeginChunk("MESH");
    w.WriteInt(0);
    w.BeginChunk("VRTS");
    w.WriteInt(1), w.WriteInt(1), w.WriteInt(2);
    const int side = static_cast<int>(std::sqrt(double(vertices)));
    for (int i = 0; i < vertices; ++i) {
        const float x = float(i % side), y = float(i / side);
        for (float v : {x, y, 0.f, 0.f, 0.f, -1.f, x / side, y / side}) w.WriteFloat(v);
    }
    w.EndChunk();
    // Triangles in surfaces of at most 65,536 vertices each; alternate brushes part the surfaces.
    const int rows = vertices / side, rowsPerSurface = 65536 / side - 1;
    for (int row0 = 0, n = 0; row0 + 1 < rows; row0 += rowsPerSurface, ++n) {
        w.BeginChunk("TRIS");
        w.WriteInt(n % 2);
        for (int y = row0; y < std::min(row0 + rowsPerSurface, rows - 1); ++y)
            for (int x = 0; x + 1 < side; ++x) {
                const int a = y * side + x, b = a + 1, c = a + side, d = c + 1;
                for (int v : {a, c, b, b, c, d}) w.WriteInt(v);
            }
        w.EndChunk();
    }
    w.EndChunk();
    if (bones > 0) {
        w.BeginChunk("ANIM");
        w.WriteInt(0), w.WriteInt(frames), w.WriteFloat(30);
        w.EndChunk();
    }
    std::function<void(int)> bone = [&](int n) {
        if (n >= bones) return;
        w.BeginChunk("NODE");
        w.WriteString("bone" + std::to_string(n));
        for (float v : {n == 0 ? 0.f : 1.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.WriteFloat(v);
        w.BeginChunk("BONE");
        const int band = vertices / bones;
        for (int v = n * band; v < (n + 1) * band; ++v) w.WriteInt(v), w.WriteFloat(1);
        w.EndChunk();
        w.BeginChunk("KEYS");
        w.WriteInt(1 | 4);
        for (int f = 1; f <= frames; ++f) {
            const float a = 0.01f * f;
            w.WriteInt(f);
            for (float v : {n == 0 ? 0.f : 1.f, 0.f, 0.f, std::cos(a), 0.f, 0.f, std::sin(a)})
                w.WriteFloat(v);
        }
        w.EndChunk();
        bone(n + 1);
        w.EndChunk();
    };
    bone(0);
    w.EndChunk();
    w.EndChunk();
    const auto path = (std::filesystem::temp_directory_path() / name).string();
    w.Save(path);
    return path;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Per iteration: one load by the engine, one by the reference, timed apart.
void LoadAgainstReference(benchmark::State& state, const std::string& path) {
    InitEngineModule();
    double engine = 0, reference = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        TMesh* mesh = TModel::LoadAnimB3D(path, nullptr);
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(mesh);
        state.PauseTiming();
        TGlobal::ClearWorld(1, 0, 1);
        state.ResumeTiming();
        Assimp::Importer importer;
        auto t2 = std::chrono::steady_clock::now();
        const aiScene* scene = importer.ReadFile(path, 0);
        auto t3 = std::chrono::steady_clock::now();
        if (!scene) state.SkipWithError(importer.GetErrorString());
        benchmark::DoNotOptimize(scene);
        engine += Seconds(t1 - t0);
        reference += Seconds(t3 - t2);
    }
    state.counters["engine_ms"] = benchmark::Counter(1000 * engine / double(state.iterations()));
    state.counters["reference_ms"] = benchmark::Counter(1000 * reference / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(engine / reference);
}

void SkinnedModel(benchmark::State& state) {
    static const std::string path = WriteModel("bench_skinned.b3d", 100000, 50, 100);
    LoadAgainstReference(state, path);
}

void StaticModel(benchmark::State& state) {
    static const std::string path = WriteModel("bench_static.b3d", 20000, 0, 0);
    LoadAgainstReference(state, path);
}

BENCHMARK(SkinnedModel)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(StaticModel)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
