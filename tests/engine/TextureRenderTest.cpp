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

// Each frame of a grid drawn by the brush's frame number: a 4x2 grid of 8x8 cells, each its own colour.
TEST_F(LoadedTextureQuad, TheBrushFrameChoosesTheCellDrawn) {
    auto cell = [](int column, int row) { return Texel{60 * column, 255 * row, 90, 255}; };
    WritePng("cells.png", 32, 16, [&](int x, int y) { return cell(x / 8, y / 8); });
    auto tex = LoadAnimTexture("cells.png", 1 | 16 | 32, 8, 8, 0, 8);
    ASSERT_NE(tex, nullptr);
    for (int frame : {0, 3, 4, 6}) {
        EntityTexture(quad, tex, frame, 0);
        Frame();
        const Texel want = cell(frame % 4, frame / 4);
        EXPECT_TRUE(Near(At(400, 300), Rgb{want.r, want.g, want.b})) << frame;
    }
}

// A normal-mapped cube map shows the face its surface's world normal points to, with y and z
// mirrored, whichever way the camera looks: six faces of their own colours in one strip.
TEST_F(LoadedTextureQuad, ACubeMapIsLookedUpInWorldOrientation) {
    auto face = [](int f) { return Texel{50 * f, 255 - 50 * f, f % 2 == 0 ? 0 : 255, 255}; };
    WritePng("sky.png", 48, 8, [&](int x, int) { return face(x / 8); });
    auto tex = LoadTexture("sky.png", 1 | 128);
    ASSERT_NE(tex, nullptr);
    SetCubeMode(tex, 2);
    EntityTexture(quad, tex, 0, 0);
    UpdateNormals(quad);
    struct Row {
        float pitch, yaw;
        int face;  // strip face: 0 -x, 1 +z, 2 +x, 3 -z, 4 +y, 5 -y
    } rows[] = {
        {0, 0, 3},    // the quad faces -z
        {0, 90, 2},   // turned left with the camera, it faces +x
        {0, -90, 0},  // turned right, -x
        {90, 0, 5},   // below a camera looking down it faces +y, seen mirrored as -y
        {-90, 0, 4},
    };
    for (const Row& r : rows) {
        RotateEntity(cam, r.pitch, r.yaw, 0, 0);
        PositionEntity(cam, 0, 0, 0, 0);
        MoveEntity(cam, 0, 0, -5);
        RotateEntity(quad, r.pitch, r.yaw, 0, 0);
        Frame();
        const Texel want = face(r.face);
        EXPECT_TRUE(Near(At(400, 300), Rgb{want.r, want.g, want.b})) << r.pitch << " " << r.yaw;
    }
}
