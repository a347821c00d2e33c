#pragma once

#include <string>

// Polled keyboard, mouse and joystick input: a plain state machine. The event pump of Flip (or a test,
// through the Inject functions) feeds it; the queries only read it and never pump events.
namespace platform {

// Virtual-key codes run from 1 to 226; any other code reads as never hit and never down.
constexpr int FirstKeyCode = 1;
constexpr int LastKeyCode = 226;

// Keyboard

// Times the key went down since the previous query of this code; the query resets the count. A key
// repeat does not count.
int KeyHit(int key);
// Whether the key is down now.
bool KeyDown(int key);
// The next typed character (1-255) from the queue, 0 when it is empty. One character per query.
int GetChar();
// Forgets every key hit, every down flag and every queued character.
void FlushKeys();

// Mouse (buttons: 1 left, 2 right, 3 middle)

int MouseX();
int MouseY();
// Presses of the button since the previous query of it; the query resets the count.
int MouseHit(int button);
// Whether the button is down now.
bool MouseDown(int button);
// Forgets every button hit and down flag.
void FlushMouse();
// Moves the pointer to a window position (and reports it from MouseX and MouseY at once).
void MoveMouse(int x, int y);
void HideMouse();
void ShowMouse();

// Joysticks, by port 0, 1, ...; an absent port reads 0 everywhere.

// Number of joystick ports; the first call enumerates the attached joysticks.
int JoyCount();
// Axis position from -1 to 1 (axis 0 x, 1 y, 2 z).
float JoyAxis(int port, int axis);
inline float JoyX(int port) { return JoyAxis(port, 0); }
inline float JoyY(int port) { return JoyAxis(port, 1); }
inline float JoyZ(int port) { return JoyAxis(port, 2); }
// Presses of button (0, 1, ...) of the port since the previous query of it; the query resets the count.
int JoyHit(int port, int button);
// Whether the button of the port is down now.
bool JoyDown(int port, int button);

// Feeding the state machine (the event pump, and tests without a window)

// A key went down (`repeat`: an automatic repeat of a held key, which is not a hit) or up.
void InjectKey(int key, bool down, bool repeat = false);
// A typed character; only codes 1-255 are queued.
void InjectChar(int character);
// Text typed as UTF-8: every character of code 1-255 is queued, the others dropped.
void InjectText(const std::string& utf8);
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down);
// Makes ports 0 .. count - 1 present (the attached joysticks).
void SetJoyPortCount(int count);
// Ports the input state knows of (attached or injected), without enumerating.
int JoyPortsPresent();
// An axis moved to `value` (clamped to -1..1); makes the port present.
void InjectJoyAxis(int port, int axis, float value);
// A button went down or up; makes the port present.
void InjectJoyButton(int port, int button, bool down);
// Releases every held key and button without counting anything (the window lost the focus).
void ReleaseHeldInput();
// Back to the state at start: nothing hit, held, typed or attached; the pointer at 0, 0.
void ResetInput();

// Whether the event pump feeds the system's keyboard, mouse and joystick events into this state (on at
// start). Tests that script their input switch it off, so that a pointer on a display shared with other
// programs cannot interfere; the close button still raises the terminate request.
void SetSystemInput(bool enabled);

}  // namespace platform
