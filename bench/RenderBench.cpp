// The engine's render loop against a hand-written OpenGL loop drawing the same vertex buffers with the
// same state. The hand-written frame sets every state that is the same for all meshes once, then per mesh
// binds its buffers, multiplies its matrix and draws, in the order of the engine's sorted render list, and
// ends with glFinish like the engine's frame. Before timing, both images are read back and must be the same
// (and not empty), or the benchmark stops with an error. Engine and hand-written frames alternate in one
// process; each repetition gives the counter "ratio" = engine time / hand-written time over its frames
// ("ratio_of_pairs": the median of the frame-by-frame ratios, less moved by a stray slow frame), and the
// aggregates give their median, mean, spread, min and max over the repetitions.
//
// Growth runs: the camera pass (collecting and sorting the render list, and drawing it) for 1,000, 4,000
// and 8,000 transparent cubes, and ClearWorld of 10,000, 20,000 and 40,000 entities. The counters "x2_*"
// give the time factor per doubling of the work between two sizes; linear is 2, and at most 2.5 is taken
// as about linear.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Spread.h"
#include "engine/EngineModule.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TLight.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/LightCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int repetitions = 10;

using benchspread::Max;
using benchspread::Median;
using benchspread::Min;
using benchspread::Timed;

void OpenScene() {
    InitEngineModule();
    Graphics3D(800, 600, 0, 2, 60);
    ClearWorld(1, 1, 1);
    AmbientLight(64, 64, 64);
}

// A mesh of one surface with cols x rows pairs of triangles over a unit square.
TMesh* CreateGrid(int cols, int rows) {
    TMesh* mesh = CreateMesh(nullptr);
    TSurface* surf = CreateSurface(mesh, nullptr);
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= cols; ++x) {
            const float fx = static_cast<float>(x) / cols - 0.5f, fy = static_cast<float>(y) / rows - 0.5f;
            const int v = AddVertex(surf, fx, fy, 0, 0, 0, 0);
            VertexNormal(surf, v, 0, 0, -1);
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const int a = y * (cols + 1) + x;
            AddTriangle(surf, a, a + cols + 1, a + 1);
            AddTriangle(surf, a + 1, a + cols + 1, a + cols + 2);
        }
    }
    return mesh;
}

// One mesh's draw in the hand-written loop: its buffers, its world matrix and its triangle count.
struct RawDraw {
    GLuint positions, normals, colors, triangles;
    GLsizei count;
    GLfloat world[16];
};

// Everything the hand-written frame needs, taken from the scene once after an engine frame: the camera's
// viewport, clear colour and matrices, the one directional light, the material every mesh shares, and
// the draws in the order the engine's sorted render list gave.
struct RawScene {
    GLint viewport[4];
    GLfloat clear[4];
    GLfloat projection[16], view[16];
    GLfloat lightWorld[16], lightDiffuse[4];
    GLfloat ambient[4];
    GLfloat material[4];
    bool blended = false;
    std::vector<RawDraw> draws;
};

RawScene Capture(const TCamera& cam, const TLight& light, float alpha) {
    RawScene s;
    std::copy(cam.viewport, cam.viewport + 4, s.viewport);
    s.clear[0] = cam.cls_r;
    s.clear[1] = cam.cls_g;
    s.clear[2] = cam.cls_b;
    s.clear[3] = 1;
    // The engine builds its matrices in floats; the camera keeps them as doubles read back from OpenGL.
    for (int i = 0; i < 16; ++i) {
        s.projection[i] = static_cast<GLfloat>(cam.proj_mat[i]);
        s.view[i] = static_cast<GLfloat>(cam.mod_mat[i]);
    }
    std::copy(&light.mat.grid[0][0], &light.mat.grid[0][0] + 16, s.lightWorld);
    s.lightDiffuse[0] = light.red;
    s.lightDiffuse[1] = light.green;
    s.lightDiffuse[2] = light.blue;
    s.lightDiffuse[3] = 1;
    s.ambient[0] = TGlobal::ambient_red;
    s.ambient[1] = TGlobal::ambient_green;
    s.ambient[2] = TGlobal::ambient_blue;
    s.ambient[3] = 1;
    for (int i = 0; i < 3; ++i) s.material[i] = 1;
    s.material[3] = alpha;
    s.blended = alpha < 1;
    for (TMesh* mesh : TGlobal::render_list) {
        const TSurface& surf = *mesh->GetSurface(1);
        RawDraw d{surf.vbo_id[TSurface::vboPositions], surf.vbo_id[TSurface::vboNormals],
                  surf.vbo_id[TSurface::vboColors],    surf.vbo_id[TSurface::vboTriangles],
                  3 * surf.no_tris,                    {}};
        std::copy(&mesh->mat.grid[0][0], &mesh->mat.grid[0][0] + 16, d.world);
        s.draws.push_back(d);
    }
    return s;
}

