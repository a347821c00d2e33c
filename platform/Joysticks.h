#pragma once

// The SDL side of joystick input: which attached joystick is which port. Internal to the platform.
namespace platform {

// Opens every attached joystick once (the first call only); port n is the n-th joystick opened.
void EnumerateJoysticks();
// A joystick was attached after the enumeration (SDL device index).
void JoystickAttached(int deviceIndex);
// A joystick went away (SDL instance id): its port stays numbered but reads centred and released.
void JoystickDetached(int instanceId);
// The port of an SDL joystick instance, -1 for one not opened.
int JoyPortOfInstance(int instanceId);

}  // namespace platform
