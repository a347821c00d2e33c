// Texture layers through real pixels: 2x2 textures made in memory on a quad that faces the camera.
#include <array>
#include <memory>

#include "tests/engine/RenderFixture.h"

class TexturedQuad : public RenderScene {
  protected:
    void SetUp() override {
        RenderScene::SetUp();
        CameraAt(5);
        quad = UvQuad();
        surf = GetSurface(quad, 1);
    }

    TMesh* quad = nullptr;
    TSurface* surf = nullptr;
};

TEST_F(TexturedQuad, EachCornerShowsItsTexelAndTheMiddleTheirMean) {
    EntityTexture(quad, MakeTexture({red, green, blue, white}), 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(260, 160), red));
    EXPECT_TRUE(Near(At(540, 160), green));
    EXPECT_TRUE(Near(At(260, 440), blue));
    EXPECT_TRUE(Near(At(540, 440), white));
    EXPECT_TRUE(Near(At(400, 300), Rgb{128, 128, 128}, 4));  // linear filtering
    EXPECT_TRUE(Near(At(200, 300), black));
}

// The red texel over a lit colour of 64 grey, by the texture's blend. DOT3 gives
// 4 * (0.5 * (0.25 - 0.5) - 0.5 * (0.25 - 0.5) * 2) = 0.5 on every channel. After a blend-5 draw the
// unit keeps its scale of 2, which the DOT3 combiner of this token does not apply.
TEST_F(TexturedQuad, TextureBlendCombinesWithTheLitColour) {
    auto tex = MakeTexture({red, red, red, red});
    EntityTexture(quad, tex, 0, 0);
    EntityColor(quad, 64, 64, 64);
    struct Row {
        int blend;
        Rgb colour;
    };
    const Row rows[] = {
        {TTexture::blendReplace, red},
        {0, red},
        {TTexture::blendMultiply, Rgb{64, 0, 0}},
        {TTexture::blendAdd, Rgb{255, 64, 64}},
        {9, Rgb{64, 0, 0}},
        {TTexture::blendDot3, Rgb{128, 128, 128}},
        {TTexture::blendMultiply2, Rgb{128, 0, 0}},
        {TTexture::blendDot3, Rgb{128, 128, 128}},
    };
    for (const Row& row : rows) {
        tex->blend = row.blend;
        Frame();
        EXPECT_TRUE(Near(At(400, 300), row.colour, 4)) << "blend " << row.blend;
    }
    glActiveTextureARB(GL_TEXTURE0);
    GLint combine = 0;
    GLfloat scale = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_COMBINE_RGB, &combine);
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_RGB_SCALE, &scale);
    EXPECT_EQ(combine, GL_DOT3_RGB_EXT);
    EXPECT_FLOAT_EQ(scale, 2);
}

// Slot 0 of the entity replaces the surface's slot 0, while the surface's slot 1 still multiplies in
// unit 1: yellow times cyan is green (magenta times cyan would be blue, yellow alone yellow).
TEST_F(TexturedQuad, EntityLayerReplacesTheSurfacesAndTheSurfacesSecondStillDraws) {
    auto brush = CreateBrush(255, 255, 255);
    BrushTexture(brush, PlainTexture(Rgb{255, 0, 255}), 0, 0);
    BrushTexture(brush, PlainTexture(Rgb{0, 255, 255}), 0, 1);
    PaintSurface(surf, brush);
    EntityTexture(quad, PlainTexture(Rgb{255, 255, 0}), 0, 0);
    ASSERT_EQ(quad->brush->no_texs, 1);
    ASSERT_EQ(surf->brush->no_texs, 2);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), green));
}

// A frame the texture does not have is skipped, and the surface draws untextured.
TEST_F(TexturedQuad, LayerOfAMissingFrameIsSkipped) {
    auto tex = PlainTexture(blue);
    EntityTexture(quad, tex, 0, 0);
    quad->brush->tex_frame = 3;
    Frame();
    EXPECT_TRUE(Near(At(400, 300), white));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A cube map has no 2D image: its layer draws from the cube, leaves no OpenGL error and does not touch
// the settings of the 2D texture drawn before it on the same unit.
TEST_F(TexturedQuad, CubeMapLayerLeavesTheLast2DTextureAlone) {
    auto flat = PlainTexture(red);
    EntityTexture(quad, flat, 0, 0);
    Frame();  // leaves the red texture bound on unit 0, clamped

    GLuint cube = 0;
    glGenTextures(1, &cube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
    const unsigned char texel[4] = {0, 255, 0, 255};
    for (int face = 0; face < 6; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texel);
    auto env = std::make_shared<TTexture>();
    env->gltex = {cube};
    env->flags = TTexture::flagColor | TTexture::flagCubeMap;  // repeating, were it a 2D texture
    env->cube_mode = TTexture::cubeNormal;
    EntityTexture(quad, env, 0, 0);
    while (glGetError() != GL_NO_ERROR) {
    }
    Frame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(Near(At(400, 300), green));

    glBindTexture(GL_TEXTURE_2D, flat->gltex[0]);
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
}
