/*
 * Checks the 2D drawing settings by setting a value and reading it back through the matching
 * getter, without drawing anything. The setters work on state shared by the whole process, so a
 * value stays in force after the test that set it. Expectations about defaults hold for settings
 * that no setter has touched yet. Text metrics read the same state, because they follow the font
 * that is currently set.
 */
#include "platform/Draw2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/DefaultFont.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"

namespace {

struct ChannelCase {
    int in[3];
    int out[3];
};

// The clear colour gets the same inputs in reverse order, so mixing up the two colours or their
// channels shows up. For {-1, 256, 1000} the draw colour reads 0, 255, 255 and the clear colour
// 255, 255, 0.
TEST(Draw2DState, ColourAndClearColourClampEachChannel) {
    const ChannelCase cases[] = {
        {{0, 128, 255}, {0, 128, 255}},
        {{-1, 256, 1000}, {0, 255, 255}},
        {{-300, 0, 17}, {0, 0, 17}},
    };
    for (const auto& c : cases) {
        platform::SetColor(c.in[0], c.in[1], c.in[2]);
        platform::SetClsColor(c.in[2], c.in[1], c.in[0]);
        int r, g, b;
        platform::GetColor(r, g, b);
        EXPECT_EQ(r, c.out[0]);
        EXPECT_EQ(g, c.out[1]);
        EXPECT_EQ(b, c.out[2]);
        platform::GetClsColor(r, g, b);
        EXPECT_EQ(r, c.out[2]);
        EXPECT_EQ(g, c.out[1]);
        EXPECT_EQ(b, c.out[0]);
    }
}

// NaN has its own row because it compares false with both limits, so a clamp made of plain
// comparisons could let it through. It must come out as 0.
TEST(Draw2DState, AlphaStaysBetweenZeroAndOne) {
    const float cases[][2] = {
        {0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        platform::SetAlpha(c[0]);
        EXPECT_EQ(platform::GetAlpha(), c[1]) << c[0];
    }
}

TEST(Draw2DState, BlendTakesTheFiveModesAndIgnoresOthers) {
    // This reads the default, so it has to come before the first SetBlend.
    EXPECT_EQ(platform::GetBlend(), platform::BlendAlpha);
    for (int mode = 1; mode <= 5; ++mode) {
        platform::SetBlend(mode);
        EXPECT_EQ(platform::GetBlend(), mode);
    }
    // A valid mode is put in place first, so that ignoring 0 and 6 can be told apart from clamping
    // them or falling back to a default.
    platform::SetBlend(platform::BlendLight);
    platform::SetBlend(0);
    platform::SetBlend(6);
    EXPECT_EQ(platform::GetBlend(), platform::BlendLight);
}

struct ViewportCase {
    int in[4];
    int out[4];
};

// Negative width and height become 0 while a negative position is kept: {-5, -6, -7, 8} reads back
// as {-5, -6, 0, 8}. The origin is set beforehand to prove that it shifts neither the stored nor
// the returned position.
TEST(Draw2DState, ViewportClampsNegativeSizesAndIgnoresTheOrigin) {
    const ViewportCase cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{-5, -6, -7, 8}, {-5, -6, 0, 8}},
        {{1, 2, 3, -4}, {1, 2, 3, 0}},
    };
    platform::SetOrigin(100, 200);
    for (const auto& c : cases) {
        platform::SetViewport(c.in[0], c.in[1], c.in[2], c.in[3]);
        int v[4];
        platform::GetViewport(v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], c.out[i]) << i;
    }
}

TEST(Draw2DState, ViewportIsTheWholeWindowUntilSet) {
    platform::CloseGraphics();
    // Filled with ones so that the zeros below must have been written by GetViewport.
    int v[4] = {1, 1, 1, 1};
    platform::GetViewport(v[0], v[1], v[2], v[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], 0) << "no window is open";
}

// Values are stored as given: a rotation of 370 is not reduced to 10, and a negative scale keeps
// its sign. The fractions used have exact float forms, so plain equality is enough.
TEST(Draw2DState, EverySettingReadsBackAsSet) {
    auto font = platform::DefaultImageFont();
    platform::SetOrigin(1.5f, -2.5f);
    platform::SetHandle(3, 4);
    platform::SetScale(2, -0.5f);
    platform::SetRotation(370);
    platform::SetImageFont(font);
    float x, y;
    platform::GetOrigin(x, y);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(y, -2.5f);
    platform::GetHandle(x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    platform::GetScale(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, -0.5f);
    EXPECT_EQ(platform::GetRotation(), 370);
    EXPECT_EQ(platform::GetImageFont(), font);
    // Null is a valid setting and means that no font is chosen.
    platform::SetImageFont(nullptr);
    EXPECT_EQ(platform::GetImageFont(), nullptr);
}

TEST(Draw2DState, DefaultsAreWhiteOpaqueAlphaBlendUnscaled) {
    const platform::Draw2DState state = platform::CurrentDraw2DState();
    EXPECT_EQ(state.color.red, 255);
    EXPECT_EQ(state.color.green, 255);
    EXPECT_EQ(state.color.blue, 255);
    // Channels are clamped to 0 or more, so a sum of 0 means that all three are 0.
    EXPECT_EQ(state.clsColor.red + state.clsColor.green + state.clsColor.blue, 0);
    EXPECT_EQ(state.alpha, 1);
    EXPECT_EQ(state.blend, platform::BlendAlpha);
    EXPECT_EQ(state.scale.x, 1);
    EXPECT_EQ(state.scale.y, 1);
    EXPECT_EQ(state.rotation, 0);
    EXPECT_EQ(state.font, nullptr);
}

TEST(Draw2DState, TextMetricsUseTheBuiltInFontWhenNoneIsSet) {
    const auto& font = *platform::DefaultImageFont();
    EXPECT_EQ(platform::TextWidth("Pugnaro"), font.TextWidth("Pugnaro"));
    EXPECT_EQ(platform::TextHeight("x"), font.Height());
    // Loaded at 30 pixels to be taller than the built-in font, so the metrics visibly change once
    // it is set.
    auto big = platform::ImageFont::LoadFromMemory(platform::defaultFontData, platform::defaultFontDataSize,
                                                   30, 0, "big");
    ASSERT_NE(big, nullptr);
    platform::SetImageFont(big);
    EXPECT_EQ(platform::TextWidth("Pugnaro"), big->TextWidth("Pugnaro"));
    // Height comes from the font and not from the text, so even an empty string has the full line
    // height.
    EXPECT_GT(platform::TextHeight(""), font.Height());
}

TEST(Draw2DState, ImageSizeOfNoImageIsZero) {
    EXPECT_EQ(platform::ImageWidth(nullptr), 0);
    EXPECT_EQ(platform::ImageHeight(nullptr), 0);
}

}  // namespace
