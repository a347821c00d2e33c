#pragma once

#include "engine/collision/Vector.h"

// A 3x3 matrix by its columns, the images of the x, y and z axes: M * p = i * p.x + j * p.y + k * p.z.
struct Matrix {
    Vector i{1, 0, 0}, j{0, 1, 0}, k{0, 0, 1};

    Matrix() = default;
    Matrix(const Vector& i, const Vector& j, const Vector& k) : i(i), j(j), k(k) {}

    Vector operator*(const Vector& p) const { return i * p.x + j * p.y + k * p.z; }
    // N is applied first.
    Matrix operator*(const Matrix& N) const { return {*this * N.i, *this * N.j, *this * N.k}; }
    // The general inverse; a singular matrix gives non-finite entries.
    Matrix operator-() const;
    // Rows become columns: the inverse only of a pure rotation.
    Matrix operator~() const;
};
