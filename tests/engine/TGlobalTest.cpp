/*
 * Checks the engine's global settings: the colour depth chosen for a mode, the anti-aliasing
 * jitter table, the ambient light, the clearing of the world and the one-time registration of
 * classes. The settings are static members of TGlobal that outlive a test, so the tests here set
 * the state they depend on before reading it. The free functions AntiAlias, AmbientLight and
 * ClearWorld do the work, and their effect is read back from TGlobal, TPick, TEntity and
 * TCollisionPair.
 */
#include "engine/TGlobal.h"

#include <gtest/gtest.h>

#include "engine/EngineModule.h"
#include "engine/TCollisionPair.h"
#include "engine/TPick.h"
#include "engine/commands/GlobalCommands.h"
#include "platform/TypeRegistry.h"
#include "tests/engine/SceneTest.h"

namespace {

// pass is a zero-based row of the jitter table, so the last offset of an n-sample table sits in
// row n - 1.
void ExpectJitter(int pass, float x, float y) {
    EXPECT_FLOAT_EQ(TGlobal::j[pass][0], x) << "pass " << pass;
    EXPECT_FLOAT_EQ(TGlobal::j[pass][1], y) << "pass " << pass;
}

}  // namespace

TEST(EngineGlobals, ModeRuleGivesTheColourDepth) {
    // Modes 0 and 1 keep the given depth, except that depth 0 becomes 16. Modes 2, 7 and -1 give 0
    // whatever the depth.
    const struct {
        int depth, mode, expected;
    } cases[] = {{0, 0, 16},  {0, 1, 16},  {32, 2, 0}, {32, 7, 0},
                 {24, 1, 24}, {32, 0, 32}, {0, 2, 0},  {16, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TGlobal::DepthForMode(c.depth, c.mode), c.expected) << c.depth << " " << c.mode;
}

// First and last offsets of each published table, copied from the tables.
TEST(EngineGlobals, AntiAliasCopiesTheTableOfThatManySamples) {
    const struct {
        int samples;
        float firstX, firstY, lastX, lastY;
    } cases[] = {
        {2, 0.25f, 0.75f, 0.75f, 0.25f},
        {3, 0.5033922635f, 0.8317967229f, 0.2261828938f, 0.4131553612f},
        {4, 0.375f, 0.25f, 0.625f, 0.75f},
        {5, 0.5f, 0.5f, 0.1f, 0.7f},
        {6, 0.4646464646f, 0.4646464646f, 0.2020202020f, 0.2020202020f},
        {8, 0.5625f, 0.4375f, 0.1875f, 0.3125f},
        {9, 0.5f, 0.5f, 0.8333333333f, 0.0555555555f},
        {12, 0.4166666666f, 0.625f, 0.5833333333f, 0.875f},
        {16, 0.375f, 0.4375f, 0.625f, 0.8125f},
    };
    for (const auto& c : cases) {
        // Switching off first makes sure that the 1 read from aa below comes from this row's call
        // and not from the row before.
        AntiAlias(0);
        EXPECT_EQ(AntiAlias(c.samples), 0);
        EXPECT_EQ(TGlobal::aa, 1);
        EXPECT_EQ(TGlobal::ACSIZE, c.samples);
        ExpectJitter(0, c.firstX, c.firstY);
        ExpectJitter(c.samples - 1, c.lastX, c.lastY);
    }
}

TEST(EngineGlobals, AntiAliasOneMeansTwoSamples) {
    AntiAlias(1);
    EXPECT_EQ(TGlobal::aa, 1);
    EXPECT_EQ(TGlobal::ACSIZE, 2);
    ExpectJitter(0, 0.25f, 0.75f);
    ExpectJitter(1, 0.75f, 0.25f);
}

TEST(EngineGlobals, AntiAliasLeavesRowsBeyondTheTable) {
    AntiAlias(16);
    // The smaller table overwrites rows 0 to 3 only. Rows 4 to 15 still hold the 16-sample
    // offsets, so a reader must stop after ACSIZE passes.
    AntiAlias(4);
    ExpectJitter(3, 0.625f, 0.75f);
    ExpectJitter(4, 0.375f, 0.6875f);  // still the 16-sample table's fifth offset
    ExpectJitter(15, 0.625f, 0.8125f);
}

TEST(EngineGlobals, AntiAliasWithAnUnsupportedCountSwitchesOff) {
    for (int samples : {7, 32, -2, 10}) {
        // Starts from a supported count, so that the zeros below must come from the unsupported
        // one.
        AntiAlias(4);
        AntiAlias(samples);
        EXPECT_EQ(TGlobal::aa, 0) << samples;
        EXPECT_EQ(TGlobal::ACSIZE, 0) << samples;
        ExpectJitter(0, 0.375f, 0.25f);  // the table is left as it was
    }
}

TEST(EngineGlobals, AntiAliasZeroSwitchesOffAndKeepsTheCount) {
    AntiAlias(8);
    // Zero is not treated like an unsupported count: it clears aa but leaves ACSIZE at 8. A
    // non-zero ACSIZE therefore does not mean that anti-aliasing is on.
    AntiAlias(0);
    EXPECT_EQ(TGlobal::aa, 0);
    EXPECT_EQ(TGlobal::ACSIZE, 8);
}

TEST(EngineGlobals, AmbientLightIsStoredOverTwoHundredFiftyFiveUnclamped) {
    AmbientLight(255, 128, 0);
    EXPECT_FLOAT_EQ(TGlobal::ambient_red, 1.0f);
    EXPECT_NEAR(TGlobal::ambient_green, 0.50196f, 1e-5);
    EXPECT_EQ(TGlobal::ambient_blue, 0.0f);
    // 510 / 255 = 2 and -255 / 255 = -1 pass through without a clamp, and 25.5 / 255 = 0.1 shows
    // that fractions are kept.
    AmbientLight(510, -255, 25.5f);
    EXPECT_FLOAT_EQ(TGlobal::ambient_red, 2.0f);
    EXPECT_FLOAT_EQ(TGlobal::ambient_green, -1.0f);
    EXPECT_FLOAT_EQ(TGlobal::ambient_blue, 0.1f);
}

class WorldClearing : public SceneTest {};

TEST_F(WorldClearing, ClearWorldFreesEveryEntityAndForgetsThePick) {
    TPivot* root = Pivot(nullptr, "root");
    TPivot* child = Pivot(root, "child");
    Pivot(child, "grandchild");
    TPivot* other = Pivot(nullptr, "other");
    other->collision_type = 9;
    // Puts a pointer to the entity into a static list. The clear must take it out again, or the
    // list would keep pointing at a freed entity.
    other->JoinSettingLists();
    child->pick_mode = TPick::modeSphere;
    child->JoinSettingLists();
    TPick::picked_ent = child;
    AmbientLight(10, 20, 30);
    AntiAlias(3);
    EXPECT_EQ(ClearWorld(1, 1, 1), 0);
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_TRUE(TCollisionPair::ent_lists[9].empty());
    EXPECT_TRUE(TPick::ent_list.empty());
    EXPECT_EQ(TPick::picked_ent, nullptr);
    EXPECT_EQ(TPick::picked_surface, nullptr);
    // The ambient light and the sample count are settings, not part of the scene, and survive the
    // clear.
    EXPECT_FLOAT_EQ(TGlobal::ambient_green, 20 / 255.0f);
    EXPECT_EQ(TGlobal::ACSIZE, 3);
}

TEST_F(WorldClearing, ClearWorldWithoutEntitiesKeepsThem) {
    Pivot(Pivot(nullptr, "root"), "child");
    // Only the first argument differs from the test above: 0 spares the entities.
    ClearWorld(0, 1, 1);
    EXPECT_EQ(TEntity::entity_list.size(), 2u);
}

TEST(EngineModule, InitRegistersTheEngineClassesOnce) {
    EXPECT_EQ(InitEngineModule(), 0);
    // The lower-case name finds the class too, and Name() gives back the registered spelling.
    const platform::ClassInfo* pivot = platform::FindClass("tpivot");
    const platform::ClassInfo* entity = platform::FindClass("TEntity");
    ASSERT_NE(pivot, nullptr);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(pivot->Name(), "TPivot");
    EXPECT_EQ(pivot->Base(), entity);
    EXPECT_TRUE(pivot->Extends(*entity));
    EXPECT_FALSE(entity->Extends(*pivot));
    for (const char* name : {"TCamera", "TLight", "TMesh"}) {
        const platform::ClassInfo* cls = platform::FindClass(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->Base(), entity) << name;
    }
    for (const char* name :
         {"TGlobal", "TMatrix", "TQuaternion", "TVector", "TPick", "TCollisionPair", "TCollisionImpact",
          "TMD2Ani", "TColTree", "TUtility", "THardwareInfo", "TFlarn2D", "TSurface", "TBrush", "TTexture"})
        EXPECT_NE(platform::FindClass(name), nullptr) << name;
    // A setting changed between the two calls would show whether the second one repeats the
    // set-up: both the count and the table must stay.
    AntiAlias(5);
    EXPECT_EQ(InitEngineModule(), 0);  // a second call returns at once
    EXPECT_EQ(TGlobal::ACSIZE, 5);
    EXPECT_FLOAT_EQ(TGlobal::j[0][0], 0.5f);
}
