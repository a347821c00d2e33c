#pragma once

// The platform's module state, by service (each keeps its own in one private struct):
// - Window: the window and context, its size and buffers, the context generation, frame pacing.
// - 2D layer (Draw2D): colour, clear colour, alpha, blend, viewport, origin, handle, scale, rotation, font.
// - Input: key, mouse and joystick hits and holds, typed characters, the joystick ports, system input.
// - Clock and random generator: the sources in place (a test may replace them).
// - Debug channel: the sink debug lines go to.
// - Sound: the mixer's sounds and channels, and the audio device.
// - Class registry: the classes registered at start-up (never reset: registering runs once a process).

namespace platform {

// Puts every setting above back to its start value: the 2D layer's settings, input, the real clock,
// the built-in random generator seeded as at start, no debug sink, the audio output closed with every
// channel stopped. The window stays as it is (opening and closing it is the caller's).
void ResetPlatformModule();

}  // namespace platform