// The hand-written frame: each state once, then eleven calls per mesh.
void RawFrame(const RawScene& s) {
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glScissor(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(s.clear[0], s.clear[1], s.clear[2], s.clear[3]);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_FOG);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(s.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(s.view);

    const GLfloat white[4] = {1, 1, 1, 1}, direction[4] = {0, 0, 1, 0};
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glPushMatrix();
    glMultMatrixf(s.lightWorld);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, s.lightDiffuse);
    glPopMatrix();

    glDisable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    if (s.blended) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, s.ambient);
    const GLfloat black[4] = {0, 0, 0, 0};
    glMaterialfv(GL_FRONT, GL_AMBIENT, s.material);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, s.material);
    glMaterialfv(GL_FRONT, GL_SPECULAR, black);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);

    for (const RawDraw& d : s.draws) {
        glBindBufferARB(GL_ARRAY_BUFFER, d.positions);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, d.triangles);
        glBindBufferARB(GL_ARRAY_BUFFER, d.normals);
        glNormalPointer(GL_FLOAT, 0, nullptr);
        glBindBufferARB(GL_ARRAY_BUFFER, d.colors);
        glColorPointer(4, GL_FLOAT, 0, nullptr);
        glPushMatrix();
        glMultMatrixf(d.world);
        glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_SHORT, nullptr);
        glPopMatrix();
    }
    glFinish();
}

void EngineFrame() {
    RenderWorld();
    glFinish();
}

