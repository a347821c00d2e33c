/*
 * Feeds made-up SDL events through the real queue and checks what the input and termination
 * functions report afterwards. A test pushes events, calls Flip to have them handled, then queries
 * keys, buttons, characters or the terminate request. Those results are process-wide, so the
 * fixture resets them around each test. No window is open, which also lets a poll of the terminate
 * request take events by itself.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace {

// System events pushed into SDL's queue and taken by Flip, which pumps them even without a window.
class EventPump : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CloseGraphics();  // no real window events in between
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // One test switches system input off, so it is switched on again here before the input is
        // cleared.
        platform::SetSystemInput(true);
        platform::ResetInput();
        platform::TerminateRequested();  // forget an earlier request
    }
    void TearDown() override {
        platform::SetSystemInput(true);
        platform::ResetInput();
    }

    // SDL copies the event into its queue, so a local one is enough. SDL_PushEvent returns 1 on
    // success, 0 when a filter drops the event and a negative value on error. A failed assertion
    // leaves this helper but does not stop the calling test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // The key symbol stays zero, so the virtual code has to be derived from the scancode.
    static void Key(SDL_Scancode scancode, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        Push(event);
    }

    static void Button(Uint8 sdlButton, bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = sdlButton;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
};

// 65 is the virtual code of A. One press followed by two auto-repeats counts as a single hit.
TEST_F(EventPump, KeysArriveByVirtualCodeAndRepeatsAreNoHits) {
    Key(SDL_SCANCODE_A, true);
    Key(SDL_SCANCODE_A, true, true);
    Key(SDL_SCANCODE_A, true, true);
    EXPECT_EQ(platform::KeyHit(65), 0);  // nothing before the pump
    platform::Flip();
    EXPECT_EQ(platform::KeyHit(65), 1);
    EXPECT_TRUE(platform::KeyDown(65));
    Key(SDL_SCANCODE_A, false);
    platform::Flip();
    EXPECT_FALSE(platform::KeyDown(65));
}

// 16 stands for either Shift key, 160 for the left one and 161 for the right one. Releasing the
// left key must not release 16 while the right one is still held.
TEST_F(EventPump, TheSideNeutralModifierIsDownWhileEitherSideIs) {
    Key(SDL_SCANCODE_LSHIFT, true);
    Key(SDL_SCANCODE_RSHIFT, true);
    Key(SDL_SCANCODE_LSHIFT, false);
    platform::Flip();
    EXPECT_TRUE(platform::KeyDown(16));
    EXPECT_FALSE(platform::KeyDown(160));
    EXPECT_TRUE(platform::KeyDown(161));
    EXPECT_EQ(platform::KeyHit(16), 1);  // the second side going down is no new press
    Key(SDL_SCANCODE_RSHIFT, false);
    platform::Flip();
    EXPECT_FALSE(platform::KeyDown(16));
}

// SDL numbers the middle button 2 and the right one 3, while the platform functions use 2 for
// right and 3 for middle. The middle button goes down and up before one Flip, so its hit is kept
// although it is no longer down. The pointer position is that of the last event.
TEST_F(EventPump, MouseButtonsAreNumberedLeftRightMiddle) {
    Button(SDL_BUTTON_LEFT, true, 10, 20);
    Button(SDL_BUTTON_RIGHT, true, 11, 21);
    Button(SDL_BUTTON_MIDDLE, true, 12, 22);
    Button(SDL_BUTTON_MIDDLE, false, 12, 22);
    platform::Flip();
    EXPECT_EQ(platform::MouseHit(1), 1);
    EXPECT_EQ(platform::MouseHit(2), 1);
    EXPECT_EQ(platform::MouseHit(3), 1);
    EXPECT_TRUE(platform::MouseDown(1));
    EXPECT_TRUE(platform::MouseDown(2));
    EXPECT_FALSE(platform::MouseDown(3));
    EXPECT_EQ(platform::MouseX(), 12);
    EXPECT_EQ(platform::MouseY(), 22);
}

TEST_F(EventPump, TypedTextJoinsTheCharacterQueue) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The bytes C3 A9 are UTF-8 for one character: 3 * 64 + 41 = 233, its Latin-1 code. It must
    // arrive as one entry, not two.
    std::strcpy(event.text.text, "h\xC3\xA9");
    Push(event);
    platform::Flip();
    EXPECT_EQ(platform::GetChar(), 'h');
    EXPECT_EQ(platform::GetChar(), 233);
    // An empty queue gives 0.
    EXPECT_EQ(platform::GetChar(), 0);
}

TEST_F(EventPump, TheCloseButtonRaisesTheTerminateRequestOnce) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(event);
    platform::Flip();
    EXPECT_TRUE(platform::TerminateRequested());
    // Reading the request clears it, so the second call finds nothing.
    EXPECT_FALSE(platform::TerminateRequested());
}

TEST_F(EventPump, WithoutAWindowPollingTheRequestTakesPendingEvents) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
    // There is no Flip here: without a window the poll has to pump the queue itself, or a program
    // that never opens one could not be told to quit.
    EXPECT_TRUE(platform::TerminateRequested());
}

// The key-up event may go to another window once the focus is gone, so a key still held would
// otherwise stay down.
TEST_F(EventPump, LosingTheFocusReleasesHeldKeys) {
    Key(SDL_SCANCODE_UP, true);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
    platform::Flip();
    EXPECT_FALSE(platform::KeyDown(38));
}

TEST_F(EventPump, WithSystemInputOffOnlyTheWindowSpeaks) {
    platform::SetSystemInput(false);
    // Injected input bypasses the SDL queue, so it works while system input is off. The later
    // focus loss must not release this key.
    platform::InjectKey(38, true);
    Key(SDL_SCANCODE_A, true);
    Button(SDL_BUTTON_LEFT, true, 5, 6);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
    // The queue already holds its own copy of the focus event, so the same variable can be reused.
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(event);
    platform::Flip();
    EXPECT_EQ(platform::KeyHit(65), 0);
    EXPECT_EQ(platform::MouseHit(1), 0);
    EXPECT_TRUE(platform::KeyDown(38));  // scripted input stays as it was scripted
    EXPECT_TRUE(platform::TerminateRequested());
}

// The request can be raised from code without any event, and it is cleared by reading in the same
// way.
TEST_F(EventPump, TheQuitCommandRaisesTheRequest) {
    platform::RequestTerminate();
    EXPECT_TRUE(platform::TerminateRequested());
    EXPECT_FALSE(platform::TerminateRequested());
}

}  // namespace
