/*
 * Checks the stack that saves and restores the drawing settings. A test applies settings, pushes,
 * changes them and pops, then makes a draw under a recorder, because the record carries the state
 * in force at that moment. The stack is one static list, so pushes and pops have to balance within
 * a test.
 */
#include "gui/vv_TState.h"

#include <gtest/gtest.h>

#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

class RenderStateStack : public guitest::GuiTest {
  protected:
    // Two separate font objects are needed, since the later comparison is by pointer.
    std::shared_ptr<platform::ImageFont> fontA = platform::ImageFont::LoadFromMemory(
        platform::defaultFontData, platform::defaultFontDataSize, 10, platform::FontSmooth, "a");
    std::shared_ptr<platform::ImageFont> fontB = platform::ImageFont::LoadFromMemory(
        platform::defaultFontData, platform::defaultFontDataSize, 20, platform::FontSmooth, "b");

    // Filled by position in the test, so a new or moved field means changing the initializers
    // there as well.
    struct Settings {
        int red, green, blue, clsRed, clsGreen, clsBlue;
        float alpha;
        float originX, originY;
        int vx, vy, vw, vh;
        int blend;
        std::shared_ptr<platform::ImageFont> font;
        float rotation, scaleX, scaleY;
    };

    static void Apply(const Settings& s) {
        platform::SetColor(s.red, s.green, s.blue);
        platform::SetClsColor(s.clsRed, s.clsGreen, s.clsBlue);
        platform::SetAlpha(s.alpha);
        platform::SetOrigin(s.originX, s.originY);
        platform::SetViewport(s.vx, s.vy, s.vw, s.vh);
        platform::SetBlend(s.blend);
        platform::SetImageFont(s.font);
        platform::SetRotation(s.rotation);
        platform::SetScale(s.scaleX, s.scaleY);
    }

    // What a draw made now records of the nine settings.
    static void ExpectRecorded(const Settings& s, const char* when) {
        platform::Draw2DRecorder recorder;
        platform::DrawRect(0, 0, 1, 1);
        // ASSERT ends only this helper, not the calling test, but it keeps Records()[0] from being
        // read when nothing was recorded.
        ASSERT_EQ(recorder.Records().size(), 1u);
        const platform::Draw2DState& st = recorder.Records()[0].state;
        EXPECT_EQ(st.color.red, s.red) << when;
        EXPECT_EQ(st.color.green, s.green) << when;
        EXPECT_EQ(st.color.blue, s.blue) << when;
        EXPECT_EQ(st.clsColor.red, s.clsRed) << when;
        EXPECT_EQ(st.clsColor.green, s.clsGreen) << when;
        EXPECT_EQ(st.clsColor.blue, s.clsBlue) << when;
        EXPECT_EQ(st.alpha, s.alpha) << when;
        EXPECT_EQ(st.origin.x, s.originX) << when;
        EXPECT_EQ(st.origin.y, s.originY) << when;
        EXPECT_EQ(st.viewportX, s.vx) << when;
        EXPECT_EQ(st.viewportY, s.vy) << when;
        EXPECT_EQ(st.viewportWidth, s.vw) << when;
        EXPECT_EQ(st.viewportHeight, s.vh) << when;
        EXPECT_EQ(st.blend, s.blend) << when;
        EXPECT_EQ(st.font, s.font) << when;
        EXPECT_EQ(st.rotation, s.rotation) << when;
        EXPECT_EQ(st.scale.x, s.scaleX) << when;
        EXPECT_EQ(st.scale.y, s.scaleY) << when;
    }
};

TEST_F(RenderStateStack, PopRestoresAllNineSettingsOfTheMatchingPush) {
    // Each setting as a whole differs between the three sets, so one that was not saved shows up.
    // The fractions 0.25, 0.5 and 0.75 are exact in a float, which lets the checks compare for
    // equality.
    const Settings outer{10, 20, 30, 1, 2, 3, 0.25f, 4, 5, 6, 7, 80, 90, platform::BlendLight, fontA, 15, 2, 3};
    const Settings inner{200, 100, 50, 9, 8, 7, 0.75f, -4, -5, 60, 70, 8, 9, platform::BlendShade, fontB, 30, 0.5f, 4};
    const Settings changed{1, 1, 1, 2, 2, 2, 1, 0, 0, 0, 0, 1, 1, platform::BlendSolid, nullptr, 0, 1, 1};
    Apply(outer);
    vv_TState::Push();
    Apply(inner);
    vv_TState::Push();
    Apply(changed);
    // Shows that the changes took effect, without which the checks after the pops would prove
    // little.
    ExpectRecorded(changed, "changed");
    vv_TState::Pop();
    ExpectRecorded(inner, "after the inner pop");
    vv_TState::Pop();
    ExpectRecorded(outer, "after the outer pop");
    EXPECT_TRUE(vv_TState::list.empty());
}

TEST_F(RenderStateStack, TheDrawingHandleIsNotRestored) {
    platform::SetHandle(0, 0);
    vv_TState::Push();
    // The handle is not one of the nine settings, so the 3, 4 set after the Push outlives the Pop.
    platform::SetHandle(3, 4);
    vv_TState::Pop();
    float hx = 0, hy = 0;
    platform::GetHandle(hx, hy);
    EXPECT_EQ(hx, 3);
    EXPECT_EQ(hy, 4);
}

TEST_F(RenderStateStack, PopOnAnEmptyStackChangesNothingAndSaysSo) {
    // An unusual colour, so that a Pop that reset or cleared it would be noticed.
    platform::SetColor(12, 34, 56);
    vv_TState::Pop();
    int r = 0, g = 0, b = 0;
    platform::GetColor(r, g, b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 34);
    EXPECT_EQ(b, 56);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("empty"), std::string::npos);
}

}  // namespace
