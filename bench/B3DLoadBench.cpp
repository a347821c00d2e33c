// Loading B3D models: the engine's LoadAnimMesh and LoadMesh against the reference importer on the
// same files. Both sides are measured alike: the file in the page cache, the same warm-ups, then ten
// rounds that alternate the two (each round starting with the other side than the last), each load
// timed alone and its teardown left out. Medians with min and max per side, and the ratio of the
// medians with the min and max of the per-round ratios. Both must read the same triangles and bones.
#include <benchmark/benchmark.h>

#include <assimp/scene.h>
#include <assimp/Importer.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TBone.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "tools/b3d/B3DWriter.h"
#include "tools/b3d/GridModel.h"

namespace {

constexpr int warmUps = 3;
constexpr int rounds = 10;

std::string SaveGrid(const std::string& name, int vertices, int bones, int frames) {
    const auto path = (std::filesystem::temp_directory_path() / name).string();
    b3d::B3DWriter w;
    const auto bytes = b3d::GridModel(vertices, bones, frames);
    w.WriteBytes(bytes.data(), bytes.size());
    w.Save(path);
    return path;
}

struct Counts {
    long triangles = 0, bones = 0;
    bool operator==(const Counts&) const = default;
};

// Triangles of every mesh and bones in the loaded tree.
Counts EngineCounts(const TEntity* ent) {
    Counts c;
    if (const auto* mesh = dynamic_cast<const TMesh*>(ent)) c.triangles += mesh->CountTriangles();
    if (dynamic_cast<const TBone*>(ent)) ++c.bones;
    for (const TEntity* child : ent->child_list) {
        const Counts below = EngineCounts(child);
        c.triangles += below.triangles, c.bones += below.bones;
    }
    return c;
}

// Triangles of every mesh and the distinct bones that weight them.
Counts ReferenceCounts(const aiScene& scene) {
    Counts c;
    std::set<std::string> bones;
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
        c.triangles += scene.mMeshes[m]->mNumFaces;
        for (unsigned b = 0; b < scene.mMeshes[m]->mNumBones; ++b)
            bones.insert(scene.mMeshes[m]->mBones[b]->mName.C_Str());
    }
    c.bones = long(bones.size());
    return c;
}

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One load by the engine: its time, and the counts of what it made (the world is cleared after).
double EngineLoad(const std::string& path, bool collapse, Counts& counts) {
    const auto t0 = Clock::now();
    TMesh* mesh = collapse ? TMesh::LoadMesh(path, nullptr) : TMesh::LoadAnimMesh(path, nullptr);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(mesh);
    counts = mesh ? EngineCounts(mesh) : Counts{};
    TGlobal::ClearWorld(1, 0, 1);
    return Ms(t1 - t0);
}

// One import by the reference; the importer (and with it the scene) is freed after the clock stops.
double ReferenceLoad(const std::string& path, Counts& counts, std::string& error) {
    Assimp::Importer importer;
    const auto t0 = Clock::now();
    const aiScene* scene = importer.ReadFile(path, 0);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(scene);
    if (scene)
        counts = ReferenceCounts(*scene);
    else
        error = importer.GetErrorString();
    return Ms(t1 - t0);
}

struct Spread {
    double median, min, max;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

void LoadAgainstReference(benchmark::State& state, const std::string& path, bool collapse) {
    InitEngineModule();
    std::vector<double> engine, reference, ratio;
    Counts engineCounts, referenceCounts;
    std::string error;
    for (auto _ : state) {
        for (int i = 0; i < warmUps; ++i) {
            EngineLoad(path, collapse, engineCounts);
            ReferenceLoad(path, referenceCounts, error);
        }
        for (int round = 0; round < rounds; ++round) {
            double e = 0, r = 0;
            if (round % 2 == 0) {
                e = EngineLoad(path, collapse, engineCounts);
                r = ReferenceLoad(path, referenceCounts, error);
            } else {
                r = ReferenceLoad(path, referenceCounts, error);
                e = EngineLoad(path, collapse, engineCounts);
            }
            engine.push_back(e), reference.push_back(r), ratio.push_back(e / r);
        }
        state.SetIterationTime(SpreadOf(engine).median / 1000);
    }
    if (!error.empty()) return state.SkipWithError(error.c_str());
    // A collapsed mesh keeps every triangle but no bones.
    if (engineCounts.triangles != referenceCounts.triangles ||
        (!collapse && engineCounts.bones != referenceCounts.bones))
        return state.SkipWithError("the engine and the reference read different triangles or bones");
    const Spread e = SpreadOf(engine), r = SpreadOf(reference), q = SpreadOf(ratio);
    const std::pair<const char*, double> counters[] = {{"eng_med", e.median},
                                                       {"eng_min", e.min},
                                                       {"eng_max", e.max},
                                                       {"ref_med", r.median},
                                                       {"ref_min", r.min},
                                                       {"ref_max", r.max},
                                                       {"ratio", e.median / r.median},
                                                       {"ratio_min", q.min},
                                                       {"ratio_max", q.max},
                                                       {"tris", double(engineCounts.triangles)},
                                                       {"bones", double(referenceCounts.bones)}};
    for (const auto& [name, value] : counters) state.counters[name] = value;
}

// Both functions on one file, made when first measured.
void Register(const std::string& name, const std::function<std::string()>& make) {
    auto file = std::make_shared<std::string>();
    for (bool collapse : {false, true}) {
        benchmark::RegisterBenchmark(((collapse ? "LoadMesh/" : "LoadAnimMesh/") + name).c_str(),
                                     [make, file, collapse](benchmark::State& state) {
                                         if (file->empty()) *file = make();
                                         LoadAgainstReference(state, *file, collapse);
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const int registered = [] {
    Register("skinned100k", [] { return SaveGrid("bench_skinned100k.b3d", 100000, 50, 100); });
    Register("static20k", [] { return SaveGrid("bench_static20k.b3d", 20000, 0, 0); });
    Register("static250k", [] { return SaveGrid("bench_static250k.b3d", 250000, 0, 0); });
    for (const char* model :
         {"body", "body_hit", "r_arm_resting", "r_arm_punch", "r_arm_hit", "r_arm_block", "ring"})
        Register(model, [model] { return std::string(PUGNARO_APP_DIR "/models/") + model + ".b3d"; });
    return 0;
}();

}  // namespace
