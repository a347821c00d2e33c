// Loaded textures on a quad, through real pixels: the picture's colours where the UVs put them, and
// the texture's scale, position and rotation moving them.
#include "tests/engine/TextureFixture.h"

namespace {

// An 8x8 picture of four plain quarters: red, green / blue, white (top row first).
Texel Quarters(int x, int y) {
    if (y < 4) return x < 4 ? Texel{255, 0, 0, 255} : Texel{0, 255, 0, 255};
    return x < 4 ? Texel{0, 0, 255, 255} : Texel{255, 255, 255, 255};
}

}  // namespace

class LoadedTextureQuad : public TextureWindow {
  protected:
    void SetUp() override {
        TextureWindow::SetUp();
        cam = CameraAt(5);
        quad = UvQuad();
        WritePng("quarters.png", 8, 8, Quarters);
    }

    // The centres of the quad's four quarters: top-left, top-right, bottom-left, bottom-right.
    std::array<Rgb, 4> QuarterColours() {
        Frame();
        return {At(320, 220), At(480, 220), At(320, 380), At(480, 380)};
    }

    void ExpectQuarters(const std::array<Rgb, 4>& want) {
        const auto got = QuarterColours();
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(got[i], want[i])) << "quarter " << i;
    }

    TCamera* cam = nullptr;
    TMesh* quad = nullptr;
};

TEST_F(LoadedTextureQuad, ThePictureLiesAsItsUvsSay) {
    auto tex = LoadTexture("quarters.png", 1 | 8 | 16 | 32);
    ASSERT_NE(tex, nullptr);
    EntityTexture(quad, tex, 0, 0);
    ExpectQuarters({red, green, blue, white});
    EXPECT_TRUE(Near(At(260, 160), red));
    EXPECT_TRUE(Near(At(540, 440), white));
    EXPECT_TRUE(Near(At(200, 300), black));
}

// The texture matrix maps a UV to scale * UV, then turns it, then adds the position.
TEST_F(LoadedTextureQuad, ScalePositionAndRotationMoveThePicture) {
    auto tex = LoadTexture("quarters.png", 1);
    EntityTexture(quad, tex, 0, 0);
    // Scale 0.5 each way: the quad shows the picture twice across and down.
    ScaleTexture(tex, 0.5f, 0.5f);
    Frame();
    EXPECT_TRUE(Near(At(260, 160), red));
    EXPECT_TRUE(Near(At(360, 160), green));
    EXPECT_TRUE(Near(At(440, 160), red));
    EXPECT_TRUE(Near(At(260, 260), blue));
    ScaleTexture(tex, 1, 1);
    // Moved by half in u: the right half of the picture is on the left.
    PositionTexture(tex, 0.5f, 0);
    ExpectQuarters({green, red, white, blue});
    PositionTexture(tex, 0, 0.5f);
    ExpectQuarters({blue, white, red, green});
    PositionTexture(tex, 0, 0);
    // A quarter turn: (u, v) reads (-v, u).
    RotateTexture(tex, 90);
    ExpectQuarters({green, white, red, blue});
}

TEST_F(LoadedTextureQuad, AMaskedTextureCutsOutItsBlack) {
    WritePng("holes.png", 8, 8, [](int x, int) {
        return x < 4 ? Texel{0, 0, 0, 255} : Texel{255, 0, 0, 255};
    });
    EntityTexture(quad, LoadTexture("holes.png", 4), 0, 0);
    CameraClsColor(cam, 0, 0, 255);
    Frame();
    EXPECT_TRUE(Near(At(300, 300), blue));
    EXPECT_TRUE(Near(At(500, 300), red));
}

TEST_F(LoadedTextureQuad, AFreedTextureDrawsNoMore) {
    auto tex = LoadTexture("quarters.png", 1);
    EntityTexture(quad, tex, 0, 0);
    EntityColor(quad, 0, 255, 255);
    FreeTexture(tex);
    ExpectQuarters({Rgb{0, 255, 255}, Rgb{0, 255, 255}, Rgb{0, 255, 255}, Rgb{0, 255, 255}});
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
