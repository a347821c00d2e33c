#include "tools/datagen/Vec3.h"

#include <numbers>

namespace datagen {

Frame Frame::AboutX(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    Frame f;
    f.ay = {0, std::cos(a), -std::sin(a)};
    f.az = {0, std::sin(a), std::cos(a)};
    return f;
}

Frame Frame::AlongY(Vec3 axis) {
    Frame f;
    f.ay = Normalized(axis);
    // Pick the world axis least parallel to the bar as the helper for the perpendiculars.
    const Vec3 helper = std::fabs(f.ay.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    f.ax = Normalized(Cross(helper, f.ay));
    f.az = Cross(f.ax, f.ay);
    return f;
}

}  // namespace datagen
