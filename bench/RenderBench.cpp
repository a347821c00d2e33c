// The engine's render loop against a raw OpenGL loop that draws the same vertex buffers with the same
// per-mesh state, timed frame by frame in one benchmark; the counter "ratio" is engine time / raw time.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TLight.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/LightCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"

namespace {

using Clock = std::chrono::steady_clock;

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

// What one mesh's draw needs of OpenGL, set as plainly as a hand-written loop would.
void RawDraw(const TMesh& mesh, const TSurface& surf) {
    const GLfloat color[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, color);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, color);
    glBindBufferARB(GL_ARRAY_BUFFER, surf.vbo_id[TSurface::vboPositions]);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBufferARB(GL_ARRAY_BUFFER, surf.vbo_id[TSurface::vboNormals]);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    glBindBufferARB(GL_ARRAY_BUFFER, surf.vbo_id[TSurface::vboColors]);
    glColorPointer(4, GL_FLOAT, 0, nullptr);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, surf.vbo_id[TSurface::vboTriangles]);
    glPushMatrix();
    glMultMatrixf(&mesh.mat.grid[0][0]);
    glDrawElements(GL_TRIANGLES, 3 * surf.no_tris, GL_UNSIGNED_SHORT, nullptr);
    glPopMatrix();
}

// The reference frame: clears, the projection and view the camera's last pass used, one directional
// light, then every mesh drawn with raw calls.
void RawFrame(const TCamera& cam, const std::vector<TMesh*>& meshes) {
    glViewport(cam.viewport[0], cam.viewport[1], cam.viewport[2], cam.viewport[3]);
    glScissor(cam.viewport[0], cam.viewport[1], cam.viewport[2], cam.viewport[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(cam.proj_mat);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(cam.mod_mat);
    const GLfloat direction[4] = {0.3f, 0.5f, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    for (TMesh* mesh : meshes) RawDraw(*mesh, *mesh->GetSurface(1));
    glFinish();
}

void EngineFrame() {
    RenderWorld();
    glFinish();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Compare(benchmark::State& state, TCamera* cam, const std::vector<TMesh*>& meshes) {
    EngineFrame();  // uploads the buffers
    double engine = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        EngineFrame();
        auto t1 = Clock::now();
        RawFrame(*cam, meshes);
        auto t2 = Clock::now();
        engine += Seconds(t1 - t0);
        raw += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    state.counters["engine_ms"] = benchmark::Counter(engine * 1e3 / state.iterations());
    state.counters["raw_ms"] = benchmark::Counter(raw * 1e3 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(raw > 0 ? engine / raw : 0);
    ClearWorld(1, 1, 1);
}

// 2,000 lit cubes in a 64x64 viewport: the software rasteriser has little to fill, so the engine's own
// per-mesh work shows.
void BM_LitCubesSmallViewport(benchmark::State& state) {
    OpenScene();
    TCamera* cam = CreateCamera(nullptr);
    CameraViewport(cam, 0, 0, 64, 64);
    PositionEntity(cam, 0, 0, -60, 0);
    TLight* light = CreateLight(1, nullptr);
    RotateEntity(light, 30, 20, 0, 0);
    std::vector<TMesh*> meshes;
    for (int i = 0; i < 2000; ++i) {
        TMesh* cube = CreateCube(nullptr);
        PositionEntity(cube, static_cast<float>(i % 50 - 25), static_cast<float>(i / 50 - 20), 0, 0);
        ScaleEntity(cube, 0.4f, 0.4f, 0.4f, 0);
        meshes.push_back(cube);
    }
    Compare(state, cam, meshes);
}
BENCHMARK(BM_LitCubesSmallViewport)->UseManualTime()->Unit(benchmark::kMillisecond);

// 500 meshes of 1,000 triangles each over the whole 800x600 window.
void BM_Meshes1000TrianglesFullWindow(benchmark::State& state) {
    OpenScene();
    TCamera* cam = CreateCamera(nullptr);
    PositionEntity(cam, 0, 0, -14, 0);
    CreateLight(1, nullptr);
    TMesh* source = CreateGrid(25, 20);  // 1,000 triangles
    std::vector<TMesh*> meshes{source};
    for (int i = 1; i < 500; ++i) meshes.push_back(static_cast<TMesh*>(CopyEntity(source, nullptr)));
    for (int i = 0; i < 500; ++i) {
        PositionEntity(meshes[i], static_cast<float>(i % 25 - 12), static_cast<float>(i / 25 - 10) * 0.5f,
                       static_cast<float>(i % 7), 0);
        ScaleEntity(meshes[i], 1.5f, 1.5f, 1.5f, 0);
    }
    Compare(state, cam, meshes);
}
BENCHMARK(BM_Meshes1000TrianglesFullWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
