#pragma once

// The virtual-key numbers of the system's keys, used in settings files and throughout the program.
namespace platform {

// The virtual-key code of an SDL scancode (SDL_Scancode value), 0 for a key without one. Left and right
// modifiers have codes of their own: 160/161 Shift, 162/163 Ctrl, 164/165 Alt.
int VirtualKeyFromScancode(int scancode);

// The side-neutral code of a left or right modifier (16 Shift, 17 Ctrl, 18 Alt), 0 for any other key.
int ModifierGroup(int virtualKey);

}  // namespace platform
