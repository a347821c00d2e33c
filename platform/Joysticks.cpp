/*
 * Opens SDL joysticks and gives each one a port number. The first enumeration sends every device
 * through JoystickAttached, which also takes devices plugged in later; SDL's instance id then
 * links a device to its port until it is detached.
 */
#include "platform/Joysticks.h"

#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "platform/Input.h"
#include "platform/Log.h"

namespace platform {

namespace {

struct Attached {
    bool enumerated = false;
    // Entries outlive the joystick, so the size is the next unused port and a freed port is not
    // handed to another device.
    std::map<SDL_JoystickID, int> portOfInstance;
    std::map<SDL_JoystickID, SDL_Joystick*> handles;
};

Attached& Joysticks() {
    static Attached attached;
    return attached;
}

}  // namespace

void EnumerateJoysticks() {
    Attached& attached = Joysticks();
    if (attached.enumerated) return;
    // Set before the loop, because JoystickAttached ignores calls until then. It also means a
    // failed start of SDL's joystick system is not retried.
    attached.enumerated = true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        DebugLog(std::string("Joysticks unavailable: ") + SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) JoystickAttached(i);
}

void JoystickAttached(int deviceIndex) {
    Attached& attached = Joysticks();
    if (!attached.enumerated) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || attached.handles.count(id)) return;  // SDL also announces the ones enumerated
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) {
        DebugLog(std::string("Cannot open joystick: ") + SDL_GetError());
        return;
    }
    int port = static_cast<int>(attached.portOfInstance.size());
    attached.portOfInstance[id] = port;
    attached.handles[id] = joystick;
    // Only raises the count, since injected input may already have made higher ports present.
    if (JoyPortsPresent() < port + 1) SetJoyPortCount(port + 1);
}

void JoystickDetached(int instanceId) {
    Attached& attached = Joysticks();
    auto handle = attached.handles.find(instanceId);
    if (handle == attached.handles.end()) return;
    int port = attached.portOfInstance[instanceId];
    // Runs before the close, as SDL reads the axis and button counts from the open handle. Without
    // it a stick held while unplugged would stay deflected.
    for (int axis = 0; axis < SDL_JoystickNumAxes(handle->second); ++axis) InjectJoyAxis(port, axis, 0.0f);
    for (int button = 0; button < SDL_JoystickNumButtons(handle->second); ++button)
        InjectJoyButton(port, button, false);
    SDL_JoystickClose(handle->second);
    attached.handles.erase(handle);
}

int JoyPortOfInstance(int instanceId) {
    const Attached& attached = Joysticks();
    auto found = attached.portOfInstance.find(instanceId);
    return found == attached.portOfInstance.end() ? -1 : found->second;
}

}  // namespace platform
