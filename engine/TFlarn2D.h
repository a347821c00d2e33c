#pragma once

#include <string>

// The switch between the engine's 3D state and the platform 2D layer's state, which share one OpenGL
// context. The 2D state is kept on OpenGL's own stacks: one saved level lies there between an EndDrel2D
// (or the graphics set-up) and the next BeginDrel2D.
class TFlarn2D {
  public:
    // Brings back the 2D layer's state saved by the graphics set-up or the last EndDrel2D.
    static int BeginDrel2D();
    // Saves the 2D layer's state, then sets the engine's 3D state with 2D texturing off.
    static int EndDrel2D();
    // Draws a line of text in white with its top-left corner at pixel (x, y) of the current viewport.
    static int Text(int x, int y, const std::string& text);
};
