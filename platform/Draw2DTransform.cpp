/*
 * Folds scale and rotation into a 2x2 matrix once per placement, so mapping a corner takes only
 * multiplications and additions.
 */
#include "platform/Draw2DTransform.h"

#include <cmath>
#include <numbers>

namespace platform {

Placement::Placement(const Draw2DState& state, float x, float y)
    : x_(x + state.origin.x), y_(y + state.origin.y) {
    // With y pointing down, a positive angle turns clockwise on the screen.
    const double radians = double(state.rotation) * std::numbers::pi / 180.0;
    const float c = float(std::cos(radians));
    const float s = float(std::sin(radians));
    // Scale acts before rotation: with scale (2, 1) and 90 degrees, local (1, 0) maps to (0, 2),
    // below the draw point.
    xx_ = c * state.scale.x;
    xy_ = -s * state.scale.y;
    yx_ = s * state.scale.x;
    yy_ = c * state.scale.y;
}

std::array<Point2D, 4> Placement::Rect(float left, float top, float width, float height) const {
    return {Map(left, top), Map(left + width, top), Map(left + width, top + height), Map(left, top + height)};
}

}  // namespace platform
