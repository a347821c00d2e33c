// Draw order, transparency, materials and lights, seen through real pixels.
#include "tests/engine/RenderFixture.h"

TEST_F(RenderScene, HalfTransparentCubeBlendsOverAnOpaqueOne) {
    CameraAt(5);
    FlatCube(0, 0, 4, 255, 0, 0);
    TMesh* glass = FlatCube(0, 0, 0, 0, 0, 255);
    EntityAlpha(glass, 0.5f);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{128, 0, 128}));
}

// A mesh of positive order is background: drawn first without depth test, so the scene covers it even
// where it is nearer.
TEST_F(RenderScene, PositiveOrderDrawsBehindTheScene) {
    CameraAt(5);
    FlatCube(0, 0, 4, 255, 0, 0);
    TMesh* back = FlatCube(0, 0, 0, 0, 255, 0);
    ScaleEntity(back, 2, 2, 2, 0);
    EntityOrder(back, 1);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
    // Outside the far red cube the nearer, larger background cube shows.
    EXPECT_TRUE(Near(At(400 + 110, 300), green));
}

TEST_F(RenderScene, NegativeOrderDrawsOverTheScene) {
    CameraAt(5);
    FlatCube(0, 0, 0, 255, 0, 0);
    TMesh* overlay = FlatCube(0, 0, 4, 0, 255, 0);
    EntityOrder(overlay, -1);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), green));
}

// Farthest first: green at half over black, then blue at half over that. The other order would give
// more green than blue.
TEST_F(RenderScene, TwoTransparentCubesDrawFarthestFirst) {
    CameraAt(5);
    TMesh* nearGlass = FlatCube(0, 0, 0, 0, 0, 255);
    TMesh* farGlass = FlatCube(0, 0, 4, 0, 255, 0);
    EntityAlpha(nearGlass, 0.5f);
    EntityAlpha(farGlass, 0.5f);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{0, 64, 128}));
}

// The transparent order-0 mesh stays after the background even when the background is transparent and
// nearer, so the scene's glass covers it.
TEST_F(RenderScene, TransparentMeshIsNotDrawnBeforeATransparentBackground) {
    CameraAt(5);
    TMesh* back = FlatCube(0, 0, -2, 0, 255, 0);
    EntityAlpha(back, 0.5f);
    EntityOrder(back, 1);
    TMesh* glass = FlatCube(0, 0, 20, 0, 0, 255);
    ScaleEntity(glass, 10, 10, 1, 0);
    EntityAlpha(glass, 0.5f);
    Frame();
    // Green half over black, then blue half over that.
    EXPECT_TRUE(Near(At(400, 300), Rgb{0, 64, 128}));
}

TEST_F(RenderScene, EntityColourTimesSurfaceColour) {
    CameraAt(5);
    TMesh* cube = FlatCube(0, 0, 0, 255, 128, 255);
    TSurface* surf = GetSurface(cube, 1);
    surf->brush->red = 0.5f;
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{128, 128, 255}));
}

TEST_F(RenderScene, FullBrightIgnoresTheWorldAmbient) {
    AmbientLight(64, 64, 64);
    CameraAt(5);
    TMesh* dim = FlatCube(-1.5f, 0, 0, 255, 255, 255);
    EntityFX(dim, 0);
    FlatCube(1.5f, 0, 0, 255, 255, 255);
    Frame();
    EXPECT_TRUE(Near(At(400 - 150, 300), Rgb{64, 64, 64}));
    EXPECT_TRUE(Near(At(400 + 150, 300), white));
}

// One triangle with red, green and blue corners: smooth shading mixes them, flat shading gives the whole
// face the colour of its last corner.
class ShadedTriangle : public RenderScene {
  protected:
    void Draw(int fx) {
        CameraAt(5);
        TMesh* mesh = CreateMesh(nullptr);
        TSurface* surf = CreateSurface(mesh, nullptr);
        AddVertex(surf, -2, -2, 0, 0, 0, 0);
        AddVertex(surf, 0, 2, 0, 0, 0, 0);
        AddVertex(surf, 2, -2, 0, 0, 0, 0);
        VertexColor(surf, 0, 255, 0, 0, 1);
        VertexColor(surf, 1, 0, 255, 0, 1);
        VertexColor(surf, 2, 0, 0, 255, 1);
        AddTriangle(surf, 0, 1, 2);
        EntityFX(mesh, fx);
        Frame();
    }
};

