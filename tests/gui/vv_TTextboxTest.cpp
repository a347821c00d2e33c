/*
 * Drives a text box with injected keys, characters, clicks and a hand-moved clock, then checks its
 * lines, caret, scroll offset and recorded draws. Injected input takes effect when the next Frame
 * runs, so a frame has to pass before its result can be checked. Typing reaches the box only while
 * it holds the focus, which is why the editing tests focus it first. Expected pixels are computed
 * from the advance and height of one monospaced font.
 */
#include "gui/vv_TTextbox.h"

#include <gtest/gtest.h>

#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/ManualClock.h"

namespace {

using platform::DrawOp;

constexpr const char* monoPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A monospaced font of advance a and line height H, text box frame 4 (the fixture theme).
class TextBoxes : public guitest::ThemedGuiTest {
  protected:
    std::shared_ptr<platform::ImageFont> mono = platform::ImageFont::Load(monoPath, 16, 0);
    int a = 0, H = 0;

    void SetUp() override {
        ThemedGuiTest::SetUp();
        ASSERT_TRUE(mono) << monoPath;
        a = mono->GlyphFor('m').advance;
        ASSERT_EQ(mono->GlyphFor(' ').advance, a);
        H = mono->Height();
    }

    std::shared_ptr<vv_TTextbox> Box(const std::string& text, int multiLine, int x = 20, int y = 30, int w = 300,
                                     int h = 200) {
        auto box = vv_CreateTextbox(text, x, y, w, h, multiLine, nullptr);
        box->SetFont(mono, 16, 0);
        return box;
    }

    // Focus the box and give the frame's key.
    static void Focus(vv_TTextbox& box) { box.Activate(); }
    static void Key(int key) {
        // Down and up both arrive before one poll, which counts as a hit for a single frame, so
        // the key acts once.
        KeyDown(key);
        KeyUp(key);
        Frame();
    }
    static void Type(const std::string& text) {
        for (char c : text) {
            platform::InjectChar(c);
            Frame();
        }
    }
};

TEST_F(TextBoxes, CharactersAndTheCaretLieOnTheMonospacedGrid) {
    testsupport::ManualClock clock;
    auto box = Box("", 1);
    box->SetText("abc#nde");
    Focus(*box);
    box->carX = 1;
    box->carY = 1;
    clock.Advance(1000);  // the caret's visible second
    Frame();
    platform::Draw2DRecorder recorder;
    Frame();
    std::vector<const platform::DrawRecord*> chars;
    const platform::DrawRecord* caret = nullptr;
    for (const auto& r : recorder.Records()) {
        if (r.op == DrawOp::Text) chars.push_back(&r);
        if (r.op == DrawOp::Rect) caret = &r;
    }
    ASSERT_EQ(chars.size(), 5u);
    const std::vector<std::pair<int, int>> grid = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
    for (std::size_t n = 0; n < grid.size(); ++n) {
        EXPECT_EQ(chars[n]->x, 20 + 4 + a + grid[n].first * a) << n;
        EXPECT_EQ(chars[n]->y, 30 + 4 + grid[n].second * H) << n;
    }
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->x, 20 + 4 + a + a);
    EXPECT_EQ(caret->y, 30 + 4 + H);
    EXPECT_EQ(caret->width, 2);
    EXPECT_EQ(caret->height, H);

    // With a mask a whole line is one Text record, three stars for abc and two for de, and the
    // caret is 4 pixels shorter.
    box->SetMask("*");
    recorder.Clear();
    Frame();
    for (const auto& r : recorder.Records()) {
        if (r.op == DrawOp::Text) {
            EXPECT_TRUE(r.text == "***" || r.text == "**") << r.text;
        }
        if (r.op == DrawOp::Rect) {
            EXPECT_EQ(r.height, H - 4);
        }
    }

    auto automatic = Box("x", 0, 20, 300, 100, -1);
    Frame();
    EXPECT_EQ(automatic->h, H + 4);
}

