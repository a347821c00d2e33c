// The skin drawing helpers, on the recording backend.
#include <gtest/gtest.h>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

using platform::DrawOp;

struct Draw {
    DrawOp op;
    int frame;
    float x, y, w, h;
    // Equality is exact even for the floats, which works because the expected coordinates are
    // whole numbers.
    friend bool operator==(const Draw&, const Draw&) = default;
};

std::ostream& operator<<(std::ostream& out, const Draw& d) {
    return out << (d.op == DrawOp::Image ? "image " : d.op == DrawOp::ImageRect ? "rect " : "other ") << d.frame << " at ("
               << d.x << ", " << d.y << ") " << d.w << "x" << d.h;
}

class SkinHelpers : public guitest::GuiTest {
  protected:
    testsupport::TempAppFolder folder;
    std::shared_ptr<platform::Image> frames, bars;
    platform::Draw2DRecorder recorder;

    void SetUp() override {
        GuiTest::SetUp();
        // The images must be on disk before they are loaded. Three columns by six rows give frames
        // 0 to 17, two sets of nine; the bar image is a single row of 14 cells, each 8 by 16.
        guitest::WriteGridPng("theme/frames.png", 3, 6, 8, 8);
        guitest::WriteGridPng("theme/bars.png", 14, 1, 8, 16);
        frames = vv_TGraphicsLoader::LoadAnimImage("theme/frames.png", 3, 6);
        bars = vv_TGraphicsLoader::LoadAnimImage("theme/bars.png", 14, 1);
        ASSERT_TRUE(frames && bars);
    }

    std::vector<Draw> Taken() {
        std::vector<Draw> draws;
        for (const auto& r : recorder.Records()) draws.push_back({r.op, r.frame, r.x, r.y, r.width, r.height});
        // Emptied on each call, so a check sees only the draws since the previous one.
        recorder.Clear();
        return draws;
    }
};

// In a frame rectangle the corners keep their own size and are Image draws, while the edges and
// the middle are stretched and are ImageRect draws.
constexpr DrawOp I = DrawOp::Image, R = DrawOp::ImageRect;

TEST_F(SkinHelpers, DrawFrameRectDrawsTheNinePartsOfTheSet) {
    // Set 1 begins at frame 9. With 8-pixel cells the inner width is 100 - 16 = 84 and the inner
    // height 50 - 16 = 34; the far corner lies at 10 + 100 - 8 = 102 and 20 + 50 - 8 = 62.
    vv_TVelvarn::DrawFrameRect(10, 20, 100, 50, frames, 1, 1, 1);
    EXPECT_EQ(Taken(), (std::vector<Draw>{{I, 9, 10, 20, 8, 8},
                                          {R, 10, 18, 20, 84, 8},
                                          {I, 11, 102, 20, 8, 8},
                                          {R, 12, 10, 28, 8, 34},
                                          {R, 13, 18, 28, 84, 34},
                                          {R, 14, 102, 28, 8, 34},
                                          {I, 15, 10, 62, 8, 8},
                                          {R, 16, 18, 62, 84, 8},
                                          {I, 17, 102, 62, 8, 8}}));
}

TEST_F(SkinHelpers, DrawFrameRectWithoutTheRightColumnOrTheTopRow) {
    // Without the right column the middle parts reach the right edge, so they are 100 - 8 = 92
    // wide.
    vv_TVelvarn::DrawFrameRect(10, 20, 100, 50, frames, 0, 1, 0);
    EXPECT_EQ(Taken(), (std::vector<Draw>{{I, 0, 10, 20, 8, 8},
                                          {R, 1, 18, 20, 92, 8},
                                          {R, 3, 10, 28, 8, 34},
                                          {R, 4, 18, 28, 92, 34},
                                          {I, 6, 10, 62, 8, 8},
                                          {R, 7, 18, 62, 92, 8}}));
    // Without the top row the sides and the middle still start at 28 and keep their height of 34;
    // the top 8 pixels stay undrawn.
    vv_TVelvarn::DrawFrameRect(10, 20, 100, 50, frames, 0, 0, 1);
    EXPECT_EQ(Taken(), (std::vector<Draw>{{R, 3, 10, 28, 8, 34},
                                          {R, 4, 18, 28, 84, 34},
                                          {R, 5, 102, 28, 8, 34},
                                          {I, 6, 10, 62, 8, 8},
                                          {R, 7, 18, 62, 84, 8},
                                          {I, 8, 102, 62, 8, 8}}));
}

TEST_F(SkinHelpers, DrawImageBarBothWaysAndNoOtherWay) {
    // Direction 0 runs across: ends 8 wide, middle 100 - 16 = 84, all stretched to the height of
    // 20. Direction 1 runs down: ends 16 high, middle 50 - 32 = 18.
    vv_TVelvarn::DrawImageBar(bars, 5, 6, 100, 20, 1, 0);
    EXPECT_EQ(Taken(), (std::vector<Draw>{{R, 1, 5, 6, 8, 20}, {R, 2, 13, 6, 84, 20}, {R, 3, 97, 6, 8, 20}}));
    vv_TVelvarn::DrawImageBar(bars, 5, 6, 100, 50, 4, 1);
    EXPECT_EQ(Taken(), (std::vector<Draw>{{R, 4, 5, 6, 100, 16}, {R, 5, 5, 22, 100, 18}, {R, 6, 5, 40, 100, 16}}));
    vv_TVelvarn::DrawImageBar(bars, 5, 6, 100, 50, 4, 2);
    EXPECT_EQ(Taken(), std::vector<Draw>{});
}

