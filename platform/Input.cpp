/*
 * Keeps keyboard, mouse and joystick state in one shared object that the Inject functions write
 * and the queries read. Presses are counted as they arrive and handed out once, so a press and
 * release between two queries still shows as a hit, while the down flags show only the latest
 * state. Keys and mouse buttons sit in fixed arrays, so their codes are range-checked before
 * indexing; joysticks sit in maps that gain entries as input for a port arrives. Nothing here
 * locks, so feeding and querying belong on one thread.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include "platform/Joysticks.h"

namespace platform {

namespace {

// One key or button: presses not yet read and whether it is down now.
struct Switch {
    int hits = 0;
    bool down = false;

    void Press(bool repeat) {
        // Only a change from up to down counts: down, down, up, down gives 2 hits. After a flush,
        // a repeat of a key still held sets the down flag again without adding a hit.
        if (!repeat && !down) ++hits;
        down = true;
    }
    int TakeHits() { return std::exchange(hits, 0); }
};

struct Joystick {
    std::map<int, float> axes;
    std::map<int, Switch> buttons;
};

struct InputState {
    // Indexed by the key code itself, so element 0 stays unused and 226 is the last index.
    std::array<Switch, LastKeyCode + 1> keys;
    std::deque<int> typed;
    int mouseX = 0, mouseY = 0;
    std::array<Switch, 4> mouseButtons;
    // Kept apart from the map, since a port can be present before it has any input.
    int joyPorts = 0;
    std::map<int, Joystick> joysticks;
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsKeyCode(int key) { return key >= FirstKeyCode && key <= LastKeyCode; }
bool IsButton(int button) { return button >= 1 && button <= 3; }

// Looks up without inserting, so asking for an absent port does not create it.
Joystick* FindJoystick(int port) {
    auto found = State().joysticks.find(port);
    return found == State().joysticks.end() ? nullptr : &found->second;
}

// Input on port 2 alone raises the count to 3: ports 0 and 1 then count as present but have no
// entry and read 0.
Joystick& PresentJoystick(int port) {
    State().joyPorts = std::max(State().joyPorts, port + 1);
    return State().joysticks[port];
}

}  // namespace

int KeyHit(int key) { return IsKeyCode(key) ? State().keys[key].TakeHits() : 0; }

bool KeyDown(int key) { return IsKeyCode(key) && State().keys[key].down; }

int GetChar() {
    auto& typed = State().typed;
    if (typed.empty()) return 0;
    int character = typed.front();
    typed.pop_front();
    return character;
}

void FlushKeys() {
    State().keys = {};
    State().typed.clear();
}

int MouseX() { return State().mouseX; }
int MouseY() { return State().mouseY; }

int MouseHit(int button) { return IsButton(button) ? State().mouseButtons[button].TakeHits() : 0; }

bool MouseDown(int button) { return IsButton(button) && State().mouseButtons[button].down; }

void FlushMouse() { State().mouseButtons = {}; }

float JoyAxis(int port, int axis) {
    Joystick* joystick = FindJoystick(port);
    if (!joystick) return 0.0f;
    auto found = joystick->axes.find(axis);
    return found == joystick->axes.end() ? 0.0f : found->second;
}

int JoyHit(int port, int button) {
    Joystick* joystick = FindJoystick(port);
    if (!joystick) return 0;
    auto found = joystick->buttons.find(button);
    return found == joystick->buttons.end() ? 0 : found->second.TakeHits();
}

bool JoyDown(int port, int button) {
    Joystick* joystick = FindJoystick(port);
    if (!joystick) return false;
    auto found = joystick->buttons.find(button);
    return found != joystick->buttons.end() && found->second.down;
}

void InjectKey(int key, bool down, bool repeat) {
    if (!IsKeyCode(key)) return;
    if (down)
        State().keys[key].Press(repeat);
    else
        State().keys[key].down = false;
}

void InjectChar(int character) {
    if (character >= 1 && character <= 255) State().typed.push_back(character);
}

void InjectText(const std::string& utf8) {
    // Decodes just enough UTF-8 to keep the characters of one byte (Latin-1) and skip the rest.
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 falls to the last case and is skipped alone.
        int length = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 1;
        if (length == 2 && i + 1 < utf8.size()) {
            // The bytes C3 A9 give (3 << 6) | 0x29 = 233. Two-byte codes reach 2047; InjectChar
            // drops those above 255.
            int code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            InjectChar(code);
        } else if (length == 1 && lead < 0x80) {
            InjectChar(lead);
        }
        i += length;
    }
}

void InjectMouseMove(int x, int y) {
    State().mouseX = x;
    State().mouseY = y;
}

void InjectMouseButton(int button, bool down) {
    if (!IsButton(button)) return;
    if (down)
        State().mouseButtons[button].Press(false);
    else
        State().mouseButtons[button].down = false;
}

void SetJoyPortCount(int count) { State().joyPorts = std::max(count, 0); }

int JoyPortsPresent() { return State().joyPorts; }

int JoyCount() {
    // Must precede the read, because the enumeration raises the count. The joystick code itself
    // calls JoyPortsPresent, which therefore does not enumerate.
    EnumerateJoysticks();
    return JoyPortsPresent();
}

void InjectJoyAxis(int port, int axis, float value) {
    if (port < 0 || axis < 0) return;
    // NaN fails every comparison, so the clamp would let it through.
    if (value != value) value = 0.0f;  // NaN: centred
    PresentJoystick(port).axes[axis] = std::clamp(value, -1.0f, 1.0f);
}

void InjectJoyButton(int port, int button, bool down) {
    if (port < 0 || button < 0) return;
    Switch& state = PresentJoystick(port).buttons[button];
    if (down)
        state.Press(false);
    else
        state.down = false;
}

void ReleaseHeldInput() {
    // Unread hits stay and are still returned by the next query.
    for (auto& key : State().keys) key.down = false;
    for (auto& button : State().mouseButtons) button.down = false;
    for (auto& [port, joystick] : State().joysticks)
        for (auto& [number, button] : joystick.buttons) button.down = false;
}

void ResetInput() { State() = InputState{}; }

}  // namespace platform
