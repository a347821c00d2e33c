#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/EngineModule.h"
#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TLight.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/Drel2DCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/LightCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "tests/support/GLWindowTest.h"

// A colour read back from the window, 0-255 per channel.
struct Rgb {
    int r, g, b;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Within tol of the expected colour on every channel.
inline testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tol = 3) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel " << got << ", expected " << want << " within " << tol;
}

inline const Rgb black{0, 0, 0};
inline const Rgb red{255, 0, 0};
inline const Rgb green{0, 255, 0};
inline const Rgb blue{0, 0, 255};
inline const Rgb white{255, 255, 255};

using testsupport::StackDepths;

// The 800x600 window with the engine's 3D state set up; the engine is reset after each test.
class EngineWindow : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        InitEngineModule();
        Graphics3D(800, 600, 0, 2, 60);
    }

    // While the context is current: the meshes' buffers go with it.
    void TearDown() override { ResetEngineModule(); }
};

// Each test builds a tiny scene and reads pixels.
class RenderScene : public EngineWindow {
  protected:
    // A camera at (0, 0, -distance) looking along +z at the origin.
    TCamera* CameraAt(float distance) {
        TCamera* cam = CreateCamera(nullptr);
        PositionEntity(cam, 0, 0, -distance, 0);
        return cam;
    }

    // A cube of the colour given, lit by full ambient whatever the world's ambient.
    TMesh* FlatCube(float x, float y, float z, int r, int g, int b) {
        TMesh* cube = CreateCube(nullptr);
        PositionEntity(cube, x, y, z, 0);
        EntityColor(cube, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
        EntityFX(cube, TBrush::fxFullBright);
        return cube;
    }

    // Two cameras side by side, each with the left or right half of the window and 100 units from the
    // other, each over its own full-bright cube of the colour given; the cubes come left first.
    std::array<TMesh*, 2> TwoCamerasSideBySide(int r, int g, int b) {
        std::array<TMesh*, 2> cubes{};
        for (int side = 0; side < 2; ++side) {
            TCamera* cam = CameraAt(5);
            CameraViewport(cam, side * 400, 0, 400, 600);
            TPivot* place = CreatePivot(nullptr);
            PositionEntity(place, side * 100.0f, 0, 0, 0);
            EntityParent(cam, place, 0);
            cubes[side] = FlatCube(side * 100.0f, 0, 0, r, g, b);
        }
        return cubes;
    }

    // A full-bright quad facing a camera at distance 5, from x, y = -2 to 2 (80 pixels a unit: screen
    // 240..560 by 140..460), u running right and v down.
    TMesh* UvQuad() {
        TMesh* quad = CreateMesh(nullptr);
        TSurface* surf = CreateSurface(quad, nullptr);
        AddVertex(surf, -2, 2, 0, 0, 0, 0);
        AddVertex(surf, 2, 2, 0, 1, 0, 0);
        AddVertex(surf, 2, -2, 0, 1, 1, 0);
        AddVertex(surf, -2, -2, 0, 0, 1, 0);
        AddTriangle(surf, 0, 1, 2);
        AddTriangle(surf, 0, 2, 3);
        EntityFX(quad, 1);
        return quad;
    }

    // Texels row by row from the top-left; clamped at the edges, so each quarter of the quad nearest a
    // corner shows that corner's texel unfiltered.
    static std::shared_ptr<TTexture> MakeTexture(const std::array<Rgb, 4>& texels) {
        std::array<unsigned char, 16> bytes{};
        for (int i = 0; i < 4; ++i) {
            bytes[4 * i] = static_cast<unsigned char>(texels[i].r);
            bytes[4 * i + 1] = static_cast<unsigned char>(texels[i].g);
            bytes[4 * i + 2] = static_cast<unsigned char>(texels[i].b);
            bytes[4 * i + 3] = 255;
        }
        auto tex = std::make_shared<TTexture>();
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        tex->gltex = {name};
        tex->width = tex->height = 2;
        tex->flags = TTexture::flagColor | TTexture::flagClampU | TTexture::flagClampV;
        return tex;
    }

    static std::shared_ptr<TTexture> PlainTexture(const Rgb& c) { return MakeTexture({c, c, c, c}); }

    // Fills the whole window, whatever the scissor box, with a colour and the depth buffer with a depth.
    void FillWindow(const Rgb& c, double depth = 1) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
        glClearDepth(depth);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearDepth(1);
        glEnable(GL_SCISSOR_TEST);
    }

    void Frame() {
        RenderWorld();
        glFinish();
    }

    Rgb At(int x, int y) {
        const auto p = ReadPixel(x, y);
        return Rgb{p.r, p.g, p.b};
    }
};
