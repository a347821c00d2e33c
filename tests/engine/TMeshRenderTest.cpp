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
    Draw(TBrush::fxFullBright | TBrush::fxVertexColors);
    const Rgb nearRed = At(400 - 120, 300 + 120);
    const Rgb nearBlue = At(400 + 120, 300 + 120);
    EXPECT_GT(nearRed.r, nearRed.b + 100);
    EXPECT_GT(nearBlue.b, nearBlue.r + 100);
}

TEST_F(ShadedTriangle, FlatShadingGivesOneColour) {
    Draw(TBrush::fxFullBright | TBrush::fxVertexColors | TBrush::fxFlat);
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
    EntityBlend(glow, TBrush::blendAdd);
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
    TLight* light =
        CreateLight(TLight::typeDirectional, nullptr);  // shines along +z, onto the face the camera sees
    Frame();
    EXPECT_TRUE(Near(At(400, 300), white));
    RotateEntity(light, 0, 180, 0, 0);  // now onto the back face
    Frame();
    EXPECT_TRUE(Near(At(400, 300), black));
}

// A point light with range R gives R / d of its colour at distance d, times the angle's cosine.
TEST_F(LitScene, PointLightFadesWithItsRange) {
    TLight* light = CreateLight(TLight::typePoint, nullptr);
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
    TLight* light = CreateLight(TLight::typeDirectional, nullptr);
    LightColor(light, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
}

TEST_F(LitScene, HiddenLightLightsNothingUntilShown) {
    TLight* light = CreateLight(TLight::typeDirectional, nullptr);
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
        light = CreateLight(TLight::typeDirectional, nullptr);
        ASSERT_NE(light, nullptr);
        LightColor(light, 32, 0, 0);
    }
    EXPECT_EQ(CreateLight(TLight::typeDirectional, nullptr), nullptr);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{255, 0, 0}, 2));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT7));

    FreeEntity(lights[2]);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT7));
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{7 * 32, 0, 0}, 3));
    EXPECT_NE(CreateLight(TLight::typeDirectional, nullptr), nullptr);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT7));
}