std::vector<unsigned char> ReadImage(const GLint viewport[4]) {
    std::vector<unsigned char> pixels(4 * static_cast<std::size_t>(viewport[2]) * viewport[3]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Why two images of the viewport differ: the count of differing pixels and the first of them, or "".
std::string Difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int width) {
    std::size_t differing = 0, first = 0;
    for (std::size_t p = 0; p < a.size(); p += 4) {
        if (std::equal(a.begin() + p, a.begin() + p + 3, b.begin() + p)) continue;
        if (differing++ == 0) first = p;
    }
    if (differing == 0) return "";
    char text[160];
    const std::size_t pixel = first / 4;
    std::snprintf(text, sizeof text, "%zu pixels differ, first at (%zu, %zu): %d %d %d against %d %d %d", differing,
                  pixel % width, pixel / width, a[first], a[first + 1], a[first + 2], b[first], b[first + 1],
                  b[first + 2]);
    return text;
}

// Engine, hand-written, engine again: the three images must be the same, something must be drawn, and
// OpenGL must report no error. Returns the reason they fail, or "".
std::string CheckSameImage(const RawScene& raw) {
    while (glGetError() != GL_NO_ERROR) {
    }
    const int width = raw.viewport[2];
    EngineFrame();
    const auto engine = ReadImage(raw.viewport);
    RawFrame(raw);
    const auto hand = ReadImage(raw.viewport);
    EngineFrame();
    const auto engineAfter = ReadImage(raw.viewport);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        return "OpenGL error " + std::to_string(error) + " in the frames";
    if (auto d = Difference(engine, hand, width); !d.empty()) return "engine against hand-written image: " + d;
    if (auto d = Difference(engine, engineAfter, width); !d.empty())
        return "engine image after a hand-written frame: " + d;
    bool drawn = false;
    for (std::size_t p = 0; p < engine.size() && !drawn; p += 4)
        drawn = engine[p] != engine[0] || engine[p + 1] != engine[1] || engine[p + 2] != engine[2];
    if (!drawn) return "the image is one flat colour: nothing was drawn";
    return "";
}

// Times engine and hand-written frames alternately (each goes first every other iteration) after checking
// that they draw the same image. The iteration time is the engine frame's.
void Compare(benchmark::State& state, TCamera* cam, TLight* light, float alpha) {
    for (int i = 0; i < 3; ++i) EngineFrame();  // uploads the buffers, settles the driver
    const RawScene raw = Capture(*cam, *light, alpha);
    if (const std::string error = CheckSameImage(raw); !error.empty()) {
        state.SkipWithError(error.c_str());
        for (auto _ : state) {
        }
        ClearWorld(1, 1, 1);
        return;
    }
    for (int i = 0; i < 3; ++i) RawFrame(raw);
    benchspread::Alternation frames;
    for (auto _ : state) state.SetIterationTime(frames.Step(EngineFrame, [&] { RawFrame(raw); }));
    frames.Counters(state, "engine", "raw");
    state.counters["meshes"] = static_cast<double>(raw.draws.size());
    ClearWorld(1, 1, 1);
}

// One directional light turned towards the scene.
TLight* SceneLight() {
    TLight* light = CreateLight(1, nullptr);
    RotateEntity(light, 30, 20, 0, 0);
    return light;
}

// (a) 2,000 lit cubes in a 64x64 viewport: the software rasteriser has little to fill, so the engine's own
// per-mesh work shows.
void BM_A_Cubes2000Viewport64(benchmark::State& state) {
    OpenScene();
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 0, 0, 64, 64);
    PositionEntity(cam, 0, 0, -30, 0);  // the grid of cubes fills the viewport
    TLight* light = SceneLight();
    for (int i = 0; i < 2000; ++i) {
        TMesh* cube = CreateCube(nullptr);
        PositionEntity(cube, static_cast<float>(i % 50 - 25), static_cast<float>(i / 50 - 20), 0, 0);
        ScaleEntity(cube, 0.4f, 0.4f, 0.4f, 0);
    }
    Compare(state, cam, light, 1);
}

// (b) 500 meshes of 1,000 triangles each over the whole 800x600 window.
void BM_B_Meshes500x1000TrianglesFullWindow(benchmark::State& state) {
    OpenScene();
    TCamera* cam = CreateCamera(nullptr);
    PositionEntity(cam, 0, 0, -14, 0);
    TLight* light = CreateLight(1, nullptr);
    TMesh* source = CreateGrid(25, 20);  // 1,000 triangles
    std::vector<TMesh*> meshes{source};
    for (int i = 1; i < 500; ++i) meshes.push_back(static_cast<TMesh*>(CopyEntity(source, nullptr)));
    for (int i = 0; i < 500; ++i) {
        PositionEntity(meshes[i], static_cast<float>(i % 25 - 12), static_cast<float>(i / 25 - 10) * 0.5f,
                       static_cast<float>(i % 7), 0);
        ScaleEntity(meshes[i], 1.5f, 1.5f, 1.5f, 0);
    }
    Compare(state, cam, light, 1);
}

// Cubes of alpha 0.5 in a block 20 wide, 10 high and as deep as the count needs, close enough to the camera
// that the layers behind overlap on screen: the order of the blended draws shows in the pixels.
void TransparentCubes(int count) {
    for (int i = 0; i < count; ++i) {
        TMesh* cube = CreateCube(nullptr);
        const float x = static_cast<float>(i % 20) - 9.5f, y = static_cast<float>(i / 20 % 10) - 4.5f;
        const float z = static_cast<float>(i / 200);
        PositionEntity(cube, 1.2f * x, 1.2f * y, 1.5f * z, 0);
        ScaleEntity(cube, 0.45f, 0.45f, 0.45f, 0);
        EntityAlpha(cube, 0.5f);
    }
}

