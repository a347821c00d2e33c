// The mesh draw skips calls that would change nothing: what others change between frames is sent again,
// and the fog each camera sets is the fog its meshes get.
#include <array>
#include <functional>
#include <vector>

#include "tests/engine/RenderFixture.h"

namespace {

class DrawStateBetweenFrames : public RenderScene {
  protected:
    // A lit red cube with a half-transparent blue quad in front of its left half.
    void BuildScene() {
        AmbientLight(80, 80, 80);
        CameraAt(5);
        TLight* light = CreateLight(TLight::typeDirectional, nullptr);
        RotateEntity(light, 20, 30, 0, 0);
        TMesh* cube = CreateCube(nullptr);
        EntityColor(cube, 255, 0, 0);
        RotateEntity(cube, 20, 30, 0, 0);
        TMesh* glass = CreateMesh(nullptr);
        TSurface* surf = CreateSurface(glass, nullptr);
        AddVertex(surf, -2, 1, -2, 0, 0, 0);
        AddVertex(surf, 0, 1, -2, 0, 0, 0);
        AddVertex(surf, 0, -1, -2, 0, 0, 0);
        AddVertex(surf, -2, -1, -2, 0, 0, 0);
        AddTriangle(surf, 0, 1, 2);
        AddTriangle(surf, 0, 2, 3);
        EntityColor(glass, 0, 0, 255);
        EntityAlpha(glass, 0.5f);
        EntityFX(glass, TBrush::fxFullBright);
    }

    std::vector<testsupport::Rgba> Picture() { return ReadRect(200, 100, 400, 400); }
};

struct Disturbance {
    const char* what;
    std::function<void()> apply;
};

// Positions that would collapse the cube if the engine kept drawing from them.
const std::array<float, 3 * 64> nowhere{};

const Disturbance disturbances[] = {
    {"blending on with a function that keeps the background",
     [] {
         glEnable(GL_BLEND);
         glBlendFunc(GL_ZERO, GL_ONE);
     }},
    {"material colours changed",
     [] {
         const GLfloat green[4] = {0, 1, 0, 1};
         glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, green);
         glMaterialfv(GL_FRONT, GL_SPECULAR, green);
         glMaterialf(GL_FRONT, GL_SHININESS, 5);
     }},
    {"world ambient changed",
     [] {
         const GLfloat bright[4] = {1, 1, 1, 1};
         glLightModelfv(GL_LIGHT_MODEL_AMBIENT, bright);
     }},
    {"vertex colours drive the material", [] { glEnable(GL_COLOR_MATERIAL); }},
    {"vertex arrays pointed at other memory",
     [] {
         glBindBuffer(GL_ARRAY_BUFFER, 0);
         glVertexPointer(3, GL_FLOAT, 0, nowhere.data());
         glNormalPointer(GL_FLOAT, 0, nowhere.data());
     }},
    {"flat shading and no face culling",
     [] {
         glShadeModel(GL_FLAT);
         glDisable(GL_CULL_FACE);
     }},
};

// An OpenGL call made by the caller between two frames is undone where the draw depends on it.
TEST_F(DrawStateBetweenFrames, ACallFromOutsideIsUndoneByTheNextFrame) {
    BuildScene();
    Frame();
    const auto first = Picture();
    for (const Disturbance& d : disturbances) {
        d.apply();
        Frame();
        EXPECT_EQ(Picture(), first) << d.what;
    }
}

// Two cameras side by side over a far red quad, one of them in full fog: each view gets its own camera's fog
// in either drawing order.
TEST_F(DrawStateBetweenFrames, EachCamerasFogReachesItsMeshes) {
    for (bool fogFirst : {true, false}) {
        ClearWorld(1, 1, 1);
        for (int side = 0; side < 2; ++side) {
            TCamera* cam = CameraAt(5);
            CameraViewport(cam, side * 400, 0, 400, 600);
            if ((side == 0) == fogFirst) {
                CameraFogMode(cam, 1);
                CameraFogColor(cam, 0, 255, 0);
                CameraFogRange(cam, 1, 10);
            }
        }
        TMesh* quad = FlatCube(0, 0, 40, 255, 0, 0);
        ScaleEntity(quad, 30, 30, 1, 0);
        Frame();
        const Rgb fogged = fogFirst ? At(200, 300) : At(600, 300);
        const Rgb clear = fogFirst ? At(600, 300) : At(200, 300);
        EXPECT_TRUE(Near(fogged, green)) << "fog first: " << fogFirst;
        EXPECT_TRUE(Near(clear, red)) << "fog first: " << fogFirst;
    }
}

// Meshes alike skip the settings the one before them left standing. A textured quad of the same look
// drawn between two red cubes changes the matrix mode and the texture state; the cube after it must still
// be drawn red, in its own place, untextured.
TEST_F(DrawStateBetweenFrames, TheMeshAfterATexturedOneOfTheSameLookSetsItsOwnState) {
    CameraAt(5);
    // Opaque meshes draw latest first: the left cube, the quad, the right cube.
    FlatCube(2.5f, 0, 0, 255, 0, 0);
    TMesh* quad = UvQuad();
    ScaleEntity(quad, 0.25f, 0.25f, 1, 0);
    EntityColor(quad, 255, 0, 0);
    EntityTexture(quad, PlainTexture(green), 0, 0);
    FlatCube(-2.5f, 0, 0, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(150, 300), red)) << "left cube";
    EXPECT_TRUE(Near(At(400, 300), black)) << "quad: red times green";
    EXPECT_TRUE(Near(At(650, 300), red)) << "right cube";
    EXPECT_TRUE(Near(At(400, 100), black)) << "above the quad";
}

}  // namespace
