/*
 * Arithmetic on a three-float vector. The in-place operations, Normalize and Invert among them,
 * end in the virtual Set and return this vector, while Mult, Plus and Minus go through Create and
 * leave it unchanged.
 */
#include "framework/Vector3df.h"

#include <cmath>

#include "platform/Convert.h"

std::string Vector3df::ToString() {
    using platform::FloatToText;
    return FloatToText(_x) + "|" + FloatToText(_y) + "|" + FloatToText(_z);
}

std::shared_ptr<Vector3df> Vector3df::Create(float x, float y, float z) {
    auto v = std::make_shared<Vector3df>();
    v->Set(x, y, z);
    return v;
}

Vector3df& Vector3df::Set(float x, float y, float z) {
    _x = x;
    _y = y;
    _z = z;
    return *this;
}

int Vector3df::SetFrom(const Vector3df& v) {
    Set(v._x, v._y, v._z);
    return 0;
}

float Vector3df::GetLength() {
    // Widened before squaring: a component of 1e20 squares to 1e40, past the largest float (about
    // 3.4e38) but well within a double.
    double x = _x, y = _y, z = _z;
    return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

float Vector3df::GetDistanceFrom(const Vector3df& v) {
    Vector3df d;
    d.Set(_x - v._x, _y - v._y, _z - v._z);
    return d.GetLength();
}

Vector3df& Vector3df::Normalize() {
    float length = GetLength();
    // The length is taken once, before Set overwrites anything: (3, 0, 4) has length 5 and becomes
    // (0.6, 0, 0.8).
    return Set(_x / length, _y / length, _z / length);
}

Vector3df& Vector3df::MultEq(float f) { return Set(_x * f, _y * f, _z * f); }

Vector3df& Vector3df::PlusEq(float f) { return Set(_x + f, _y + f, _z + f); }

Vector3df& Vector3df::PlusEqVect(const Vector3df& v) { return Set(_x + v._x, _y + v._y, _z + v._z); }

Vector3df& Vector3df::Invert() { return MultEq(-1.0f); }

std::shared_ptr<Vector3df> Vector3df::Mult(float f) { return Create(_x * f, _y * f, _z * f); }

std::shared_ptr<Vector3df> Vector3df::Plus(const Vector3df& v) { return Create(_x + v._x, _y + v._y, _z + v._z); }

std::shared_ptr<Vector3df> Vector3df::Minus(const Vector3df& v) { return Create(_x - v._x, _y - v._y, _z - v._z); }