TEST_F(TextBoxes, EditingFollowsTheLimitsAndJoins) {
    auto box = Box("", 1);
    Focus(*box);
    Frame();
    box->SetMaxLineLength(5);
    Type("abcdefg");
    EXPECT_EQ(box->GetLineText(0), "abcde");
    Key(32);  // the space key has no length test
    EXPECT_EQ(box->GetLineText(0), "abcde ");
    box->SetMaxLineLength(0);
    Key(13);
    Type("xy");
    EXPECT_EQ(box->lines, (std::vector<std::string>{"abcde ", "xy"}));
    Key(36);  // Home
    // Taken with two lines present. The join removes a line break but no character, so the count
    // must stay, and the caret lands at 6, the old length of the first line.
    const int count = box->characterCount;
    Key(8);  // Backspace at column 0 joins
    EXPECT_EQ(box->lines, std::vector<std::string>{"abcde xy"});
    EXPECT_EQ(box->carX, 6);
    EXPECT_EQ(box->characterCount, count);
    Key(36);
    Key(8);  // at column 0 of the first line: nothing, and nothing counted off
    EXPECT_EQ(box->characterCount, count);
    Key(35);
    Key(46);  // Delete at the end: nothing
    EXPECT_EQ(box->characterCount, count);
    EXPECT_EQ(box->lines, std::vector<std::string>{"abcde xy"});
    Key(13);
    Key(13);
    // The two returns left two empty lines below the text with the caret on the last; Delete now
    // takes out the middle one, so two lines remain.
    Key(38);  // up onto the empty middle line
    Key(46);  // Delete of an empty line that is not the last removes it
    EXPECT_EQ(box->lines, (std::vector<std::string>{"abcde xy", ""}));
}

TEST_F(TextBoxes, MaxLinesZeroSplitsOnceAndSetTextReadsLineBreaks) {
    auto box = Box("one", 1);
    // With a maximum of 0 the first return still splits, giving two lines, and the next two are
    // refused.
    box->SetMaxLines(0);
    Focus(*box);
    Key(13);
    Key(13);
    Key(13);
    EXPECT_EQ(box->lines.size(), 2u);
    box->SetText("a#nb");
    EXPECT_EQ(box->lines, (std::vector<std::string>{"a", "b"}));
    auto single = Box("", 0);
    single->SetText("a#nb");
    EXPECT_EQ(single->lines, std::vector<std::string>{"ab"});
    single->SetText("");
    EXPECT_EQ(single->lines, std::vector<std::string>{""});
}

TEST_F(TextBoxes, ColourCodesColourTheRestAndASecondCodeShowsAsText) {
    auto box = Box("", 1);
    box->processColors = 1;
    box->SetText("x#c255000000ab#nc#c000255000#c000000255d");
    platform::Draw2DRecorder recorder;
    Frame();
    std::string shown;
    std::vector<int> reds;
    for (const auto& r : recorder.Records()) {
        if (r.op != DrawOp::Text) continue;
        shown += r.text;
        reds.push_back(r.state.color.red);
    }
    // There is one record per character: 0 is x, 1 and 2 are a and b, 3 is c. The green code after
    // c is consumed, but the code directly behind it is drawn as plain characters, so index 4 is
    // its #.
    EXPECT_EQ(shown, "xabc#c000000255d");
    EXPECT_EQ(reds[0], 0);
    EXPECT_EQ(reds[1], 255);
    EXPECT_EQ(reds[3], 255);  // on the next line too
    EXPECT_EQ(reds[4], 0);    // after the green code
}

TEST_F(TextBoxes, TheCaretHidesForASecondThenBlinks) {
    testsupport::ManualClock clock;
    auto box = Box("abc", 0);
    Focus(*box);
    auto caretDrawn = [&] {
        platform::Draw2DRecorder recorder;
        Frame();
        for (const auto& r : recorder.Records()) {
            if (r.op == DrawOp::Rect) return true;
        }
        return false;
    };
    Frame();
    EXPECT_FALSE(caretDrawn());
    clock.Advance(999);
    // A frame runs between moving the clock and the recorded one, so the recorded draw uses the
    // caret state for the new time.
    Frame();
    EXPECT_FALSE(caretDrawn());
    clock.Advance(1);
    Frame();
    EXPECT_TRUE(caretDrawn());
    clock.Advance(1000);
    Frame();
    EXPECT_FALSE(caretDrawn());
    clock.Advance(1000);
    Frame();
    EXPECT_TRUE(caretDrawn());
}