TEST_F(SkinHelpers, AlignmentsPlaceTextImagesAndRectangles) {
    const int tw = platform::TextWidth("Hi"), th = platform::TextHeight("Hi");
    struct Row {
        int al;
        int left;
    };
    const Row rows[] = {{vv_TVelvarn::TEXT_AL_RIGHT, 100 - tw + 3}, {vv_TVelvarn::TEXT_AL_CENTER, 101 / 2 - tw / 2 + 3},
                        {vv_TVelvarn::TEXT_AL_LEFT, 3}};
    for (const Row& row : rows) {
        // The centred case is 101 wide to pin the rounding: 101 / 2 is 50. The height of 7 halves
        // to 3 in the same way, and the offsets 3 and -2 are added on top.
        vv_TVelvarn::DrawAlText("Hi", 0, 0, row.al == 1 ? 101 : 100, 7, row.al, 3, -2);
        vv_TVelvarn::DrawAlImage(frames, 5, 0, 0, row.al == 1 ? 101 : 100, 7, row.al, 3, -2);
        const auto& records = recorder.Records();
        ASSERT_EQ(records.size(), 2u) << row.al;
        EXPECT_EQ(records[0].x, row.left) << row.al;
        EXPECT_EQ(records[0].y, 3 - th / 2 - 2) << row.al;
        const int imageLeft = row.al == 0 ? 100 - 8 + 3 : row.al == 1 ? 50 - 4 + 3 : 3;
        EXPECT_EQ(records[1].x, imageLeft) << row.al;
        EXPECT_EQ(records[1].y, 3 - 4 - 2) << row.al;
        EXPECT_EQ(records[1].frame, 5);
        recorder.Clear();
    }
    // An alignment of 3 matches none of the three constants and draws nothing.
    vv_TVelvarn::DrawAlText("Hi", 0, 0, 100, 7, 3, 0, 0);
    vv_TVelvarn::DrawAlImage(frames, 5, 0, 0, 100, 7, 3, 0, 0);
    EXPECT_TRUE(recorder.Records().empty());

    EXPECT_EQ(vv_TVelvarn::GetAlRect(0, 0, 100, 31, 40, 12, 0, 0, 0), vv_TRect(60, 9, 40, 12));
    EXPECT_EQ(vv_TVelvarn::GetAlRect(0, 0, 100, 31, 40, 12, 1, 0, 0), vv_TRect(30, 9, 40, 12));
    EXPECT_EQ(vv_TVelvarn::GetAlRect(0, 0, 100, 31, 40, 12, 2, 0, 0), vv_TRect(0, 9, 40, 12));
    // The halves are taken separately: 7 / 2 - 12 / 2 = 3 - 6 = -3, where halving the difference
    // would give -2. A rectangle taller than its area sticks out above it.
    EXPECT_EQ(vv_TVelvarn::GetAlRect(0, 0, 101, 7, 40, 12, 1, 0, 0), vv_TRect(30, -3, 40, 12));
    EXPECT_FALSE(vv_TVelvarn::GetAlRect(0, 0, 100, 31, 40, 12, 3, 0, 0));
}

TEST_F(SkinHelpers, TheHelpersChangeNoSettingAndAMissingImageDrawsNothing) {
    platform::SetColor(1, 2, 3);
    platform::SetAlpha(0.5f);
    platform::SetBlend(platform::BlendLight);
    const platform::Draw2DState before = platform::CurrentDraw2DState();
    vv_TVelvarn::DrawFrameRect(0, 0, 50, 50, frames, 0, 1, 1);
    vv_TVelvarn::DrawImageBar(bars, 0, 0, 50, 20, 1, 0);
    vv_TVelvarn::DrawAlText("x", 0, 0, 50, 20, 1, 0, 0);
    // Looks at the state of each draw, so a helper that changed one of these settings and put it
    // back afterwards would fail too.
    for (const auto& r : recorder.Records()) {
        EXPECT_EQ(r.state.color.red, 1);
        EXPECT_EQ(r.state.alpha, 0.5f);
        EXPECT_EQ(r.state.blend, platform::BlendLight);
    }
    const platform::Draw2DState after = platform::CurrentDraw2DState();
    EXPECT_EQ(after.color.blue, before.color.blue);
    EXPECT_EQ(after.blend, before.blend);
    recorder.Clear();
    vv_TVelvarn::DrawFrameRect(0, 0, 50, 50, nullptr, 0, 1, 1);
    vv_TVelvarn::DrawImageBar(nullptr, 0, 0, 50, 20, 1, 0);
    vv_TVelvarn::DrawAlImage(nullptr, 0, 0, 0, 50, 20, 1, 0, 0);
    EXPECT_TRUE(recorder.Records().empty());
}

}  // namespace
