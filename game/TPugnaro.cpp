/*
 * Narrows the framework's mode test to fixed sizes: 800 and 600 become "800x600", which must be in
 * screenSizes.
 */
#include "game/TPugnaro.h"

#include <algorithm>
#include <string>

#include "platform/Convert.h"

int TPugnaro::IsSupportedGraphicsMode(int width, int height, int depth) {
    if (!TGame::IsSupportedGraphicsMode(width, height, depth)) return 0;
    const std::string size = platform::IntToText(width) + "x" + platform::IntToText(height);
    return std::find(screenSizes.begin(), screenSizes.end(), size) != screenSizes.end() ? 1 : 0;
}
