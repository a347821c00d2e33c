// The manager's per-frame key and mouse tables and its Tab focus cycle.
#include <gtest/gtest.h>

#include "gui/vv_TVelvarn.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"

namespace {

constexpr int hit = vv_TVelvarn::stateHit, held = vv_TVelvarn::stateHeld, released = vv_TVelvarn::stateReleased,
              up = vv_TVelvarn::stateUp;

class InputTables : public guitest::GuiTest {
  protected:
    // What the three key queries say of the key, as one state.
    static int KeyReading(int key) {
        // Each query gives 0 or 1, so the sum checks that at most one of them claims the key.
        const int readings = vv_TVelvarn::IsKeyHit(key) + vv_TVelvarn::IsKeyDown(key) + vv_TVelvarn::IsKeyPressed(key);
        EXPECT_LE(readings, 1);
        if (vv_TVelvarn::IsKeyHit(key)) return hit;
        if (vv_TVelvarn::IsKeyDown(key)) return held;
        if (vv_TVelvarn::IsKeyPressed(key)) return released;
        // When no query answers, the raw entry tells the start value 0 from up. The key has to lie
        // inside the table.
        return vv_TVelvarn::keyState[key];
    }
    static int MouseReading(int button) {
        if (vv_TVelvarn::IsMouseHit(button)) return hit;
        if (vv_TVelvarn::IsMouseDown(button)) return held;
        if (vv_TVelvarn::IsMousePressed(button)) return released;
        return vv_TVelvarn::gMouseState[button];
    }
};

// One frame of a script: what happens before the poll, then what the tables read after it.
struct Step {
    const char* events;  // d: down, u: up, in this order before the frame
    int expected;
};

void Play(const char* events, int key, bool mouse) {
    for (const char* e = events; *e; ++e) {
        if (mouse) {
            platform::InjectMouseButton(key, *e == 'd');
        } else {
            platform::InjectKey(key, *e == 'd');
        }
    }
}

TEST_F(InputTables, KeyAndButtonTransitionsFollowTheTable) {
    // Each row after the first is one poll and the state it leaves. A tap reads as hit although
    // the key is already up, then goes to up without passing released; "ud" on a held key reads as
    // a fresh hit before it is held again.
    const std::vector<Step> script = {
        {"", 0},     // nothing yet: the start value
        {"d", hit},  // goes down: hit for exactly one frame
        {"", held}, {"", held}, {"", held}, {"", held},
        {"u", released},  // let go after being held
        {"", up},
        {"du", hit},  // tapped between two polls: hit, then up
        {"", up},
        {"d", hit}, {"", held},
        {"ud", hit},  // hit again while held
        {"", held},
        {"u", released}, {"", up},
    };
    for (bool mouse : {false, true}) {
        // Both the tables and the injected input are cleared, so the mouse pass starts from 0 like
        // the key pass.
        vv_ResetModule();
        platform::ResetInput();
        const int code = mouse ? 1 : 65;
        int frame = 0;
        for (const Step& step : script) {
            if (frame > 0) {
                Play(step.events, code, mouse);
                Frame();
            }
            EXPECT_EQ(mouse ? MouseReading(code) : KeyReading(code), step.expected)
                << (mouse ? "button" : "key") << ", frame " << frame << " after '" << step.events << "'";
            ++frame;
        }
    }
}

// Keys arrive out of order, 90 twice, and come back sorted with 90 once. A frame later they are
// held rather than hit, so the stack is empty.
TEST_F(InputTables, KeyStackHoldsThisFramesHitsOnceEachInAscendingOrder) {
    KeyDown(90);
    KeyDown(13);
    KeyUp(90);
    KeyDown(90);  // hit twice between two polls
    KeyDown(37);
    Frame();
    EXPECT_EQ(vv_TVelvarn::keyStack, (std::vector<std::string>{"13", "37", "90"}));
    EXPECT_EQ(vv_TVelvarn::KeyInStack(37, vv_TVelvarn::keyStack), 1);
    EXPECT_EQ(vv_TVelvarn::KeyInStack(38, vv_TVelvarn::keyStack), 0);
    Frame();
    EXPECT_TRUE(vv_TVelvarn::keyStack.empty());

    std::vector<std::string> stack = {"5", "x", "5", "7"};
    // Only the first match goes: the later 5 stays, and the entry that is no number is left alone.
    vv_TVelvarn::RemoveKeyFromStack(5, stack);
    EXPECT_EQ(stack, (std::vector<std::string>{"x", "5", "7"}));
}

TEST_F(InputTables, TypedCharactersArriveOnePerFrame) {
    platform::InjectText("abc");
    std::string seen;
    // The fourth frame finds no character waiting and must read 0, not the last one again.
    for (int i = 0; i < 4; ++i) {
        Frame();
        if (vv_TVelvarn::curGetKey) seen += char(vv_TVelvarn::curGetKey);
    }
    EXPECT_EQ(seen, "abc");
    EXPECT_EQ(vv_TVelvarn::curGetKey, 0);
}

TEST_F(InputTables, CodesOutsideTheTablesReadZero) {
    // Codes 1 to 226 and all three buttons are down first, so a lookup that strayed onto a
    // neighbouring entry would not read 0.
    for (int key = 1; key <= 226; ++key) KeyDown(key);
    for (int b = 1; b <= 3; ++b) Press(b);
    Frames(2);
    for (int key : {-1, 0, 227, 300, 100000}) {
        EXPECT_EQ(vv_TVelvarn::IsKeyHit(key) + vv_TVelvarn::IsKeyDown(key) + vv_TVelvarn::IsKeyPressed(key), 0) << key;
    }
    for (int b : {-1, 0, 4, 99}) {
        EXPECT_EQ(vv_TVelvarn::IsMouseHit(b) + vv_TVelvarn::IsMouseDown(b) + vv_TVelvarn::IsMousePressed(b), 0) << b;
    }
    // The last code of each table still reads as held, so the range check does not stop one too
    // early.
    EXPECT_EQ(vv_TVelvarn::IsKeyDown(226), 1);
    EXPECT_EQ(vv_TVelvarn::IsMouseDown(3), 1);
}

class TabCycle : public guitest::GuiTest {
  protected:
    vv_GadgetPtr Make(int tabIndex) {
        auto g = vv_TGadget::CreateBasic("g", 0, 0, 10, 10, nullptr);
        g->SetTabIndex(tabIndex);
        return g;
    }
    static void PressTab() {
        KeyDown(vv_TVelvarn::tabKey);
        KeyUp(vv_TVelvarn::tabKey);
        Frame();
    }
    static vv_TGadget* Focus() { return vv_TVelvarn::ActiveGadget.get(); }
};

TEST_F(TabCycle, TabFocusesIndexOneTwoThreeThenNothingThenOneAgain) {
    auto a = Make(1), b = Make(2), c = Make(3), d = Make(0);
    auto twin = Make(2);  // later in the list than b: never reached
    vv_TVelvarn::currentTabIndex = 0;
    // No gadget has index 4, so the fourth press puts the cursor back to 0 and leaves the focus on
    // c; the fifth starts again at a. Index 0 keeps d out of the cycle.
    const std::vector<vv_TGadget*> expected = {a.get(), b.get(), c.get(), nullptr, a.get(), b.get()};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        vv_TGadget* before = Focus();
        PressTab();
        if (expected[i]) {
            EXPECT_EQ(Focus(), expected[i]) << "press " << i;
        } else {
            EXPECT_EQ(Focus(), before) << "press " << i << " focuses nothing";
            EXPECT_EQ(vv_TVelvarn::currentTabIndex, 0);
        }
    }
}

TEST_F(TabCycle, AHiddenGadgetIsSkippedAndWithoutIndexesTabFocusesNothing) {
    auto a = Make(1), b = Make(2);
    b->Hide();
    vv_TVelvarn::currentTabIndex = 0;
    PressTab();
    EXPECT_EQ(Focus(), a.get());
    PressTab();
    EXPECT_EQ(Focus(), a.get());

    vv_ResetModule();
    auto plain = Make(0);
    auto other = Make(0);
    for (int i = 0; i < 4; ++i) PressTab();
    // Creating a gadget focuses it, so the last one made still has the focus after four presses
    // without effect.
    EXPECT_EQ(Focus(), other.get());
}

TEST_F(TabCycle, ClickingAGadgetMovesTheCursorToItsIndex) {
    auto a = Make(1), b = Make(2), c = Make(3);
    // All three share one rectangle until b is moved, and the click must hit b alone.
    b->Move(100, 0);
    MoveMouse(105, 5);
    Press();
    Frame();
    Release();
    EXPECT_EQ(Focus(), b.get());
    // The click set the cursor to 2, so Tab continues with 3.
    PressTab();
    EXPECT_EQ(Focus(), c.get());
}

}  // namespace
