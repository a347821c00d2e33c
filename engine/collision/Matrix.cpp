#include "engine/collision/Matrix.h"

Matrix Matrix::operator-() const {
    const float det =
        (j.y * k.z - j.z * k.y) * i.x - (j.x * k.z - j.z * k.x) * i.y + (j.x * k.y - j.y * k.x) * i.z;
    const float r = 1.0f / det;
    // The inverse's rows are j x k, k x i and i x j, each over the determinant.
    const Vector row0 = j.cross(k) * r;
    const Vector row1 = k.cross(i) * r;
    const Vector row2 = i.cross(j) * r;
    return ~Matrix(row0, row1, row2);
}

Matrix Matrix::operator~() const { return {{i.x, j.x, k.x}, {i.y, j.y, k.y}, {i.z, j.z, k.z}}; }
