#pragma once

#include <cmath>
#include <numbers>

// Trigonometry in degrees, the engine's angle unit. Computed in double; callers store the float.
namespace degrees {

constexpr double perRadian = 180.0 / std::numbers::pi;

inline double Sin(double a) { return std::sin(a / perRadian); }
inline double Cos(double a) { return std::cos(a / perRadian); }
inline double ACos(double v) { return std::acos(v) * perRadian; }

// The angle whose tangent is a/b, quadrant from the signs of a and b, in -180..180.
inline double ATan2(double a, double b) { return std::atan2(a, b) * perRadian; }

}  // namespace degrees
