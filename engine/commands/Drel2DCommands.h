#pragma once

#include <string>

// The switch between 3D and 2D drawing, once per frame around the 2D overlays.
int BeginDrel2D();                                // the 2D layer's state back in force
int EndDrel2D();                                  // 2D state saved, the engine's 3D state set
int Text(int x, int y, const std::string& text);  // white text, top-left at pixel (x, y)
