/*
 * Drains SDL's event queue and turns the events into injected input changes, joystick bookkeeping
 * or a terminate request. HandleEvent deals with quit, window and joystick attach or detach events
 * in any case, and hands the rest to HandleInputEvent only while system input is enabled. With it
 * disabled, the window can therefore still be closed while keys, mouse and joysticks are ignored.
 */
#include "platform/EventPump.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Joysticks.h"
#include "platform/KeyCodes.h"

namespace platform {

namespace {

void HandleKey(const SDL_KeyboardEvent& event) {
    int key = VirtualKeyFromScancode(event.keysym.scancode);
    if (key == 0) return;
    bool repeat = event.repeat != 0;
    InjectKey(key, event.type == SDL_KEYDOWN, repeat);
    // The side-neutral modifier code is down while either side is.
    if (int group = ModifierGroup(key)) {
        // Left and right codes come in pairs from 160, in the order of the groups from 16: group
        // 17 gives 160 + 1 * 2 = 162 and 163. KeyDown is asked after the injection above, so
        // letting go of one side keeps the group down while the other is held.
        int left = 160 + (group - 16) * 2;
        InjectKey(group, KeyDown(left) || KeyDown(left + 1), repeat);
    }
}

// SDL numbers the middle button 2 and the right one 3; ours are 2 right, 3 middle.
int ButtonNumber(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            // Further buttons get 0, which HandleMouseButton takes as nothing to inject.
            return 0;
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // The position goes first, so that it is up to date when the button changes.
    InjectMouseMove(event.x, event.y);
    if (int button = ButtonNumber(event.button)) InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
}

bool& SystemInput() {
    static bool enabled = true;
    return enabled;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) RequestTerminate();
    // Keys let go while another window has the focus would otherwise stay down.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && SystemInput()) ReleaseHeldInput();
}

void HandleJoyAxis(const SDL_JoyAxisEvent& event) {
    int port = JoyPortOfInstance(event.which);
    // SDL's values run from -32768 to 32767: the upper end becomes exactly 1, while the lower
    // gives about -1.00003 and is cut to -1. A joystick without a port is ignored.
    if (port >= 0) InjectJoyAxis(port, event.axis, std::max(event.value / 32767.0f, -1.0f));
}

void HandleJoyButton(const SDL_JoyButtonEvent& event) {
    int port = JoyPortOfInstance(event.which);
    if (port >= 0) InjectJoyButton(port, event.button, event.type == SDL_JOYBUTTONDOWN);
}

void HandleInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            InjectText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            InjectMouseMove(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_JOYAXISMOTION:
            HandleJoyAxis(event.jaxis);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            HandleJoyButton(event.jbutton);
            break;
        default:
            break;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestTerminate();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_JOYDEVICEADDED:
            // For an added device `which` is a device index; for a removed one, as in axis and
            // button events, it is the instance id.
            JoystickAttached(event.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            JoystickDetached(event.jdevice.which);
            break;
        default:
            if (SystemInput()) HandleInputEvent(event);
            break;
    }
}

}  // namespace

// Events already queued are judged by the flag's value when they are pumped, not when they
// occurred.
void SetSystemInput(bool enabled) { SystemInput() = enabled; }

void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

}  // namespace platform