TEST_F(LitScene, FreeingACopiedLightSwitchesOffTheLightItUsed) {
    TLight* light = CreateLight(TLight::typeDirectional, nullptr);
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

// The merged material as handed to OpenGL: the front material and blend state stay as the last surface
// drawn left them.
class MergedMaterial : public RenderScene {
  protected:
    void SetUp() override {
        RenderScene::SetUp();
        CameraAt(5);
        cube = CreateCube(nullptr);
        surfaceBrush = GetSurface(cube, 1)->brush.get();
    }

    std::array<GLfloat, 4> Front(GLenum what) {
        std::array<GLfloat, 4> v{};
        glGetMaterialfv(GL_FRONT, what, v.data());
        return v;
    }

    TMesh* cube = nullptr;
    TBrush* surfaceBrush = nullptr;
};

TEST_F(MergedMaterial, ColoursMultiplyAndTheFadeIsTakenFromTheAlpha) {
    cube->brush->red = 0.5f, cube->brush->alpha = 0.5f;
    surfaceBrush->green = 0.5f, surfaceBrush->alpha = 0.5f;
    cube->fade_alpha = 0.1f;  // kept from an earlier pass: no auto fade here
    Frame();
    const auto diffuse = Front(GL_DIFFUSE);
    EXPECT_FLOAT_EQ(diffuse[0], 0.5f);
    EXPECT_FLOAT_EQ(diffuse[1], 0.5f);
    EXPECT_FLOAT_EQ(diffuse[2], 1);
    EXPECT_NEAR(diffuse[3], 0.15f, 1e-6);
    EXPECT_EQ(Front(GL_AMBIENT), diffuse);
}

TEST_F(MergedMaterial, ShineOfTheSurfaceSquaresWhenTheEntityHasNone) {
    struct Row {
        float entity, surface, shine;
    };
    const Row rows[] = {
        {0.5f, 0, 0.5f}, {0, 0.5f, 0.25f}, {0.5f, 0.5f, 0.25f}, {0, 0, 0}, {0.8f, 0.5f, 0.4f}};
    for (const Row& row : rows) {
        cube->brush->shine = row.entity;
        surfaceBrush->shine = row.surface;
        Frame();
        EXPECT_EQ(Front(GL_SPECULAR), (std::array<GLfloat, 4>{row.shine, row.shine, row.shine, row.shine}))
            << row.entity << " over " << row.surface;
        EXPECT_FLOAT_EQ(Front(GL_SHININESS)[0], 100);
    }
}

TEST_F(MergedMaterial, EntityBlendOverridesUnlessZeroAndAnUnknownOneKeepsThePrevious) {
    struct Row {
        int entity, surface;
        GLint src, dst;
    };
    const Row rows[] = {
        {TBrush::blendDefault, TBrush::blendAdd, GL_SRC_ALPHA, GL_ONE},
        {TBrush::blendMultiply, TBrush::blendAdd, GL_DST_COLOR, GL_ZERO},
        {TBrush::blendDefault, TBrush::blendDefault, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {TBrush::blendAlpha, TBrush::blendMultiply, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {TBrush::blendDefault, TBrush::blendMultiply, GL_DST_COLOR, GL_ZERO},
        {7, TBrush::blendAdd, GL_ONE, GL_ONE},  // the function set before the frame stays
    };
    for (const Row& row : rows) {
        cube->brush->blend = row.entity;
        surfaceBrush->blend = row.surface;
        glBlendFunc(GL_ONE, GL_ONE);
        Frame();
        GLint src = 0, dst = 0;
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        EXPECT_EQ(src, row.src) << row.entity << " over " << row.surface;
        EXPECT_EQ(dst, row.dst) << row.entity << " over " << row.surface;
    }
}

TEST_F(MergedMaterial, EffectFlagsOfBothBrushesCombine) {
    AmbientLight(64, 64, 64);
    cube->brush->fx = TBrush::fxFullBright;
    surfaceBrush->fx = TBrush::fxNoCulling;
    Frame();
    GLfloat ambient[4] = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_FLOAT_EQ(ambient[0], 1);
    EXPECT_FLOAT_EQ(ambient[2], 1);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));

    cube->brush->fx = 0;
    surfaceBrush->fx = TBrush::fxVertexColors | TBrush::fxFlat;
    Frame();
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_NEAR(ambient[0], 64 / 255.0f, 1e-6);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    GLint shading = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    EXPECT_EQ(shading, GL_FLAT);
}

// The surface marked for blending is drawn last however the list holds it, with blending on and depth
// writes off; a mesh of any order but 0 is drawn without depth test.
TEST_F(MergedMaterial, BlendedSurfaceDrawsLastAndOrderSwitchesTheDepthTest) {
    CreateSurface(cube, nullptr);
    Frame();
    GetSurface(cube, 1)->alpha_enable = 1;
    GetSurface(cube, 2)->alpha_enable = 0;
    cube->Update();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_EQ(depthWrites, GL_FALSE);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    for (int order : {1, -1}) {
        cube->order = order;
        cube->Update();
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << order;
    }
}

// Two far quads of one mesh in full fog: the one with FX 8 keeps its red, the next one is fogged again.
TEST_F(RenderScene, NoFogSurfaceLeavesTheFogOnForTheNextSurface) {
    TCamera* cam = CameraAt(5);
    CameraFogMode(cam, 1);
    CameraFogColor(cam, 0, 0, 255);
    CameraFogRange(cam, 1, 30);
    TMesh* mesh = CreateMesh(nullptr);
    EntityColor(mesh, 255, 0, 0);
    EntityFX(mesh, TBrush::fxFullBright);
    for (float x : {-40.0f, 40.0f}) {
        TSurface* surf = CreateSurface(mesh, nullptr);
        AddVertex(surf, x - 20, 20, 95, 0, 0, 0);
        AddVertex(surf, x + 20, 20, 95, 0, 0, 0);
        AddVertex(surf, x + 20, -20, 95, 0, 0, 0);
        AddVertex(surf, x - 20, -20, 95, 0, 0, 0);
        AddTriangle(surf, 0, 1, 2);
        AddTriangle(surf, 0, 2, 3);
    }
    GetSurface(mesh, 1)->brush->fx = TBrush::fxNoFog;
    Frame();
    EXPECT_TRUE(Near(At(400 - 130, 300), red));
    EXPECT_TRUE(Near(At(400 + 130, 300), blue));
    EXPECT_TRUE(glIsEnabled(GL_FOG));

    CameraFogMode(cam, 0);
    Frame();
    EXPECT_TRUE(Near(At(400 + 130, 300), red));
    EXPECT_FALSE(glIsEnabled(GL_FOG));
}
