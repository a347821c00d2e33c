/*
 * Checks brushes without a window: how colours, flags and texture slots are stored, how a brush is
 * copied, and when two brushes count as equal. The tests go through both the free commands and the
 * brush's own methods. Textures are built by hand with made-up GL names, because storing and
 * comparing them needs nothing drawn. The comparison tests are tables of small changes, each
 * applied to one of two otherwise equal brushes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "engine/commands/BrushCommands.h"

namespace {

// Names run upwards from firstName, so (2, 1) holds {1, 2} and (2, 3) holds {3, 4}. Two textures
// made with the same arguments are separate objects with equal names, which the comparison tests
// rely on.
std::shared_ptr<TTexture> TextureWithFrames(int frames, unsigned firstName = 1) {
    auto texture = std::make_shared<TTexture>();
    texture->no_frames = frames;
    texture->gltex.clear();
    for (int i = 0; i < frames; ++i) texture->gltex.push_back(firstName + i);
    return texture;
}

TEST(Brush, NewBrushHasTheDefaults) {
    TBrush b;
    EXPECT_EQ(b.no_texs, 0);
    EXPECT_EQ(b.name, "");
    EXPECT_EQ(b.red, 1.0f);
    EXPECT_EQ(b.green, 1.0f);
    EXPECT_EQ(b.blue, 1.0f);
    EXPECT_EQ(b.alpha, 1.0f);
    EXPECT_EQ(b.shine, 0.0f);
    EXPECT_EQ(b.blend, 0);
    EXPECT_EQ(b.fx, 0);
    EXPECT_EQ(b.tex_frame, 0);
    for (const auto& t : b.tex) EXPECT_EQ(t, nullptr);
}

// Out-of-range input must survive: 300 becomes about 1.176 and -51 becomes -0.2. Alpha is not part
// of the colour and stays at 1.
TEST(Brush, ColourIsStoredDividedBy255WithoutClamping) {
    auto b = CreateBrush(255, 128, 0);
    EXPECT_EQ(b->red, 1.0f);
    EXPECT_FLOAT_EQ(b->green, 0.50196081f);
    EXPECT_EQ(b->blue, 0.0f);
    EXPECT_EQ(b->alpha, 1.0f);
    BrushColor(b, 300, -51, 25.5f);
    EXPECT_FLOAT_EQ(b->red, 300.0f / 255.0f);
    EXPECT_FLOAT_EQ(b->green, -0.2f);
    EXPECT_FLOAT_EQ(b->blue, 0.1f);
}

TEST(Brush, SettersStoreTheirValuesAsGiven) {
    auto b = CreateBrush(0, 0, 0);
    BrushAlpha(b, 1.5f);
    BrushShininess(b, -2);
    BrushBlend(b, 7);
    BrushFX(b, TBrush::fxNoCulling | TBrush::fxForceAlpha);
    EXPECT_EQ(b->alpha, 1.5f);
    EXPECT_EQ(b->shine, -2.0f);
    EXPECT_EQ(b->blend, 7);
    EXPECT_EQ(b->fx, TBrush::fxNoCulling | TBrush::fxForceAlpha);
    EXPECT_EQ(FreeBrush(b), 0);
}

// With four frames the valid range is 0 to 3, so a request for 7 is stored as 3 and -2 as 0.
TEST(Brush, BrushTextureClampsTheFrameAndRaisesTheSlotCount) {
    auto texture = TextureWithFrames(4);
    auto b = std::make_shared<TBrush>();
    BrushTexture(b, texture, 7, 2);
    EXPECT_EQ(b->tex[2], texture);
    EXPECT_EQ(b->no_texs, 3);
    EXPECT_EQ(b->tex_frame, 3);
    BrushTexture(b, texture, -2, 2);
    EXPECT_EQ(b->tex_frame, 0);

    // The slot count is the highest slot used plus one: slot 4 makes it 5, and the later call on
    // slot 1 does not lower it.
    BrushTexture(b, texture, 1, 4);
    BrushTexture(b, texture, 2, 1);
    EXPECT_EQ(b->no_texs, 5);
    EXPECT_EQ(b->tex_frame, 2);  // the last call decides the one frame
}

// Emptying a slot still counts it as used, so no_texs is not the number of textures present.
// Without a texture there is no last frame to clamp to: 5 is kept, while -3 still becomes 0.
TEST(Brush, BrushTextureWithNoTextureEmptiesTheSlot) {
    auto b = std::make_shared<TBrush>();
    b->BrushTexture(TextureWithFrames(2), 1, 3);
    b->BrushTexture(nullptr, 5, 3);
    EXPECT_EQ(b->tex[3], nullptr);
    EXPECT_EQ(b->no_texs, 4);
    EXPECT_EQ(b->tex_frame, 5);
    b->BrushTexture(nullptr, -3, 6);
    EXPECT_EQ(b->no_texs, 7);
    EXPECT_EQ(b->tex_frame, 0);
}

TEST(Brush, FrameIsNeverStoredBelowZero) {
    // A freed texture has no frames: clamping to its last frame would give -1.
    auto b = std::make_shared<TBrush>();
    // The lower bound has to win over the upper one: 3 is cut to -1, then raised to 0.
    b->BrushTexture(TextureWithFrames(0), 3, 0);
    EXPECT_EQ(b->tex_frame, 0);
}

TEST(Brush, BrushTextureOutsideTheEightSlotsChangesNothing) {
    auto b = std::make_shared<TBrush>();
    // Starts at 1 so that a stray write of frame 2, which is valid for these textures, would show.
    b->tex_frame = 1;
    for (int index : {-1, 8, 100}) {
        b->BrushTexture(TextureWithFrames(4), 2, index);
        EXPECT_EQ(b->no_texs, 0) << index;
        EXPECT_EQ(b->tex_frame, 1) << index;
    }
    for (const auto& t : b->tex) EXPECT_EQ(t, nullptr);
}

TEST(Brush, LoadBrushOfAMissingFileUsesOneEmptySlot) {
    auto b = LoadBrush("no such file.png", TTexture::flagColor, 2, 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->no_texs, 1);
    EXPECT_EQ(b->tex[0], nullptr);
    EXPECT_EQ(b->red, 1.0f);
}

// The copy has its own fields and slots, but each slot points to the same texture object. Emptying
// slot 5 of the copy therefore leaves the original's slot filled.
TEST(Brush, CopyIsIndependentAndSharesTextures) {
    auto texture = TextureWithFrames(3);
    auto b = CreateBrush(10, 20, 30);
    b->name = "skin";
    b->alpha = 0.5f;
    b->shine = 0.75f;
    b->blend = TBrush::blendMultiply;
    b->fx = TBrush::fxFlat;
    b->BrushTexture(texture, 2, 5);
    auto copy = b->Copy();
    EXPECT_NE(copy, b);
    EXPECT_EQ(copy->name, "skin");
    EXPECT_EQ(copy->tex_frame, 2);
    EXPECT_EQ(copy->no_texs, 6);
    EXPECT_EQ(copy->tex[5], texture);
    EXPECT_EQ(TBrush::CompareBrushes(copy, b), 1);
    copy->BrushColor(0, 0, 0);
    copy->tex[5] = nullptr;
    EXPECT_FLOAT_EQ(b->red, 10.0f / 255.0f);
    EXPECT_EQ(b->tex[5], texture);
}

// One row of a comparison table: `change` alters one brush of an equal pair, `equal` is the result
// then expected, and `field` labels a failure.
struct BrushChange {
    std::string field;
    std::function<void(TBrush&)> change;
    int equal;
};

// Floats are compared exactly, so an alpha of 0.9999999 already differs from 1. Slot 7 is filled
// while no_texs stays 0, so the comparison must not stop at the slot count. Name and frame do not
// count.
TEST(Brush, CompareBrushesLooksAtEveryDrawnField) {
    const std::vector<BrushChange> changes = {
        {"no_texs", [](TBrush& b) { b.no_texs = 1; }, 0},
        {"red", [](TBrush& b) { b.red = 0.999f; }, 0},
        {"green", [](TBrush& b) { b.green = 0.0f; }, 0},
        {"blue", [](TBrush& b) { b.blue = 0.5f; }, 0},
        {"alpha", [](TBrush& b) { b.alpha = 0.9999999f; }, 0},
        {"shine", [](TBrush& b) { b.shine = 0.001f; }, 0},
        {"blend", [](TBrush& b) { b.blend = TBrush::blendAlpha; }, 0},
        {"fx", [](TBrush& b) { b.fx = TBrush::fxForceAlpha; }, 0},
        {"texture in one only", [](TBrush& b) { b.tex[7] = TextureWithFrames(1); }, 0},
        {"name", [](TBrush& b) { b.name = "other"; }, 1},
        {"tex_frame", [](TBrush& b) { b.tex_frame = 3; }, 1},
    };
    for (const auto& c : changes) {
        auto a = std::make_shared<TBrush>();
        auto b = std::make_shared<TBrush>();
        c.change(*b);
        EXPECT_EQ(TBrush::CompareBrushes(a, b), c.equal) << c.field;
        // The result must not depend on the order of the arguments.
        EXPECT_EQ(TBrush::CompareBrushes(b, a), c.equal) << c.field;
    }
}

TEST(Brush, CompareBrushesComparesTexturesByNamesBlendAndUvSet) {
    const std::vector<BrushChange> changes = {
        {"same texture object", [](TBrush&) {}, 1},
        {"another texture with the same names", [](TBrush& b) { b.tex[0] = TextureWithFrames(2, 1); }, 1},
        {"other names", [](TBrush& b) { b.tex[0] = TextureWithFrames(2, 3); }, 0},
        {"fewer frames", [](TBrush& b) { b.tex[0] = TextureWithFrames(1, 1); }, 0},
        {"texture blend",
         [](TBrush& b) {
             // A fresh texture replaces the shared one here; changing the shared object would
             // alter both brushes and hide the difference.
             b.tex[0] = TextureWithFrames(2, 1);
             b.tex[0]->blend = TTexture::blendAdd;
         },
         0},
        {"UV set",
         [](TBrush& b) {
             b.tex[0] = TextureWithFrames(2, 1);
             b.tex[0]->coords = 1;
         },
         0},
        {"texture flags only",
         [](TBrush& b) {
             b.tex[0] = TextureWithFrames(2, 1);
             b.tex[0]->flags = TTexture::flagColor | TTexture::flagMipmapped;
         },
         1},
    };
    const auto shared = TextureWithFrames(2, 1);
    for (const auto& c : changes) {
        auto a = std::make_shared<TBrush>();
        auto b = std::make_shared<TBrush>();
        a->tex[0] = b->tex[0] = shared;
        c.change(*b);
        EXPECT_EQ(TBrush::CompareBrushes(a, b), c.equal) << c.field;
    }
}

TEST(Brush, CompareBrushesWithNoBrush) {
    EXPECT_EQ(TBrush::CompareBrushes(nullptr, nullptr), 1);
    EXPECT_EQ(TBrush::CompareBrushes(std::make_shared<TBrush>(), nullptr), 0);
    EXPECT_EQ(TBrush::CompareBrushes(nullptr, std::make_shared<TBrush>()), 0);
    EXPECT_EQ(TBrush::CompareBrushes(std::make_shared<TBrush>(), std::make_shared<TBrush>()), 1);
}

// Each call gives a separate brush, so recolouring the result leaves the surface as it was. No
// surface gives no brush.
TEST(Brush, GetSurfaceBrushIsANewCopy) {
    TSurface s;
    s.brush->BrushColor(0, 255, 0);
    auto a = GetSurfaceBrush(&s);
    auto b = GetSurfaceBrush(&s);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, s.brush);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->green, 1.0f);
    a->BrushColor(0, 0, 0);
    EXPECT_EQ(s.brush->green, 1.0f);
    EXPECT_EQ(GetSurfaceBrush(nullptr), nullptr);
}

// The commands accept a null brush and return 0. FreeBrush returns 0 for a real brush too, so its
// result does not tell the cases apart.
TEST(BrushCommands, NoBrushDoesNothing) {
    EXPECT_EQ(BrushColor(nullptr, 1, 2, 3), 0);
    EXPECT_EQ(BrushAlpha(nullptr, 1), 0);
    EXPECT_EQ(BrushTexture(nullptr, TextureWithFrames(1), 0, 0), 0);
    EXPECT_EQ(BrushFX(nullptr, TBrush::fxFullBright), 0);
    EXPECT_EQ(FreeBrush(nullptr), 0);
}

}  // namespace
