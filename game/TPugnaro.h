#pragma once

#include <array>

#include "framework/TGame.h"

// The boxing game's game object. It runs at one of four screen sizes only; any other request opens
// 800x600 after the framework's notice.
class TPugnaro : public TGame {
  public:
    static constexpr std::array<const char*, 4> screenSizes{"640x480", "800x600", "1024x768", "1280x1024"};

    // 1 when the display offers the mode (at that depth unless it is 0) and its size is one of
    // screenSizes, whatever the depth; else 0.
    int IsSupportedGraphicsMode(int width, int height, int depth) override;
};