TEST_F(ShadedTriangle, SmoothShadingMixesTheCorners) {
    Draw(1 | 2);
    const Rgb nearRed = At(400 - 120, 300 + 120);
    const Rgb nearBlue = At(400 + 120, 300 + 120);
    EXPECT_GT(nearRed.r, nearRed.b + 100);
    EXPECT_GT(nearBlue.b, nearBlue.r + 100);
}

TEST_F(ShadedTriangle, FlatShadingGivesOneColour) {
    Draw(1 | 2 | 4);
    const Rgb a = At(400 - 120, 300 + 120);
    const Rgb b = At(400 + 120, 300 + 120);
    const Rgb c = At(400, 300 - 80);
    EXPECT_TRUE(Near(a, b, 0));
    EXPECT_TRUE(Near(a, c, 0));
    EXPECT_EQ(a.r + a.g + a.b, 255);
}

TEST_F(RenderScene, AdditiveBlendAddsToWhatLiesBehind) {
    CameraAt(5);
    FlatCube(0, 0, 4, 0, 255, 0);
    TMesh* glow = FlatCube(0, 0, 0, 255, 0, 0);
    EntityBlend(glow, 3);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{255, 255, 0}));
}

// The world ambient is off in the light tests, so only the lights light the white cube.
class LitScene : public RenderScene {
  protected:
    void SetUp() override {
        RenderScene::SetUp();
        AmbientLight(0, 0, 0);
        CameraAt(5);
        cube = CreateCube(nullptr);
    }
    TMesh* cube = nullptr;
};

TEST_F(LitScene, DirectionalLightLightsTheFaceTurnedToItOnly) {
    TLight* light = CreateLight(1, nullptr);  // shines along +z, onto the face the camera sees
    Frame();
    EXPECT_TRUE(Near(At(400, 300), white));
    RotateEntity(light, 0, 180, 0, 0);  // now onto the back face
    Frame();
    EXPECT_TRUE(Near(At(400, 300), black));
}

// A point light with range R gives R / d of its colour at distance d, times the angle's cosine.
TEST_F(LitScene, PointLightFadesWithItsRange) {
    TLight* light = CreateLight(2, nullptr);
    PositionEntity(light, 0, 0, -3, 0);  // 2 units in front of the face at z = -1
    LightRange(light, 1);
    Frame();
    // Every corner of the face lies sqrt(6) from the light, at cosine 2 / sqrt(6): 1/3 of full.
    EXPECT_TRUE(Near(At(400, 300), Rgb{85, 85, 85}, 4));
    LightRange(light, 10);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), white));
}

TEST_F(LitScene, LightColourTintsTheLitFace) {
    TLight* light = CreateLight(1, nullptr);
    LightColor(light, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
}

TEST_F(LitScene, HiddenLightLightsNothingUntilShown) {
    TLight* light = CreateLight(1, nullptr);
    HideEntity(light);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), black));
    ShowEntity(light);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), white));
}

TEST_F(LitScene, EightLightsAtMost) {
    TLight* lights[8];
    for (TLight*& light : lights) {
        light = CreateLight(1, nullptr);
        ASSERT_NE(light, nullptr);
        LightColor(light, 32, 0, 0);
    }
    EXPECT_EQ(CreateLight(1, nullptr), nullptr);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{255, 0, 0}, 2));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT7));

    FreeEntity(lights[2]);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT7));
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{7 * 32, 0, 0}, 3));
    EXPECT_NE(CreateLight(1, nullptr), nullptr);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT7));
}

TEST_F(LitScene, FreeingACopiedLightSwitchesOffTheLightItUsed) {
    TLight* light = CreateLight(1, nullptr);
    TLight* copy = static_cast<TLight*>(CopyEntity(light, nullptr));
    ASSERT_NE(copy, nullptr);
    RotateEntity(copy, 0, 180, 0, 0);
    Frame();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    FreeEntity(copy);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    Frame();
    EXPECT_TRUE(Near(At(400, 300), white));
}

// The cube drawn from its arrays comes after one drawn from buffers, whose buffers are still bound.
TEST_F(RenderScene, SurfaceFromClientArraysDrawsAfterABufferedOne) {
    CameraAt(5);
    TMesh* fromArrays = FlatCube(1.5f, 0, 0, 0, 255, 0);
    GetSurface(fromArrays, 1)->vbo_enabled = 0;
    FlatCube(-1.5f, 0, 0, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(400 - 150, 300), red));
    EXPECT_TRUE(Near(At(400 + 150, 300), green));
}
