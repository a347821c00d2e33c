/*
 * Shows how a recorder stands in for the window: while one exists, drawing calls end up as records
 * that a test can read without OpenGL. A record holds the arguments of the call and the drawing
 * state of that moment. Making a recorder starts the capture and destroying it ends it, so its
 * scope decides which calls it sees, and a nested one takes over from the outer one for its
 * lifetime. With neither recorder nor window, drawing has no effect.
 */
#include "platform/Draw2DRecorder.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/GLDrawText.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"

namespace {

using platform::DrawOp;

TEST(Draw2DRecorder, RecordsEveryCallWithTheStateInForceWithoutAWindow) {
    // Has to exist before the first draw. The settings below are not recorded by themselves but
    // appear in the state of the draws that follow.
    platform::Draw2DRecorder recorder;
    auto font = platform::ImageFont::LoadFromMemory(platform::defaultFontData, platform::defaultFontDataSize,
                                                    20, platform::FontSmooth, "font");
    platform::SetColor(10, 20, 30);
    platform::SetAlpha(0.5f);
    platform::SetBlend(platform::BlendLight);
    platform::SetViewport(1, 2, 3, 4);
    platform::SetOrigin(5, 6);
    platform::SetScale(2, 3);
    platform::SetRotation(45);
    platform::SetImageFont(font);
    platform::DrawRect(7, 8, 9, 10);
    // Changing the colour between the draws proves that each record owns a copy of the state: the
    // rectangle must still report red 10 and the text red 1.
    platform::SetColor(1, 2, 3);
    platform::DrawText("Hi", 11, 12);

    const auto& records = recorder.Records();
    ASSERT_EQ(records.size(), 2u);
    const platform::DrawRecord& rect = records[0];
    EXPECT_EQ(rect.op, DrawOp::Rect);
    // Position and size are the call's arguments. Origin (5, 6) and scale (2, 3) are in force but
    // are kept in the state and not worked into x = 7 or width = 9.
    EXPECT_EQ(rect.x, 7);
    EXPECT_EQ(rect.y, 8);
    EXPECT_EQ(rect.width, 9);
    EXPECT_EQ(rect.height, 10);
    EXPECT_EQ(rect.state.color.red, 10);
    EXPECT_EQ(rect.state.color.green, 20);
    EXPECT_EQ(rect.state.color.blue, 30);
    EXPECT_EQ(rect.state.alpha, 0.5f);
    EXPECT_EQ(rect.state.blend, platform::BlendLight);
    EXPECT_EQ(rect.state.viewportX, 1);
    EXPECT_EQ(rect.state.viewportY, 2);
    EXPECT_EQ(rect.state.viewportWidth, 3);
    EXPECT_EQ(rect.state.viewportHeight, 4);
    EXPECT_EQ(rect.state.origin.x, 5);
    EXPECT_EQ(rect.state.origin.y, 6);
    EXPECT_EQ(rect.state.scale.x, 2);
    EXPECT_EQ(rect.state.scale.y, 3);
    EXPECT_EQ(rect.state.rotation, 45);
    EXPECT_EQ(rect.state.font, font);

    const platform::DrawRecord& text = records[1];
    EXPECT_EQ(text.op, DrawOp::Text);
    EXPECT_EQ(text.text, "Hi");
    EXPECT_EQ(text.x, 11);
    EXPECT_EQ(text.y, 12);
    // Text has no size argument, so the record takes it from the current font, again without the
    // scale.
    EXPECT_EQ(text.width, float(font->TextWidth("Hi")));
    EXPECT_EQ(text.height, float(font->Height()));
    EXPECT_EQ(text.state.color.red, 1);
}

TEST(Draw2DRecorder, RecordsImagesClearsAndEngineTextEvenWithoutAnImage) {
    platform::Draw2DRecorder recorder;
    // A null image is still recorded, with width 0, so a test can see the call even where no
    // picture was loaded.
    platform::DrawImage(nullptr, 1, 2, 3);
    platform::DrawImageRect(nullptr, 4, 5, -6, 0, 7);
    platform::Cls();
    platform::GLDrawText("FPS", 8, 9);
    const auto& records = recorder.Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].op, DrawOp::Image);
    EXPECT_EQ(records[0].image, nullptr);
    EXPECT_EQ(records[0].frame, 3);
    EXPECT_EQ(records[0].width, 0);
    EXPECT_EQ(records[1].op, DrawOp::ImageRect);
    EXPECT_EQ(records[1].width, -6) << "extents are recorded as passed";
    EXPECT_EQ(records[1].height, 0);
    EXPECT_EQ(records[1].frame, 7);
    EXPECT_EQ(records[2].op, DrawOp::Cls);
    EXPECT_EQ(records[3].op, DrawOp::EngineText);
    EXPECT_EQ(records[3].text, "FPS");
    EXPECT_EQ(records[3].x, 8);
    // Engine text is measured with the default font.
    EXPECT_EQ(records[3].height, float(platform::DefaultImageFont()->Height()));
}

TEST(Draw2DRecorder, TheNewestRecorderReceivesTheCalls) {
    platform::Draw2DRecorder outer;
    platform::DrawRect(0, 0, 1, 1);
    {
        // The inner recorder ends with this block, after which calls go to the outer one again.
        // That one therefore holds the widths 1 and 3 but not 2.
        platform::Draw2DRecorder inner;
        platform::DrawRect(0, 0, 2, 2);
        ASSERT_EQ(inner.Records().size(), 1u);
        EXPECT_EQ(inner.Records()[0].width, 2);
    }
    platform::DrawRect(0, 0, 3, 3);
    ASSERT_EQ(outer.Records().size(), 2u);
    EXPECT_EQ(outer.Records()[1].width, 3);
    outer.Clear();
    EXPECT_TRUE(outer.Records().empty());
}

TEST(Draw2DRecorder, DrawingWithoutRecorderOrWindowDoesNothing) {
    // A window left open by an earlier test would receive these draws, so it is closed, and the
    // absence of a recorder is asserted as well.
    platform::CloseGraphics();
    ASSERT_FALSE(platform::Draw2DRecorder::Recording());
    platform::DrawRect(0, 0, 10, 10);
    platform::DrawText("text", 0, 0);
    platform::Cls();
    platform::GLDrawText("text", 0, 0);
    // No window was opened, no setting changed and nothing was kept for a recorder made afterwards.
    EXPECT_FALSE(platform::GraphicsOpen());
    int r = 0, g = 0, b = 0;
    platform::GetColor(r, g, b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{255, 255, 255}));
    platform::Draw2DRecorder later;
    EXPECT_TRUE(later.Records().empty());
}

}  // namespace
