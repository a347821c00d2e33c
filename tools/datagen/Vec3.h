#pragma once

#include <cmath>

namespace datagen {

// Three doubles: the generator computes in double and writes floats.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(double s, Vec3 a) { return a * s; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(Vec3 a) {
    const double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec3{0, 1, 0};
}
// Component-wise product.
inline Vec3 Scaled(Vec3 a, Vec3 s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }

// An orthonormal frame: local x, y, z axes in the parent space.
struct Frame {
    Vec3 ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};

    Vec3 ToParent(Vec3 v) const { return ax * v.x + ay * v.y + az * v.z; }
    // A frame rotated by `degrees` about the x axis (a positive angle tips +z towards +y).
    static Frame AboutX(double degrees);
    // A frame whose local y axis is `axis` (normalised); x and z are perpendicular to it, with z kept
    // as close to the y=0 plane as the axis allows, so that frames of arm parts stay symmetric in y.
    static Frame AlongY(Vec3 axis);
};

}  // namespace datagen
