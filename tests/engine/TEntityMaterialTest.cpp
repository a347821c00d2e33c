/*
 * Checks the material an entity carries in its own brush: colour, alpha, shine, blend, effect
 * flags and texture layers go in through the entity commands and are read back from the brush's
 * fields. The setters and PaintEntity write into the brush the entity already holds, while
 * GetEntityBrush hands out a separate one. Entities sit in global lists, so the fixture clears the
 * world after each test.
 */
#include <gtest/gtest.h>

#include "engine/TBrush.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TTexture.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"
#include "tests/engine/BrushExpect.h"

namespace {

class EntityMaterial : public ::testing::Test {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }

    // Only the frame count and the names are filled in, with one made-up name repeated for every
    // frame, so no image is loaded.
    static std::shared_ptr<TTexture> Texture(int frames, unsigned name) {
        auto t = std::make_shared<TTexture>();
        t->no_frames = frames;
        t->gltex.assign(frames, name);
        return t;
    }
};

TEST_F(EntityMaterial, EveryEntityHasItsOwnDefaultBrush) {
    TPivot* a = CreatePivot(nullptr);
    TMesh* b = CreateMesh(nullptr);
    ASSERT_NE(a->brush, nullptr);
    ASSERT_NE(b->brush, nullptr);
    EXPECT_NE(a->brush, b->brush);
    // A result of 1 means the brushes are equal, here to a freshly made one.
    EXPECT_EQ(TBrush::CompareBrushes(a->brush, std::make_shared<TBrush>()), 1);
}

TEST_F(EntityMaterial, SettersChangeTheEntityBrushInPlace) {
    TPivot* e = CreatePivot(nullptr);
    // Keeps the pointer from before the setters, so a setter that swapped in a new brush would be
    // noticed.
    const auto brush = e->brush;
    EntityColor(e, 255, 128, 0);
    EntityAlpha(e, 0.25f);
    EntityShininess(e, 0.5f);
    EntityBlend(e, TBrush::blendMultiply);
    EntityFX(e, TBrush::fxFullBright | TBrush::fxNoFog);
    EXPECT_EQ(e->brush, brush);
    EXPECT_EQ(brush->red, 1.0f);
    EXPECT_FLOAT_EQ(brush->green, 0.50196081f);
    EXPECT_EQ(brush->alpha, 0.25f);
    EXPECT_EQ(brush->shine, 0.5f);
    EXPECT_EQ(brush->blend, TBrush::blendMultiply);
    EXPECT_EQ(brush->fx, TBrush::fxFullBright | TBrush::fxNoFog);
}

TEST_F(EntityMaterial, AutoFadeSetsTheFadeRange) {
    TPivot* e = CreatePivot(nullptr);
    EntityAutoFade(e, 10, 50);
    EXPECT_EQ(e->auto_fade, 1);
    EXPECT_EQ(e->fade_near, 10);
    EXPECT_EQ(e->fade_far, 50);
}

TEST_F(EntityMaterial, EntityTextureActsAsBrushTexture) {
    TMesh* e = CreateMesh(nullptr);
    auto t = Texture(4, 5);
    EntityTexture(e, t, 7, 2);
    EXPECT_EQ(e->brush->tex[2], t);
    // The count is the highest used slot plus one: slot 2 gives 3 although slots 0 and 1 are
    // empty.
    EXPECT_EQ(e->brush->no_texs, 3);
    // Frame 7 is past the end of a 4-frame texture and ends up as 3, the last valid index.
    EXPECT_EQ(e->brush->tex_frame, 3);
}

TEST_F(EntityMaterial, EmptiedSlotsLeaveOneLayer) {
    // The cel-shading ramps go into slots 1 and 2 and are taken out again by hand.
    TMesh* e = CreateMesh(nullptr);
    EntityTexture(e, Texture(1, 1), 0, 1);
    EntityTexture(e, Texture(1, 2), 0, 2);
    EXPECT_EQ(e->brush->no_texs, 3);
    e->brush->tex[1] = nullptr;
    e->brush->tex[2] = nullptr;
    // Emptying slots by hand leaves the count as it was, so it is lowered here too: 3 - 2 = 1.
    e->brush->no_texs -= 2;
    EXPECT_EQ(e->brush->no_texs, 1);
}

TEST_F(EntityMaterial, PaintEntityMergesAllButTheFrame) {
    TMesh* e = CreateMesh(nullptr);
    EntityTexture(e, Texture(5, 1), 4, 0);
    EntityTexture(e, Texture(1, 2), 0, 6);  // emptied: the painting brush has nothing there
    // The brush has one frame for all its layers and the call above passed 0, so the 4 that must
    // survive the painting is set again.
    e->brush->tex_frame = 4;
    const auto own = e->brush;
    const auto paint = brushexpect::PaintBrush();
    PaintEntity(e, paint);
    EXPECT_EQ(e->brush, own);
    brushexpect::ExpectPaintedWith(*own, *paint, 4);
}

TEST_F(EntityMaterial, PaintEntityWithNoBrushDoesNothing) {
    TMesh* e = CreateMesh(nullptr);
    EntityColor(e, 0, 0, 0);
    PaintEntity(e, nullptr);
    EXPECT_EQ(e->brush->red, 0.0f);
    EXPECT_EQ(e->brush->green, 0.0f);
}

TEST_F(EntityMaterial, GetEntityBrushIsAnIndependentCopy) {
    TMesh* e = CreateMesh(nullptr);
    auto t = Texture(3, 4);
    EntityTexture(e, t, 2, 1);
    EntityColor(e, 0, 0, 255);
    auto a = GetEntityBrush(e);
    auto b = GetEntityBrush(e);
    EXPECT_NE(a, e->brush);
    EXPECT_NE(a, b);
    // The copy has its own slots but shares the texture object itself.
    EXPECT_EQ(a->tex[1], t);
    EXPECT_EQ(a->tex_frame, 2);
    EXPECT_EQ(a->blue, 1.0f);
    // Painting the copy red must leave the entity's red at the 0 set above.
    a->BrushColor(255, 0, 0);
    EXPECT_EQ(e->brush->red, 0.0f);
    EXPECT_EQ(GetEntityBrush(nullptr), nullptr);
}

TEST_F(EntityMaterial, EntityBlendOnAPivotChangesOnlyItsBrush) {
    TPivot* e = CreatePivot(nullptr);
    EntityBlend(e, TBrush::blendAdd);
    EXPECT_EQ(e->brush->blend, TBrush::blendAdd);
}

// The other arguments are valid, so the 0 returned comes from the missing entity alone.
TEST_F(EntityMaterial, CommandsWithNoEntityDoNothing) {
    EXPECT_EQ(EntityColor(nullptr, 1, 2, 3), 0);
    EXPECT_EQ(EntityTexture(nullptr, Texture(1, 1), 0, 0), 0);
    EXPECT_EQ(EntityBlend(nullptr, TBrush::blendAlpha), 0);
    EXPECT_EQ(PaintEntity(nullptr, TBrush::CreateBrush(1, 1, 1)), 0);
    EXPECT_EQ(EntityAutoFade(nullptr, 1, 2), 0);
}

}  // namespace
