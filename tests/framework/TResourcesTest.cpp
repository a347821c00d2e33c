/*
 * Creates colour, sound and font resources and checks what they hold, play and draw. Draw calls
 * are caught by a recorder together with the drawing state of that moment, and sound starts are
 * read from a log, so the tests compare numbers rather than output. Colour, alpha and font belong
 * to a 2D layer that the tests share, so the fixture saves them in SetUp and puts them back in
 * TearDown. For sounds and fonts, Create gives a null pointer when the file is missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/TColorResource.h"
#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TSoundResource.h"
#include "framework/ValueTypes.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "platform/ImageFont.h"
#include "platform/Sound.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/OggFile.h"
#include "tests/support/TempAppFolder.h"

namespace {

// The tests that load this font need it installed on the system.
const char* const fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Keeps the 2D layer's colour, alpha and font as a test found them.
class Resources : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        saved = platform::CurrentDraw2DState();
    }
    void TearDown() override {
        platform::SetColor(saved.color.red, saved.color.green, saved.color.blue);
        platform::SetAlpha(saved.alpha);
        platform::SetImageFont(saved.font);
        platform::LogSoundStarts(false);
        FrameworkTest::TearDown();
    }
    platform::Draw2DState saved;
};

TEST_F(Resources, ColourResourceMakesOrSharesItsColour) {
    auto made = TColorResource::Create(1, 2, 3, 4);
    EXPECT_EQ(made->res_type, "SColor");
    EXPECT_EQ(made->GetResource()->ToString(), "1|2|3|4");
    auto colour = _SCOLOR(10, 20, 30, 40);
    auto shared = TColorResource::CreateFromColor(colour);
    // Set takes the alpha first while ToString puts it last, hence 9|9|9|0 below. The resource
    // holds this same object, so a change made through colour shows in it.
    colour->Set(0, 9, 9, 9);
    EXPECT_EQ(shared->GetResource(), colour);
    EXPECT_EQ(shared->GetResource()->ToString(), "9|9|9|0");
    shared->Free();
    EXPECT_EQ(shared->GetResource(), nullptr);
}

TEST_F(Resources, SoundWithACueRestartsOneVoiceWithoutOneEachPlayOverlaps) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
    testsupport::TempAppFolder folder;
    testsupport::WriteBytes("tone.ogg", testsupport::EncodeOgg(testsupport::Tone(22050, 1, 22050, 440, 0.5f), 1, 22050));
    EXPECT_EQ(TSoundResource::Create("missing.ogg", 2, 1), nullptr);

    auto cued = TSoundResource::Create("tone.ogg", 2, 1);
    ASSERT_NE(cued, nullptr);
    EXPECT_EQ(cued->res_type, "TSound");
    ASSERT_NE(cued->channel, nullptr);
    auto reserved = cued->channel;
    platform::LogSoundStarts(true);
    cued->Play();
    clock.Advance(100);
    cued->Play();
    EXPECT_EQ(platform::SoundStarts().size(), 2u);
    EXPECT_EQ(cued->channel, reserved);  // both plays on the one reserved channel
    EXPECT_TRUE(platform::ChannelPlaying(reserved));

    auto free = TSoundResource::Create("tone.ogg", 2, 0);
    EXPECT_EQ(free->channel, nullptr);  // each play takes a new channel
    // Switching the log on again also empties it; otherwise the two starts of cued would make the
    // count below 4.
    platform::LogSoundStarts(true);
    free->Play();
    clock.Advance(100);
    free->Play();
    EXPECT_EQ(platform::SoundStarts().size(), 2u);

    free->Free();
    platform::LogSoundStarts(true);
    free->Play();  // no sound: nothing plays
    EXPECT_TRUE(platform::SoundStarts().empty());
    EXPECT_EQ(free->GetResource(), nullptr);
}

TEST_F(Resources, FontLoadsOrGivesNoObject) {
    EXPECT_EQ(TFontResource::Create("missing.ttf", 12, 4), nullptr);
    TFontResource bare;
    EXPECT_EQ(bare.res_type, "Font");
    EXPECT_EQ(bare.size, 0);
    EXPECT_EQ(bare.style, 4);
    EXPECT_EQ(bare.file, "");
    EXPECT_EQ(bare.Load("missing.ttf", 12, 4), 0);
    EXPECT_EQ(bare.size, 0);  // unchanged by a failed load
    auto font = TFontResource::Create(fontFile, 20, 4);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->size, 20);
    EXPECT_EQ(font->file, fontFile);
}

TEST_F(Resources, MeasuringAndDrawingPutTheFontAndColourBack) {
    auto font = TFontResource::Create(fontFile, 20, 4);
    ASSERT_NE(font, nullptr);
    auto other = platform::LoadImageFont(fontFile, 9, 0);
    platform::SetImageFont(other);
    platform::SetColor(10, 20, 30);
    platform::SetAlpha(0.5f);
    // The resource's font is size 20 and the current one size 9, so a wider result shows that the
    // measuring used the resource's own font.
    EXPECT_GT(font->GetTextWidth("Pugnaro"), platform::TextWidth("Pugnaro"));
    EXPECT_EQ(font->GetTextHeight("x"), font->GetResource()->Height());
    EXPECT_EQ(platform::GetImageFont(), other);

    platform::Draw2DRecorder recorder;
    font->DrawText("white", 5, 6, nullptr);
    // The temporary colour lives until the end of this statement, so the raw pointer is valid
    // during the call. Its alpha of 0 differs from the layer's 0.5, so applying it would be
    // noticed.
    font->DrawText("gold", 7, 8, _SCOLOR(197, 146, 58, 0).get());
    ASSERT_EQ(recorder.Records().size(), 2u);
    const auto& white = recorder.Records()[0];
    EXPECT_EQ(white.text, "white");
    EXPECT_EQ(white.x, 5);
    EXPECT_EQ(white.y, 6);
    EXPECT_EQ(white.state.font, font->GetResource());
    // Without a colour the text is white; the sum reaches 3 * 255 when each part is at its
    // maximum.
    EXPECT_EQ(white.state.color.red + white.state.color.green + white.state.color.blue, 3 * 255);
    EXPECT_EQ(white.state.alpha, 0.5f);  // the colour's alpha is not applied
    const auto& gold = recorder.Records()[1];
    EXPECT_EQ(gold.state.color.red, 197);
    EXPECT_EQ(gold.state.color.green, 146);
    EXPECT_EQ(gold.state.color.blue, 58);
    EXPECT_EQ(gold.state.alpha, 0.5f);
    int r = 0, g = 0, b = 0;
    platform::GetColor(r, g, b);
    // The three parts are folded into one number, 102030, so that one check covers them.
    EXPECT_EQ(r * 10000 + g * 100 + b, 10 * 10000 + 20 * 100 + 30);
    EXPECT_EQ(platform::GetImageFont(), other);
}

TEST_F(Resources, FontWithoutAFontUsesTheBuiltInOne) {
    // A null font selects the built-in one, which gives the width to compare with.
    platform::SetImageFont(nullptr);
    const int builtIn = platform::TextWidth("abc");
    auto font = TFontResource::Create(fontFile, 20, 4);
    ASSERT_NE(font, nullptr);
    font->Free();
    TFontResource bare;
    // Covers both ways of having no font: freed after loading, and not loaded at all.
    for (TFontResource* f : {font.get(), &bare}) {
        EXPECT_EQ(f->GetTextWidth("abc"), builtIn);
        platform::Draw2DRecorder recorder;
        f->DrawText("abc", 0, 0, nullptr);
        ASSERT_EQ(recorder.Records().size(), 1u);
        EXPECT_EQ(recorder.Records()[0].state.font, nullptr);
    }
}

// A font whose texts are 101 pixels wide.
class WideFont : public TFontResource {
  public:
    int GetTextWidth(const std::string&) override { return 101; }
};

TEST_F(Resources, CentredTextOnTheRecorder) {
    auto game = TGame::New();
    TGameState state;
    WideFont font;
    struct Row {
        int width, xoff, x;
    };
    // Half of the odd width 101 is cut to 50, so 400 - 50 = 350, and an offset of -200 gives 150.
    // On 1024 the middle is 512 and 512 - 50 + 256 = 718: the offset is added in screen pixels,
    // not scaled, whereas the height goes through SY.
    const Row rows[] = {{800, 0, 350}, {800, -200, 150}, {1024, 256, 718}};
    for (const Row& row : rows) {
        game->screenRect = _RECTI(0, 0, row.width, row.width * 3 / 4);
        platform::Draw2DRecorder recorder;
        state.DrawCenteredText(&font, "t", 100, nullptr, row.xoff);
        ASSERT_EQ(recorder.Records().size(), 1u);
        EXPECT_EQ(recorder.Records()[0].x, row.x) << row.width << " " << row.xoff;
        EXPECT_EQ(recorder.Records()[0].y, game->SY(100));
    }
    platform::Draw2DRecorder recorder;
    // The screen is still 1024 by 768 from the last row, so here both coordinates are scaled by
    // 1.28: 400 becomes 512 and 300 becomes 384.
    state.DrawFontText(&font, "t", 400, 300, nullptr);
    EXPECT_EQ(recorder.Records().at(0).x, 512);
    EXPECT_EQ(recorder.Records().at(0).y, 384);
}

}  // namespace
