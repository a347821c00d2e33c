// Sprites: the square they are made of, facing the camera from any angle, turned, stretched and moved
// by their handle on the screen, free sprites, copies and loaded sprites.
#include "engine/TSprite.h"
#include "engine/commands/SpriteCommands.h"
#include "tests/engine/TextureFixture.h"

// A red sprite 5 units before a camera; at that distance one unit is 80 pixels, so a plain sprite
// covers 320..480 by 220..380 of the 800x600 window.
class SpriteScene : public TextureWindow {
  protected:
    void SetUp() override {
        TextureWindow::SetUp();
        cam = CreateCamera(nullptr);
        sprite = CreateSprite(nullptr);
        EntityColor(sprite, 255, 0, 0);
    }

    // Turns the camera and puts the sprite 5 units ahead of it.
    void Look(float pitch, float yaw, float roll) {
        RotateEntity(cam, pitch, yaw, roll, 0);
        TFormPoint(0, 0, 5, cam, nullptr);
        PositionEntity(sprite, TFormedX(), TFormedY(), TFormedZ(), 0);
    }

    // Whether the sprite's red covers exactly the box from (left, top) to (right, bottom), checked 6
    // pixels inside and outside each edge's midpoint.
    void ExpectBox(int left, int top, int right, int bottom) {
        Frame();
        const int cx = (left + right) / 2, cy = (top + bottom) / 2;
        EXPECT_TRUE(Near(At(cx, cy), red)) << "centre";
        EXPECT_TRUE(Near(At(left + 6, cy), red)) << "left";
        EXPECT_TRUE(Near(At(left - 6, cy), black)) << "left";
        EXPECT_TRUE(Near(At(right - 6, cy), red)) << "right";
        EXPECT_TRUE(Near(At(right + 6, cy), black)) << "right";
        EXPECT_TRUE(Near(At(cx, top + 6), red)) << "top";
        EXPECT_TRUE(Near(At(cx, top - 6), black)) << "top";
        EXPECT_TRUE(Near(At(cx, bottom - 6), red)) << "bottom";
        EXPECT_TRUE(Near(At(cx, bottom + 6), black)) << "bottom";
    }

    TCamera* cam = nullptr;
    TSprite* sprite = nullptr;
};

TEST_F(SpriteScene, ANewSpriteIsAFullBrightSquareOfTwoUnits) {
    EXPECT_EQ(EntityClass(sprite), "Sprite");
    ASSERT_EQ(CountSurfaces(sprite), 1);
    TSurface* surf = GetSurface(sprite, 1);
    EXPECT_EQ(CountVertices(surf), 4);
    EXPECT_EQ(CountTriangles(surf), 2);
    EXPECT_EQ(VertexU(surf, 0, 0), 0.0f);
    EXPECT_EQ(VertexV(surf, 0, 0), 1.0f);
    EXPECT_EQ(VertexX(surf, 2), 1.0f);
    EXPECT_EQ(VertexY(surf, 2), 1.0f);
    EXPECT_EQ(sprite->brush->fx, 1);
    EXPECT_EQ(sprite->view_mode, 1);
}

TEST_F(SpriteScene, ItFacesTheCameraFromAnyAngle) {
    const float angles[][3] = {{0, 0, 0},    {0, 90, 0}, {30, 45, 0}, {-60, 200, 0},
                               {10, 20, 35}, {0, 0, 90}, {89, 0, 0}};
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2]);
        Look(a[0], a[1], a[2]);
        ExpectBox(320, 220, 480, 380);
        // The sprite now has the camera's orientation.
        EXPECT_NEAR(EntityYaw(sprite, 1), EntityYaw(cam, 1), 0.01);
        EXPECT_NEAR(EntityPitch(sprite, 1), EntityPitch(cam, 1), 0.01);
        EXPECT_NEAR(EntityRoll(sprite, 1), EntityRoll(cam, 1), 0.01);
    }
}

TEST_F(SpriteScene, TheHandleMovesItsCentre) {
    Look(20, 30, 0);
    HandleSprite(sprite, 0, -1);  // stands on its bottom edge's midpoint
    ExpectBox(320, 140, 480, 300);
    HandleSprite(sprite, 1, 1);  // its top-right corner at the position
    ExpectBox(240, 300, 400, 460);
    HandleSprite(sprite, 0, 0);
    ExpectBox(320, 220, 480, 380);
}

