#pragma once

#include <memory>

namespace platform {

class ImageFont;

// Blend modes of the 2D layer, by number.
constexpr int BlendMask = 1;   // no blending; texels below half alpha are dropped
constexpr int BlendSolid = 2;  // no blending, no alpha test
constexpr int BlendAlpha = 3;  // source alpha over the destination
constexpr int BlendLight = 4;  // additive: destination + source * alpha
constexpr int BlendShade = 5;  // multiply: destination * source

struct Point2D {
    float x = 0, y = 0;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;  // each 0-255
};

// Every setting of the 2D layer, as the CPU keeps it. Positions and sizes are window pixels, y down.
struct Draw2DState {
    Rgb color{255, 255, 255};                   // drawing colour
    Rgb clsColor;                               // clear colour
    float alpha = 1;                            // 0-1
    int blend = BlendAlpha;                     // one of the Blend... modes
    int viewportX = 0, viewportY = 0;           // scissor box, window pixels
    int viewportWidth = 0, viewportHeight = 0;  // never negative
    Point2D origin;                             // added to every draw position
    Point2D handle;                             // drawing handle of rectangles and texts
    Point2D scale{1, 1};                        // about the draw point
    float rotation = 0;                         // degrees, clockwise on screen, about the draw point
    std::shared_ptr<ImageFont> font;            // none: the built-in default font
};

}  // namespace platform
