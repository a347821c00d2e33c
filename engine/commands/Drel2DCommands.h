#pragma once

#include <string>

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// The switch between 3D and 2D drawing, once per frame around the 2D overlays.
int BeginDrel2D();                                // the 2D layer's state back in force [F]
int EndDrel2D();                                  // 2D state saved, the engine's 3D state set [F]
int Text(int x, int y, const std::string& text);  // white text, top-left at pixel (x, y)
