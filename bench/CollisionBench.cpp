// The collision pass: movers sliding over a bumpy ground mesh, one world update's pass per iteration.
// The comparison runs the same sweeps, alternating, against the same triangles held in one flat list
// (every triangle box-tested and swept, no tree); the counter "ratio" is tree time / flat time. The
// scaling runs report the pass alone for 10, 100 and 1,000 movers and 2,000, 20,000 and 200,000 triangles.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TColTree.h"
#include "engine/TCollisionPair.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/UpdateCollisions.h"
#include "engine/collision/MeshCollider.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"

namespace {

using Clock = std::chrono::steady_clock;
// Half the side of the ground square. The constructor's spiral radius of 90 and the limit of 95 in
// Step are plain numbers chosen to fit inside it, so change them together.
constexpr float halfSize = 100;

float Height(float x, float z) { return 0.4f * std::sin(x * 0.7f) * std::cos(z * 0.6f); }

// About `triangles` triangles over a square of 200 x 200, in bands of rows so that no surface passes the
// 16-bit vertex numbers.
TMesh* Ground(int triangles) {
    // Two triangles per cell give 2 * k * k in total, so the request is only met approximately:
    // 20,000 gives k = 100 and exactly 20,000, while 2,000 gives k = 32 and 2,048.
    const int k = static_cast<int>(std::lround(std::sqrt(triangles / 2.0)));
    const float cell = 2 * halfSize / k;
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    // A band of n rows needs n + 1 lines of k + 1 vertices, hence the minus one. For k = 316 this
    // is 205 rows, or 206 * 317 = 65,302 vertices.
    const int rowsPerSurface = 65535 / (k + 1) - 1;
    for (int first = 0; first < k; first += rowsPerSurface) {
        const int rows = std::min(rowsPerSurface, k - first);
        TSurface* s = mesh->CreateSurface(nullptr);
        // The closing line of vertices is repeated as the first line of the next band, since
        // triangle indices count within their own surface; the shared height formula makes the
        // bands meet without a gap.
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= k; ++c) {
                const float x = -halfSize + c * cell, z = -halfSize + (first + r) * cell;
                s->AddVertex(x, Height(x, z), z, 0, 0, 0);
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < k; ++c) {
                const int a = r * (k + 1) + c;
                // Facing up.
                s->AddTriangle(a, a + k + 1, a + 1);
                s->AddTriangle(a + 1, a + k + 1, a + k + 2);
            }
    }
    return mesh;
}

// Holds raw pointers to entities that live in the engine's world, so only one Scene can exist at a
// time: building or destroying one clears that world.
struct Scene {
    TMesh* ground = nullptr;
    std::vector<TPivot*> movers;
    std::vector<std::array<float, 3>> velocity;
    std::shared_ptr<MeshCollider> tree, flat;

    Scene(int moverCount, int triangles) {
        InitEngineModule();
        ClearWorld(1, 0, 0);
        ground = Ground(triangles);
        EntityType(ground, 2, 0);
        Collisions(1, 2, TCollisionPair::methodPolygon, TCollisionPair::responseSlideFree);
        for (int i = 0; i < moverCount; ++i) {
            TPivot* p = CreatePivot(nullptr);
            const float a = 2.399963f * i;  // spread on a sunflower spiral
            // The square root keeps the density even over the disc, and the half keeps the radius
            // below 90: with 100 movers it runs from about 6.4 to 89.8.
            const float r = 90 * std::sqrt((i + 0.5f) / moverCount);
            PositionEntity(p, r * std::cos(a), 1.5f, r * std::sin(a), 0);
            EntityType(p, 1, 0);
            movers.push_back(p);
            // The steady downward part presses each mover into the ground on every step, so the
            // pass has contacts to resolve.
            velocity.push_back({0.3f * std::cos(a * 3), -0.25f, 0.3f * std::sin(a * 3)});
        }
        // Has to run before c_col_tree is read, because the flat copy is made from that collider's
        // triangles and vertices.
        ground->col_tree->TreeCheck(ground);
        tree = ground->col_tree->c_col_tree;
        // The same triangles in one leaf.
        MeshInfo info;
        info.tris = tree->triangles;
        info.verts = tree->vertices;
        flat = std::make_shared<MeshCollider>(info);
        auto leaf = std::make_unique<MeshCollider::Node>();
        leaf->box = tree->root->box;
        leaf->triangles.resize(tree->triangles.size());
        std::iota(leaf->triangles.begin(), leaf->triangles.end(), 0);
        // The list keeps a bare pointer while root takes ownership, so the pointer must be taken
        // before the move empties leaf.
        flat->leaves = {leaf.get()};
        flat->root = std::move(leaf);
        Step();  // settle onto the ground
    }
    ~Scene() { ClearWorld(1, 0, 0); }

