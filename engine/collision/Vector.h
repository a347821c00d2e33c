/*
 * Supplies the component-wise arithmetic, products and normalising on which the lines, planes,
 * matrices and transforms are built. The compound operators go through the plain ones, so a change
 * to one of those reaches both forms.
 */
#pragma once

#include <cmath>

// A point or direction of the collision code, in interface (left-handed) coordinates.
struct Vector {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    Vector() = default;
    Vector(float x, float y, float z) : x(x), y(y), z(z) {}

    Vector operator-() const { return {-x, -y, -z}; }
    Vector operator+(const Vector& q) const { return {x + q.x, y + q.y, z + q.z}; }
    Vector operator-(const Vector& q) const { return {x - q.x, y - q.y, z - q.z}; }
    Vector operator*(float f) const { return {x * f, y * f, z * f}; }
    Vector operator/(float f) const { return {x / f, y / f, z / f}; }
    Vector& operator+=(const Vector& q) { return *this = *this + q; }
    Vector& operator-=(const Vector& q) { return *this = *this - q; }
    Vector& operator*=(float f) { return *this = *this * f; }
    Vector& operator/=(float f) { return *this = *this / f; }
    // Exact comparison without tolerance: 0 equals -0, and a vector holding a NaN does not equal
    // even itself.
    bool operator==(const Vector& q) const { return x == q.x && y == q.y && z == q.z; }

    float dot(const Vector& q) const { return x * q.x + y * q.y + z * q.z; }
    // The order of the operands sets the sign: x cross y gives (0, 0, 1), y cross x gives (0, 0,
    // -1).
    Vector cross(const Vector& q) const { return {y * q.z - z * q.y, z * q.x - x * q.z, x * q.y - y * q.x}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    // Each component divided by the length. A zero vector has no direction and stays (0, 0, 0).
    Vector normalized() const {
        const float l = length();
        // Without the test a zero vector would become 0 / 0, a NaN in every component. (3, 0, 4)
        // has length 5 and gives (0.6, 0, 0.8).
        return l == 0.0f ? Vector() : *this / l;
    }
    void normalize() { *this = normalized(); }
};

inline Vector operator*(float f, const Vector& v) { return v * f; }