// (c) 2,000 cubes of alpha 0.5 in a 64x64 viewport: sorted back to front, blended, no depth writes.
void BM_C_TransparentCubes2000Viewport64(benchmark::State& state) {
    OpenScene();
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 0, 0, 64, 64);
    PositionEntity(cam, 0, 0, -16, 0);
    TLight* light = SceneLight();
    TransparentCubes(2000);
    Compare(state, cam, light, 0.5f);
}

void RatioBenchmark(benchmark::internal::Benchmark* b, int frames) {
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(frames)
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max)
        ->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_A_Cubes2000Viewport64)->Apply([](auto* b) { RatioBenchmark(b, 40); });
BENCHMARK(BM_B_Meshes500x1000TrianglesFullWindow)->Apply([](auto* b) { RatioBenchmark(b, 12); });
BENCHMARK(BM_C_TransparentCubes2000Viewport64)->Apply([](auto* b) { RatioBenchmark(b, 40); });

// The time factor per doubling of the work from size n0 (time t0) to size n1 (time t1).
double PerDoubling(double n0, double t0, double n1, double t1) {
    return std::pow(t1 / t0, 1.0 / std::log2(n1 / n0));
}

// Sets the counters for the sizes measured: "<name>_<n>_ms" (median time) and "x2_<n0>_<n1>" (time factor
// per doubling from one size to the next).
void GrowthCounters(benchmark::State& state, const char* name, const std::vector<int>& sizes,
                    const std::vector<double>& seconds) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        state.counters[std::string(name) + "_" + std::to_string(sizes[i]) + "_ms"] = seconds[i] * 1e3;
        if (i == 0) continue;
        state.counters["x2_" + std::to_string(sizes[i - 1]) + "_" + std::to_string(sizes[i])] =
            PerDoubling(sizes[i - 1], seconds[i - 1], sizes[i], seconds[i]);
    }
}

// The camera pass over 1,000, 4,000 and 8,000 transparent cubes: the median RenderWorld (with glFinish)
// of eleven frames at each size.
void BM_Growth_CullPassTransparentCubes(benchmark::State& state) {
    const std::vector<int> sizes{1000, 4000, 8000};
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        for (int n : sizes) {
            OpenScene();
            TCamera* cam = CreateCamera(nullptr);
            CameraViewport(cam, 0, 0, 64, 64);
            PositionEntity(cam, 0, 0, -16, 0);
            SceneLight();
            TransparentCubes(n);
            for (int i = 0; i < 2; ++i) EngineFrame();
            std::vector<double> frames;
            for (int i = 0; i < 11; ++i) frames.push_back(Timed(EngineFrame));
            seconds.push_back(Median(frames));
            ClearWorld(1, 1, 1);
        }
    }
    GrowthCounters(state, "pass", sizes, seconds);
}
BENCHMARK(BM_Growth_CullPassTransparentCubes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// ClearWorld of 10,000, 20,000 and 40,000 entities (pivots, every other one a child of the one before):
// the median of nine clears at each size.
void BM_Growth_ClearWorld(benchmark::State& state) {
    const std::vector<int> sizes{10000, 20000, 40000};
    std::vector<double> seconds;
    OpenScene();
    for (auto _ : state) {
        seconds.clear();
        for (int n : sizes) {
            std::vector<double> clears;
            for (int k = 0; k < 9; ++k) {
                TEntity* parent = nullptr;
                for (int i = 0; i < n; ++i) {
                    TEntity* pivot = CreatePivot(i % 2 == 1 ? parent : nullptr);
                    parent = pivot;
                }
                clears.push_back(Timed([] { ClearWorld(1, 0, 0); }));
            }
            seconds.push_back(Median(clears));
        }
    }
    GrowthCounters(state, "clear", sizes, seconds);
}
BENCHMARK(BM_Growth_ClearWorld)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
