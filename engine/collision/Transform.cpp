/*
 * Carries lines and boxes through an affine map and inverts the map.
 */
#include "engine/collision/Transform.h"

Line Transform::operator*(const Line& L) const {
    const Vector o = *this * L.o;
    return Line(o, *this * (L.o + L.d) - o);
}

Box Transform::operator*(const Box& B) const {
    const Vector first = *this * B.corner(0);
    Box result(first, first);
    for (int n = 1; n < 8; ++n) result.extend(*this * B.corner(n));
    return result;
}

Transform Transform::operator-() const {
    const Matrix inverse = -m;
    // Solving q = m * p + v for p gives inverse * q + inverse * -v, so the translation must be
    // inverted too.
    return {inverse, inverse * -v};
}

Transform Transform::operator~() const {
    const Matrix inverse = ~m;
    return {inverse, inverse * -v};
}
