#pragma once

#include "tools/datagen/Canvas.h"

namespace datagen::palette {

// The colours the game itself uses, so that the data matches its screens.
constexpr Rgba gold = Rgb255(197, 146, 58);
constexpr Rgba lightGold = Rgb255(235, 190, 100);
constexpr Rgba paleGold = Rgb255(255, 220, 140);
constexpr Rgba darkGold = Rgb255(130, 92, 32);
constexpr Rgba darkGreen = Rgb255(16, 61, 0);
constexpr Rgba green = Rgb255(34, 92, 12);
constexpr Rgba deepGreen = Rgb255(8, 36, 0);
constexpr Rgba whiteBoxer = Rgb255(214, 215, 214);
constexpr Rgba black = Rgb255(0, 0, 0);
constexpr Rgba greyFace = Rgb255(58, 60, 54);
constexpr Rgba greyRim = Rgb255(110, 110, 100);
constexpr Rgba rope = Rgb255(200, 62, 48);
// Light faces under the toolkit's dark default text.
constexpr Rgba parchment = Rgb255(238, 228, 196);
constexpr Rgba lightParchment = Rgb255(250, 242, 214);
constexpr Rgba shadedParchment = Rgb255(222, 206, 160);
constexpr Rgba paleGrey = Rgb255(176, 176, 166);

}  // namespace datagen::palette