TEST_F(SpriteScene, ScaleStretchesAndRotationTurnsOnScreen) {
    Look(0, 45, 0);
    ScaleSprite(sprite, 2, 1);
    ExpectBox(240, 220, 560, 380);
    // Turned a quarter, the wide square stands tall.
    RotateSprite(sprite, 90);
    ExpectBox(320, 140, 480, 460);
    // Standing on its bottom-left corner the square reaches right and up; turned counter-clockwise as
    // the camera sees it, up and left.
    ScaleSprite(sprite, 1, 1);
    HandleSprite(sprite, -1, -1);
    ExpectBox(240, 140, 400, 300);
    SpriteViewMode(sprite, 3);  // any mode but 2 faces the camera
    ExpectBox(240, 140, 400, 300);
    RotateSprite(sprite, 0);
    ExpectBox(400, 140, 560, 300);
}

TEST_F(SpriteScene, AFreeSpriteKeepsItsOwnOrientation) {
    PositionEntity(sprite, 0, 0, 5, 0);
    SpriteViewMode(sprite, 2);
    ScaleSprite(sprite, 2, 1);
    RotateSprite(sprite, 90);    // no effect when free
    HandleSprite(sprite, 0, 1);  // nor this
    ExpectBox(240, 220, 560, 380);
    // Turned away, its back is culled; a facing sprite turned the same way is still seen.
    RotateEntity(sprite, 0, 180, 0, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), black));
    SpriteViewMode(sprite, 1);
    HandleSprite(sprite, 0, 0);
    RotateSprite(sprite, 0);
    ExpectBox(240, 220, 560, 380);
}

TEST_F(SpriteScene, ACopySharesTheSurfacesAndKeepsTheSettings) {
    ScaleSprite(sprite, 2, 3);
    HandleSprite(sprite, 0.5f, -0.5f);
    RotateSprite(sprite, 12);
    SpriteViewMode(sprite, 2);
    NameEntity(sprite, "spark");
    auto* copy = dynamic_cast<TSprite*>(CopyEntity(sprite, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->surf_list, sprite->surf_list);
    EXPECT_NE(copy->brush, sprite->brush);
    EXPECT_EQ(copy->brush->red, 1.0f);
    EXPECT_EQ(copy->brush->green, 0.0f);
    EXPECT_EQ(EntityName(copy), "spark");
    EXPECT_EQ(EntityClass(copy), "Sprite");
    EXPECT_EQ(copy->scale_x, 2.0f);
    EXPECT_EQ(copy->scale_y, 3.0f);
    EXPECT_EQ(copy->handle_x, 0.5f);
    EXPECT_EQ(copy->handle_y, -0.5f);
    EXPECT_EQ(copy->angle, 12.0f);
    EXPECT_EQ(copy->view_mode, 2);
}

// Painting the one shared surface shows on both.
TEST_F(SpriteScene, PaintingTheSharedSurfaceChangesTheCopy) {
    Look(0, 0, 0);
    EntityColor(sprite, 255, 255, 255);
    TSprite* copy = dynamic_cast<TSprite*>(CopyEntity(sprite, nullptr));
    HideEntity(sprite);
    PaintSurface(GetSurface(copy, 1), CreateBrush(0, 255, 0));
    ShowEntity(sprite);
    HideEntity(copy);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), green));
}

TEST_F(SpriteScene, ALoadedSpriteIsAddedUnlessItHasAlphaOrMask) {
    WritePlainPng("spark.png");
    const std::pair<int, int> rows[] = {{1, 3}, {0, 3}, {2, 0}, {4, 0}, {6, 0}};
    for (auto [flags, blend] : rows) {
        TSprite* s = LoadSprite("spark.png", flags, nullptr);
        EXPECT_EQ(s->brush->blend, blend) << flags;
        EXPECT_EQ(s->brush->tex[0], TTexture::tex_list.back()) << flags;
    }
    TSprite* none = LoadSprite("missing.png", 1, nullptr);
    EXPECT_EQ(none->brush->tex[0], nullptr);
    EXPECT_EQ(none->brush->no_texs, 1);
}

// An added sprite of the picture's colour over a grey background.
TEST_F(SpriteScene, ALoadedSpriteDrawsItsTextureAdded) {
    WritePlainPng("spark.png", 4, 4, Texel{100, 0, 50, 255});
    TSprite* s = LoadSprite("spark.png", 1, nullptr);
    FreeEntity(sprite);
    PositionEntity(s, 0, 0, 5, 0);
    CameraClsColor(cam, 50, 50, 50);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), Rgb{150, 50, 100}));
    EXPECT_TRUE(Near(At(200, 300), Rgb{50, 50, 50}));
}
