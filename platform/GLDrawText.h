#pragma once

#include <string>

namespace platform {

// Draws the text with the built-in font in the current OpenGL colour, its top-left corner at pixel
// (x, y) of the current OpenGL viewport (y down), in whatever state is in force, the engine's 3D state
// included. It sets up its own projection and modelview, turns off what would hide or spoil the text
// (depth test, fog, culling, lighting, alpha and stencil tests, texturing of the other units) and
// blends the glyph edges; afterwards all of that is as it was.
void GLDrawText(const std::string& text, int x, int y);

}  // namespace platform
