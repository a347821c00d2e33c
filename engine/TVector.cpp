/*
 * Implements the vector arithmetic in single precision, with double used inside Normalize and
 * VectorPitch. The operations that return a vector leave their operands alone; Normalize and
 * SetLength change the object they are called on.
 */
#include "engine/TVector.h"

#include <cmath>

#include "engine/Degrees.h"

TVector TVector::Create(float x, float y, float z) {
    TVector v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

TVector TVector::Copy() const { return *this; }

TVector TVector::Add(const TVector& other) const { return Create(x + other.x, y + other.y, z + other.z); }

TVector TVector::Subtract(const TVector& other) const {
    return Create(x - other.x, y - other.y, z - other.z);
}

TVector TVector::Multiply(float f) const { return Create(x * f, y * f, z * f); }

TVector TVector::Divide(float f) const { return Create(x / f, y / f, z / f); }

float TVector::Dot(const TVector& other) const { return x * other.x + y * other.y + z * other.z; }

TVector TVector::Cross(const TVector& other) const {
    return Create(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
}

int TVector::Normalize() {
    // Squared in double so that large floats do not overflow: 1e30 squared fits a double but not a
    // float.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    // A zero vector has no direction; it stays zero rather than turning into NaN.
    if (length == 0.0) return 0;
    const double reciprocal = 1.0 / length;
    x = static_cast<float>(x * reciprocal);
    y = static_cast<float>(y * reciprocal);
    z = static_cast<float>(z * reciprocal);
    return 0;
}

float TVector::Length() const { return std::sqrt(SquaredLength()); }

float TVector::SquaredLength() const { return x * x + y * y + z * z; }

float TVector::SetLength(float len) {
    // A zero vector stays zero whatever len is, and a negative len turns the vector round.
    Normalize();
    x *= len;
    y *= len;
    z *= len;
    return 0.0f;
}

int TVector::Compare(const TVector& other) const {
    const float mine[3] = {x, y, z};
    const float theirs[3] = {other.x, other.y, other.z};
    // The first axis that differs decides: (1, 5, 0) against (1, 2, 9) gives 1 on y, and z is not
    // looked at.
    for (int axis = 0; axis < 3; ++axis) {
        if (mine[axis] > theirs[axis]) return 1;
        if (mine[axis] < theirs[axis]) return -1;
    }
    return 0;
}

float TVector::VectorYaw(float x, float, float z) { return static_cast<float>(degrees::ATan2(-x, z)); }

float TVector::VectorPitch(float x, float y, float z) {
    // Angle between the y axis and the direction, less 90: straight up gives 0 - 90 = -90, level
    // gives 90 - 90 = 0.
    const double pitch = degrees::ATan2(std::sqrt(double(x) * x + double(z) * z), y) - 90.0;
    if (pitch >= -0.0001 && pitch <= 0.0001) return 0.0f;
    return static_cast<float>(pitch);
}
