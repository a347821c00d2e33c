#pragma once

#include "engine/collision/Box.h"
#include "engine/collision/Line.h"
#include "engine/collision/Matrix.h"
#include "engine/collision/Vector.h"

// An affine map: T * p = m * p + v. Results come back by value.
struct Transform {
    Matrix m;
    Vector v;

    Transform() = default;
    Transform(const Matrix& m, const Vector& v) : m(m), v(v) {}

    Vector operator*(const Vector& p) const { return m * p + v; }
    // The images of L.o and L.o + L.d, so that the parameter of every point is kept.
    Line operator*(const Line& L) const;
    // The axis-aligned box around the eight transformed corners.
    Box operator*(const Box& B) const;
    // U is applied first.
    Transform operator*(const Transform& U) const { return {m * U.m, m * U.v + v}; }
    // The general inverse.
    Transform operator-() const;
    // The inverse of a rotation plus translation (the matrix transposed); with scale it is not.
    Transform operator~() const;
};
