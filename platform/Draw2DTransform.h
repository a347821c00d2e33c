#pragma once

#include <array>

#include "platform/Draw2DState.h"

namespace platform {

// Maps coordinates relative to a draw point to window pixels: scaled, then rotated about the draw
// point, then moved to the draw point plus the origin. Computed on the CPU, so that the GL matrices
// stay a plain pixel projection.
class Placement {
  public:
    Placement(const Draw2DState& state, float x, float y);

    Point2D Map(float localX, float localY) const {
        return {x_ + xx_ * localX + xy_ * localY, y_ + yx_ * localX + yy_ * localY};
    }

    // Corners of the local rectangle in drawing order: top-left, top-right, bottom-right, bottom-left.
    std::array<Point2D, 4> Rect(float left, float top, float width, float height) const;

  private:
    float x_, y_;
    float xx_, xy_, yx_, yy_;
};

}  // namespace platform