    // Every mover moved by its velocity (sent back across when it leaves the ground), then the pass.
    double Step() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            TPivot* p = movers[i];
            TranslateEntity(p, velocity[i][0], velocity[i][1], velocity[i][2], 0);
            // A mover at x = 95.1 lands near -85.6, back inside the limit. The reset comes between
            // the jump and the second translate, so that the pass sweeps the velocity step and not
            // the jump across the ground.
            if (std::fabs(EntityX(p, 1)) > 95 || std::fabs(EntityZ(p, 1)) > 95) {
                PositionEntity(p, -0.9f * EntityX(p, 1), 1.5f, -0.9f * EntityZ(p, 1), 0);
                ResetEntity(p);
                TranslateEntity(p, velocity[i][0], velocity[i][1], velocity[i][2], 0);
            }
        }
        const auto t0 = Clock::now();
        UpdateCollisions();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }

    struct Saved {
        float x, y, z, ox, oy, oz;
    };
    std::vector<Saved> Save() const {
        std::vector<Saved> saved;
        for (TPivot* p : movers) saved.push_back({p->px, p->py, p->pz, p->old_x, p->old_y, p->old_z});
        return saved;
    }
    void Restore(const std::vector<Saved>& saved) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            TPivot* p = movers[i];
            // pz has the opposite sign to the z that PositionEntity takes, hence the minus; the
            // old_ values are written straight to their fields and keep their sign.
            PositionEntity(p, saved[i].x, saved[i].y, -saved[i].z, 0);
            p->old_x = saved[i].ox, p->old_y = saved[i].oy, p->old_z = saved[i].oz;
        }
    }
};

void BM_TreeAgainstFlatList(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double withTree = 0, withFlat = 0;
    for (auto _ : state) {
        const auto saved = scene.Save();
        const double t = scene.Step();
        // Puts the movers back so that the flat pass sweeps from the same start as the tree pass.
        // The flat pass's result then becomes the next iteration's start.
        scene.Restore(saved);
        scene.ground->col_tree->c_col_tree = scene.flat;
        const double f = scene.Step();
        scene.ground->col_tree->c_col_tree = scene.tree;
        withTree += t;
        withFlat += f;
        state.SetIterationTime(t);
    }
    state.counters["tree_ms"] = withTree * 1e3 / state.iterations();
    state.counters["flat_ms"] = withFlat * 1e3 / state.iterations();
    state.counters["ratio"] = withFlat > 0 ? withTree / withFlat : 0;
}
// The iteration count is fixed because the reported time covers the tree pass alone; the flat pass
// beside it would not count towards the library's minimum time.
BENCHMARK(BM_TreeAgainstFlatList)
    ->Args({100, 20000})
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

void BM_PassScaling(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) state.SetIterationTime(scene.Step());
    // The rate is inverted into seconds per mover: 100 movers at 200 microseconds a pass give
    // 2e-6.
    state.counters["us_per_mover"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_PassScaling)
    ->Args({10, 20000})
    ->Args({100, 20000})
    ->Args({1000, 20000})
    ->Args({100, 2000})
    ->Args({100, 200000})
    ->UseManualTime()
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
