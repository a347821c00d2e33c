/*
 * Drives the input state by injecting events and reading them back through the query functions,
 * with no window and no devices needed. Presses add to a counter that its query empties, while
 * down flags follow press and release and survive queries; typed characters wait in a queue, and
 * the mouse position is simply the latest one. All of this state is global to the platform layer,
 * so each test begins and ends with a reset.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

#include "platform/Window.h"

namespace {

// The fixture holds no data of its own; what one test leaves in the platform layer would be seen
// by the next without the resets.
class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CloseGraphics();  // the state machine alone
        platform::ResetInput();
    }
    void TearDown() override { platform::ResetInput(); }

    // One full press and release: it adds one hit and leaves the key up.
    static void Tap(int key) {
        platform::InjectKey(key, true);
        platform::InjectKey(key, false);
    }
};

TEST_F(Input, KeyHitCountsPressesAndItsQueryResetsThem) {
    Tap(65);
    Tap(65);
    EXPECT_EQ(platform::KeyHit(65), 2);
    EXPECT_EQ(platform::KeyHit(65), 0);
    Tap(65);
    EXPECT_EQ(platform::KeyHit(66), 0);  // another code's query leaves it alone
    EXPECT_EQ(platform::KeyHit(65), 1);
}

// The third argument marks a repeat. Three downs with two repeats count as one hit, and a repeat
// after the query has emptied the counter does not start a new one.
TEST_F(Input, KeyRepeatIsNoHitButTheKeyStaysDown) {
    platform::InjectKey(13, true);
    platform::InjectKey(13, true, true);
    platform::InjectKey(13, true, true);
    EXPECT_EQ(platform::KeyHit(13), 1);
    EXPECT_TRUE(platform::KeyDown(13));
    platform::InjectKey(13, true, true);
    EXPECT_EQ(platform::KeyHit(13), 0);
    platform::InjectKey(13, false);
    EXPECT_FALSE(platform::KeyDown(13));
}

TEST_F(Input, KeyDownIsNotResetByQueries) {
    platform::InjectKey(38, true);
    EXPECT_TRUE(platform::KeyDown(38));
    EXPECT_EQ(platform::KeyHit(38), 1);
    EXPECT_TRUE(platform::KeyDown(38));
    EXPECT_FALSE(platform::KeyDown(40));
}

TEST_F(Input, CodesOutsideTheTableReadZero) {
    // Valid codes run from 1 to 226. The values 0 and 227 lie just outside, and the larger and
    // negative ones must be ignored without touching memory beyond the table.
    for (int key : {0, -1, 227, 300, 100000}) {
        platform::InjectKey(key, true);
        EXPECT_EQ(platform::KeyHit(key), 0) << key;
        EXPECT_FALSE(platform::KeyDown(key)) << key;
    }
    for (int key : {1, 226}) {
        platform::InjectKey(key, true);
        EXPECT_EQ(platform::KeyHit(key), 1) << key;
        EXPECT_TRUE(platform::KeyDown(key)) << key;
    }
}

// GetChar answers 0 when the queue is empty, so 0 itself can never be queued. The accepted range
// is 1 to 255, and characters come out in the order they went in.
TEST_F(Input, TypedCharactersComeOnePerQuery) {
    platform::InjectChar('a');
    platform::InjectChar('b');
    platform::InjectChar(255);
    platform::InjectChar(0);    // not a character
    platform::InjectChar(256);  // not one byte
    EXPECT_EQ(platform::GetChar(), 'a');
    EXPECT_EQ(platform::GetChar(), 'b');
    EXPECT_EQ(platform::GetChar(), 255);
    EXPECT_EQ(platform::GetChar(), 0);
}

TEST_F(Input, TypedUtf8KeepsTheOneByteCharacters) {
    // The bytes C3 A9 decode to 3 * 64 + 41 = 233, which fits one byte and is kept; the euro sign
    // is 8364 and is dropped whole. The literal is split because a b straight after \xAC would be
    // read as another hex digit.
    platform::InjectText(
        "a\xC3\xA9\xE2\x82\xAC"
        "b");  // a, e acute (233), the euro sign, b
    EXPECT_EQ(platform::GetChar(), 'a');
    EXPECT_EQ(platform::GetChar(), 233);
    EXPECT_EQ(platform::GetChar(), 'b');
    EXPECT_EQ(platform::GetChar(), 0);
}

TEST_F(Input, FlushKeysForgetsHitsDownFlagsAndCharacters) {
    platform::InjectKey(32, true);
    platform::InjectChar('x');
    platform::FlushKeys();
    EXPECT_EQ(platform::KeyHit(32), 0);
    // The down flag is cleared although no release was injected.
    EXPECT_FALSE(platform::KeyDown(32));
    EXPECT_EQ(platform::GetChar(), 0);
}

TEST_F(Input, MouseButtonsCountPressesPerButton) {
    platform::InjectMouseButton(1, true);
    platform::InjectMouseButton(1, false);
    platform::InjectMouseButton(1, true);
    platform::InjectMouseButton(3, true);
    // Two presses count as two hits. The release between them changes only the down flag, which
    // the second press sets again.
    EXPECT_EQ(platform::MouseHit(1), 2);
    EXPECT_EQ(platform::MouseHit(1), 0);
    EXPECT_TRUE(platform::MouseDown(1));
    EXPECT_EQ(platform::MouseHit(2), 0);
    EXPECT_FALSE(platform::MouseDown(2));
    EXPECT_EQ(platform::MouseHit(3), 1);
    EXPECT_TRUE(platform::MouseDown(3));
    // Buttons are numbered 1 to 3; numbers on either side are ignored when injected and read as
    // zero.
    for (int button : {0, 4, -1}) {
        platform::InjectMouseButton(button, true);
        EXPECT_EQ(platform::MouseHit(button), 0);
        EXPECT_FALSE(platform::MouseDown(button));
    }
    platform::FlushMouse();
    EXPECT_FALSE(platform::MouseDown(1));
}

TEST_F(Input, MousePositionIsTheLastMove) {
    EXPECT_EQ(platform::MouseX(), 0);
    platform::InjectMouseMove(120, 45);
    platform::InjectMouseMove(130, 50);
    EXPECT_EQ(platform::MouseX(), 130);
    EXPECT_EQ(platform::MouseY(), 50);
    platform::MoveMouse(7, 8);  // without a window only the state moves
    EXPECT_EQ(platform::MouseX(), 7);
    EXPECT_EQ(platform::MouseY(), 8);
}

// Asking for a port that is absent, even a negative one, is allowed and gives neutral values.
TEST_F(Input, AnAbsentJoystickPortReadsZero) {
    EXPECT_EQ(platform::JoyAxis(0, 0), 0.0f);
    EXPECT_EQ(platform::JoyHit(1, 0), 0);
    EXPECT_FALSE(platform::JoyDown(1, 0));
    EXPECT_EQ(platform::JoyX(-1), 0.0f);
}

TEST_F(Input, JoystickAxesAreClampedAndButtonsCountedByPort) {
    platform::InjectJoyAxis(1, 0, -0.5f);
    // Axis values are limited to 1, so 3.0 reads back as 1.0, while -0.5 passes unchanged.
    platform::InjectJoyAxis(1, 1, 3.0f);
    platform::InjectJoyButton(1, 0, true);
    platform::InjectJoyButton(1, 0, false);
    platform::InjectJoyButton(1, 0, true);
    EXPECT_EQ(platform::JoyX(1), -0.5f);
    EXPECT_EQ(platform::JoyY(1), 1.0f);
    EXPECT_EQ(platform::JoyZ(1), 0.0f);
    EXPECT_EQ(platform::JoyHit(1, 0), 2);
    EXPECT_EQ(platform::JoyHit(1, 0), 0);
    EXPECT_TRUE(platform::JoyDown(1, 0));
    EXPECT_EQ(platform::JoyHit(0, 0), 0);  // the other port is untouched
    EXPECT_EQ(platform::JoyX(0), 0.0f);
}

TEST_F(Input, JoyCountCoversEveryPortInUse) {
    int attached = platform::JoyCount();  // whatever the machine has (none under test)
    // The count is the highest port in use plus one, not the number of ports that saw input. With
    // none attached, input on port 2 alone gives 3.
    platform::InjectJoyButton(attached + 2, 0, true);
    EXPECT_EQ(platform::JoyCount(), attached + 3);
}

TEST_F(Input, ReleasingHeldInputCountsNothing) {
    platform::InjectKey(37, true);
    platform::InjectMouseButton(1, true);
    platform::InjectJoyButton(0, 2, true);
    // Releasing clears the down flags of keys, mouse and joystick together but leaves the hit
    // counters, unlike the flush functions, which forget hits too.
    platform::ReleaseHeldInput();
    EXPECT_FALSE(platform::KeyDown(37));
    EXPECT_FALSE(platform::MouseDown(1));
    EXPECT_FALSE(platform::JoyDown(0, 2));
    EXPECT_EQ(platform::KeyHit(37), 1);  // the press itself was seen
}

TEST_F(Input, ResetInputForgetsEverything) {
    platform::InjectKey(37, true);
    platform::InjectMouseMove(5, 5);
    platform::InjectJoyAxis(0, 0, 1.0f);
    // A reset also returns the mouse position and the joystick axes to zero.
    platform::ResetInput();
    EXPECT_EQ(platform::KeyHit(37), 0);
    EXPECT_EQ(platform::MouseX(), 0);
    EXPECT_EQ(platform::JoyX(0), 0.0f);
}

}  // namespace
