/*
 * Times the engine's matrix multiplication and rotation, and the computation of vertex normals
 * over a generated surface. The matrix benchmarks make a million calls per iteration on a matrix
 * started afresh, so accumulated values never carry into the next iteration. The normals benchmark
 * builds its terrain once, outside the timed loop, and passes the same arrays each time.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/TMatrix.h"
#include "engine/collision/UpdateNormals.h"

namespace {

constexpr int callsPerRun = 1'000'000;

TMatrix StartMatrix() {
    TMatrix m;
    m.LoadIdentity();
    m.Translate(1, 2, 3);
    return m;
}

void MatrixMultiply(benchmark::State& state) {
    TMatrix step = StartMatrix();
    step.Rotate(0.001f, 0.002f, 0.003f);
    for (auto _ : state) {
        TMatrix m = StartMatrix();
        for (int i = 0; i < callsPerRun; ++i) m.Multiply(step);
        // Makes the result count as used, so that the compiler cannot drop the loop that computes
        // it.
        benchmark::DoNotOptimize(m.grid);
    }
    state.SetItemsProcessed(state.iterations() * callsPerRun);
}
BENCHMARK(MatrixMultiply)->Unit(benchmark::kMillisecond);

void MatrixRotate(benchmark::State& state) {
    for (auto _ : state) {
        TMatrix m = StartMatrix();
        for (int i = 0; i < callsPerRun; ++i) m.Rotate(float(i % 360), 0.5f, -0.25f);
        benchmark::DoNotOptimize(m.grid);
    }
    state.SetItemsProcessed(state.iterations() * callsPerRun);
}
BENCHMARK(MatrixRotate)->Unit(benchmark::kMillisecond);

// A rolling height field of 15,000 quads, each with its own four vertices (split for texturing, as
// model files store them): 60,000 vertices, 30,000 triangles, four vertices at most inner positions.
struct Terrain {
    // The indices are 16 bits wide: 120 * 125 * 4 = 60,000 vertices fit, but more than 16,384
    // quads would wrap them.
    static constexpr int columns = 120, rows = 125;
    std::vector<float> coords, norms;
    std::vector<std::uint16_t> tris;

    Terrain() {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // Read before the quad's corners are appended, so it is the index of its first
                // vertex: 0, 4, 8 and so on.
                const int first = static_cast<int>(coords.size() / 3);
                for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                    const float x = float(c + dc), z = float(r + dr);
                    coords.insert(coords.end(), {x, std::sin(x * 0.3f) * std::cos(z * 0.2f), z});
                }
                // Both triangles share the diagonal from corner 0 to 2 and wind the same way, so
                // their normals point to the same side.
                for (int corner : {0, 2, 1, 0, 3, 2})
                    tris.push_back(static_cast<std::uint16_t>(first + corner));
            }
        norms.resize(coords.size());
    }
};

void UpdateNormalsOfASurface(benchmark::State& state) {
    Terrain terrain;
    const int verts = static_cast<int>(terrain.coords.size() / 3);
    const int triangles = static_cast<int>(terrain.tris.size() / 3);
    for (auto _ : state) {
        // The triangle count goes before the vertex count; both are ints, so swapping them would
        // still compile.
        C_UpdateNormals(triangles, verts, terrain.tris.data(), terrain.coords.data(), terrain.norms.data());
        benchmark::DoNotOptimize(terrain.norms.data());
    }
    state.counters["vertices"] = verts;
}
BENCHMARK(UpdateNormalsOfASurface)->Unit(benchmark::kMillisecond);

}  // namespace
