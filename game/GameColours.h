#pragma once

#include <memory>

class SColor;

// An opaque colour of the game's screens, each channel 0-255.
struct GameColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Titles, texts and menu entries at rest.
inline constexpr GameColour menuGold{197, 146, 58};
// The menu entry under the mouse pointer.
inline constexpr GameColour menuDarkGreen{16, 61, 0};
// The white boxer, and the outlines of the black one.
inline constexpr GameColour boxerWhite{214, 215, 214};
// The black boxer, and the outlines of the white one.
inline constexpr GameColour boxerBlack{0, 0, 0};
// The clear colour behind every screen but the splash.
inline constexpr GameColour screenGreen{107, 158, 66};
// The clear colour behind the splash picture.
inline constexpr GameColour splashBlack{0, 0, 0};

// The colour as the framework's colour object, alpha 255.
std::shared_ptr<SColor> ToSColor(const GameColour& colour);
