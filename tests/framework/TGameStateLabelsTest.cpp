/*
 * Checks how a state turns text, font, colour and design coordinates into toolkit labels and
 * textboxes. Positions and heights scale from an 800 by 600 design to the game's screenRect, while
 * centring works with the width in real pixels. The toolkit keeps settings in statics, so the
 * fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"
#include "gui/vv_TLabel.h"
#include "gui/vv_TTextbox.h"
#include "gui/vv_TVelvarn.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

const char* const fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class StateLabels : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        vv_ResetModule();
        game = TGame::New();
        game->screenRect = _RECTI(0, 0, 800, 600);
        font = TFontResource::Create(fontFile, 20, 4);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        vv_ResetModule();
        FrameworkTest::TearDown();
    }

    std::shared_ptr<TGame> game;
    std::shared_ptr<TFontResource> font;
    TGameState state;
};

TEST_F(StateLabels, CentredLabelTakesTheFontAndTurnsClippingOff) {
    // Has to be 1 beforehand, or the 0 below would not prove that creating the label changed it.
    ASSERT_EQ(vv_TGadget::setClientView, 1);
    const int width = font->GetTextWidth("1 PLAYER");
    auto plain = state.CreateCenteredLabel(font.get(), "1 PLAYER", 245, 30, nullptr);
    EXPECT_EQ(vv_TGadget::setClientView, 0);
    EXPECT_EQ(plain->GetText(), "1 PLAYER");
    EXPECT_EQ(static_cast<int>(plain->x), 400 - width / 2);
    EXPECT_EQ(static_cast<int>(plain->y), game->SY(245));
    EXPECT_EQ(plain->w, width);
    EXPECT_EQ(plain->h, game->SY(30));
    EXPECT_EQ(plain->font, font->GetResource());
    EXPECT_EQ(plain->fColor, (std::array<float, 4>{0, 0, 0, 1}));  // the toolkit's default text colour

    // Red, green and blue pass through unscaled, while an alpha of 255 becomes 1. The colour is a
    // temporary that lives until the end of this statement, long enough for the call.
    auto gold = state.CreateCenteredLabel(font.get(), "OPTIONS", 300, 30, _SCOLOR(197, 146, 58, 255).get());
    EXPECT_EQ(gold->fColor, (std::array<float, 4>{197, 146, 58, 1}));
}

// 1024 / 800 and 768 / 600 are both 1.28, so x 100 becomes 128 and y 500 becomes 640.
TEST_F(StateLabels, LabelAtADesignX) {
    game->screenRect = _RECTI(0, 0, 1024, 768);
    auto label = state.CreateLabel(font.get(), "BACK", 100, 500, 30, nullptr);
    EXPECT_EQ(static_cast<int>(label->x), 128);
    EXPECT_EQ(static_cast<int>(label->y), 640);
    EXPECT_EQ(vv_TGadget::setClientView, 0);
}

TEST_F(StateLabels, CentredTextboxIsMultiLineInTheFontAndColour) {
    game->screenRect = _RECTI(0, 0, 1024, 768);
    // The width of 301 is not scaled, and its half loses the fraction, so x is 512 - 150 = 362.
    // The height is scaled: 200 * 1.28 = 256.
    auto box = state.CreateCenteredTextbox(font.get(), "Pugnaro\nby us", 100, 301, 200,
                                           _SCOLOR(10, 20, 30, 255).get());
    EXPECT_EQ(static_cast<int>(box->x), 512 - 150);
    EXPECT_EQ(static_cast<int>(box->y), 128);
    EXPECT_EQ(box->w, 301);
    EXPECT_EQ(box->h, 256);
    EXPECT_EQ(box->multiLine, 1);
    EXPECT_EQ(box->font, font->GetResource());
    EXPECT_EQ(box->fColor, (std::array<float, 4>{10, 20, 30, 1}));
    EXPECT_EQ(vv_TGadget::setClientView, 0);
}

}  // namespace