TEST_F(TextBoxes, AClickFocusesTheBoxAndPlacesTheCaretByHalfCharacters) {
    auto box = Box("abcd", 0);
    auto other = Box("", 0, 20, 300);
    const int origin = 20 + 4 + a;
    auto clickAt = [&](int x) {
        MoveMouse(x, 30 + H / 2);
        Frame();
        Press();
        Frame();
        Release();
        Frame();
    };
    clickAt(origin + a + a / 2 - 1);  // left half of "b"
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, box);
    EXPECT_EQ(box->carX, 1);
    clickAt(origin + a + a / 2 + 1);  // right half
    EXPECT_EQ(box->carX, 2);
    // With an odd advance a / 2 rounds down and no pixel lies exactly on the half.
    if (a % 2 == 0) {
        clickAt(origin + a + a / 2);  // exactly on the half of "b": a boundary pixel is outside, so after it
        EXPECT_EQ(box->carX, 2);
    }
    clickAt(origin - 2);  // left of the text: the end
    EXPECT_EQ(box->carX, 4);
    (void)other;
}

TEST_F(TextBoxes, TypingPastTheRightEdgeScrollsFromTheNextFrame) {
    auto box = Box("", 0, 20, 30, 100, 40);
    Focus(*box);
    Frame();
    Type(std::string(20, 'w'));
    const int caret = 20 * a, inset = 4 + a;
    Frame();  // the frame after the last character keeps the caret at the right edge
    // An unscrolled box has an offset of -inset. With an advance of 10 the inset is 14 and the
    // caret 200 pixels along, so the offset becomes 200 + 14 - 100 = 114, which keeps the caret 14
    // pixels short of the right edge.
    EXPECT_EQ(box->textXOff, caret + inset - 100);
    Key(36);  // Home: back past the left edge
    Frame();
    EXPECT_EQ(box->textXOff, -inset);
}

TEST_F(TextBoxes, AKeyHeldTenFramesWithRepeatsMovesTheCaretOnce) {
    auto box = Box("abcdef", 0);
    Focus(*box);
    Key(35);
    KeyDown(37);
    for (int i = 0; i < 10; ++i) {
        // Repeats of a key that is already down are not new hits, so the caret goes from 6 to 5
        // and stays there.
        platform::InjectKey(37, true, true);
        Frame();
    }
    KeyUp(37);
    EXPECT_EQ(box->carX, 5);
}

TEST_F(TextBoxes, TypingRightAfterCreateGoesNowhereAndTabMovesTheTyping) {
    auto first = Box("", 0);
    first->SetTabIndex(1);
    auto second = Box("", 0, 20, 300);
    second->SetTabIndex(2);
    Type("lost");
    EXPECT_EQ(first->GetLineText(0), "");
    EXPECT_EQ(second->GetLineText(0), "");  // the focus rests on the hidden bar made last
    vv_TVelvarn::currentTabIndex = 0;
    Key(9);
    Type("one");
    Key(9);
    Type("two");
    EXPECT_EQ(first->GetLineText(0), "one");
    EXPECT_EQ(second->GetLineText(0), "two");
}

TEST_F(TextBoxes, BadLinesAShorterTextAndAFontZeroHighDoNotCrash) {
    auto box = Box("a long first line#nsecond", 1);
    box->SetText("a long first line#nsecond");
    Focus(*box);
    box->carY = 1;
    box->carX = 6;
    // The caret stood at column 6 of the second line, which is now gone; it has to be pulled back
    // to the end of the only line.
    box->SetText("x");
    Frames(2);
    EXPECT_EQ(box->carY, 0);
    EXPECT_EQ(box->carX, 1);
    logs.clear();
    // This call and the next four name a place that does not exist, and each logs one line without
    // changing the text. AddText at 1, the current line count, logs nothing.
    EXPECT_EQ(box->GetLineText(5), "");
    box->SetLineText(-1, "x");
    box->InsertText("x", 0, 3);
    box->RemoveText(0, 9, 1);
    box->DoReturn(0, 4);
    box->AddText("y", 1);  // one past the last is allowed
    EXPECT_EQ(box->lines, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(logs.size(), 5u);
    box->AddText("z", 5);
    EXPECT_EQ(logs.size(), 6u);

    // The press falls inside a box with no font, or with one of height 0 if the loader yields it,
    // so there is no usable line height for placing the caret. Surviving the frames is the whole
    // check.
    box->font.reset();
    vv_TVelvarn::gadgetDefaultFont_Normal.reset();
    auto zero = platform::ImageFont::Load(monoPath, 1, 0);
    if (zero && zero->Height() == 0) box->SetFont(zero, 1, 0);
    MoveMouse(25, 35);
    Press();
    Frames(3);
}

}  // namespace
