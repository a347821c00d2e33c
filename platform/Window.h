#pragma once

#include <cstdint>
#include <string_view>

// The one window and OpenGL compatibility context of the run.
namespace platform {

// Buffer flags of OpenGraphics.
constexpr int BackBuffer = 2;
constexpr int DepthBuffer = 8;
constexpr int AccumBuffer = 32;

// Whether a mode can be opened. A window (depth 0) of one of the game's four sizes (640x480, 800x600,
// 1024x768, 1280x1024) always can, other window sizes when the display lists a mode of that size; a
// full-screen mode (depth > 0) when the display lists it at that colour depth and refresh rate (0: any).
bool GraphicsModeExists(int width, int height, int depth, int hertz);

// Opens a window (depth 0) or a full-screen mode, titled with the application title. Opening again
// resizes the window or switches full screen in place and keeps the context, so textures, buffers and
// images stay valid; it unwinds the attribute and matrix stacks to their bottom, so that a caller that
// saves state after each opening never piles up saved states. A context without an accumulation
// buffer is accepted; a total failure is a fatal error with the system's message.
// NOTE: the buffers are chosen when the context is made (back buffer 2, depth buffer 8, accumulation
// buffer 32); opening again with other flags keeps the buffers the context has.
void OpenGraphics(int width, int height, int depth, int hertz, int flags);

// Destroys the context and the window; every OpenGL object of the context is gone after this.
void CloseGraphics();

bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
int GraphicsDepth();
int GraphicsHertz();

// Whether the open context has an accumulation buffer.
bool HasAccumBuffer();

// Whether the open context has a colour matrix stack (the imaging subset); selecting it elsewhere is an
// error. Read from the context's extension text when the context is made.
bool HasColorMatrix();

// The fixed-function texture units of the open context (0 while none is open), read when it is made.
int TextureUnits();

// Whether `name` is one of the space-separated words of an OpenGL extension text (case-sensitive).
bool ExtensionListed(std::string_view extensions, std::string_view name);

// A number that changes whenever a new context is made (0 while none is open), so that an owner of an
// OpenGL object can tell whether the context that made it is still alive.
std::uint32_t ContextGeneration();

// Clears the whole back buffer (colour and depth, whatever scissor box is set) to an opaque colour of
// channels 0-255.
void ClearWindow(int red, int green, int blue);

// Presents the back buffer, paced to the refresh rate given at opening (none for 0), and processes
// the system's pending events once (input, the close button). Without a window it only processes them.
void Flip();

// Frame pacing on (the default) or off; tests switch it off.
void SetFramePacing(bool enabled);

}  // namespace platform
