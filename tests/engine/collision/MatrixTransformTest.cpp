#include <gtest/gtest.h>

#include <cmath>

#include "engine/collision/Matrix.h"
#include "engine/collision/Transform.h"
#include "tests/engine/collision/GeomExpect.h"

using geomexpect::ExpectBox;
using geomexpect::ExpectVector;

namespace {

void ExpectMatrix(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
    ExpectVector(actual.i, expected.i, tolerance);
    ExpectVector(actual.j, expected.j, tolerance);
    ExpectVector(actual.k, expected.k, tolerance);
}

const float r = std::sqrt(0.5f);
// 45 degrees about y: x goes to (r, 0, -r), z to (r, 0, r).
const Matrix turn45({r, 0, -r}, {0, 1, 0}, {r, 0, r});
// A quarter turn about z: x goes to y, y to -x.
const Matrix quarterZ({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
const Matrix scale123({1, 0, 0}, {0, 2, 0}, {0, 0, 3});

}  // namespace

TEST(CollisionMatrix, DefaultIsIdentityAndColumnsAreAxisImages) {
    ExpectMatrix(Matrix(), Matrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0);
    const Matrix m({1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    ExpectVector(m * Vector(1, 0, 0), {1, 2, 3}, 0);
    // 1*(1,2,3) + 2*(4,5,6) - 1*(7,8,10)
    ExpectVector(m * Vector(1, 2, -1), {2, 4, 5}, 0);
}

TEST(CollisionMatrix, ProductAppliesTheRightHandSideFirst) {
    // Scale, then turn: x goes to y, 2y to -2x.
    ExpectMatrix(quarterZ * scale123, Matrix({0, 1, 0}, {-2, 0, 0}, {0, 0, 3}));
    // Turn, then scale: x goes to 2y, y to -x.
    ExpectMatrix(scale123 * quarterZ, Matrix({0, 2, 0}, {-1, 0, 0}, {0, 0, 3}));
}

TEST(CollisionMatrix, GeneralInverse) {
    // Worked by hand: det = 1*(5*10 - 6*8) - 4*(2*10 - 3*8) + 7*(2*6 - 3*5) = 2 + 16 - 21 = -3.
    const Matrix m({1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    const Matrix inverse = -m;
    ExpectMatrix(inverse, Matrix({-2.0f / 3, -4.0f / 3, 1}, {-2.0f / 3, 11.0f / 3, -2}, {1, -2, 1}));
    ExpectMatrix(inverse * m, Matrix());
    ExpectMatrix(-scale123, Matrix({1, 0, 0}, {0, 0.5f, 0}, {0, 0, 1.0f / 3}));
}

TEST(CollisionMatrix, SingularInverseIsNotFinite) {
    const Matrix flat({1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    EXPECT_FALSE(std::isfinite((-flat).i.x));
}

TEST(CollisionMatrix, TransposeSwapsRowsAndColumns) {
    const Matrix m({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    ExpectMatrix(~m, Matrix({1, 4, 7}, {2, 5, 8}, {3, 6, 9}), 0);
    ExpectMatrix(~turn45 * turn45, Matrix());
}

TEST(CollisionTransform, VectorsAndLines) {
    const Transform t(quarterZ, {10, 0, 0});
    ExpectVector(Transform() * Vector(1, 2, 3), {1, 2, 3}, 0);
    ExpectVector(t * Vector(1, 2, 3), {8, 1, 3});
    const Line moved = Transform(scale123, {1, 1, 1}) * Line({1, 1, 1}, {1, 0, 1});
    ExpectVector(moved.o, {2, 3, 4});
    ExpectVector(moved.d, {1, 0, 3});
    // A point keeps its parameter along the line.
    const Line L({1, 2, 3}, {-1, 4, 2});
    ExpectVector((t * L) * 0.25f, t * (L * 0.25f));
}

TEST(CollisionTransform, BoxIsTheBoundOfTheTurnedCorners) {
    const Box cube({-1, -1, -1}, {1, 1, 1});
    const float root2 = std::sqrt(2.0f);
    ExpectBox(Transform(turn45, {}) * cube, {-root2, -1, -root2}, {root2, 1, root2});
    ExpectBox(Transform(scale123, {5, 0, 0}) * Box({0, 0, 0}, {1, 1, 1}), {5, 0, 0}, {6, 2, 3});
    // A quarter turn of a long box swaps its extents.
    ExpectBox(Transform(quarterZ, {}) * Box({0, 0, 0}, {4, 1, 1}), {-1, 0, 0}, {0, 4, 1});
}

TEST(CollisionTransform, ProductAppliesTheRightHandSideFirst) {
    const Transform turn(quarterZ, {10, 0, 0});
    const Transform shift(scale123, {0, 1, 0});
    const Transform both = turn * shift;
    const Vector p(1, 2, 3);
    // shift: (1, 5, 9); turn: (-5, 1, 9) + (10, 0, 0).
    ExpectVector(both * p, {5, 1, 9});
    ExpectVector(both * p, turn * (shift * p));
}

TEST(CollisionTransform, InversesUndoTheTransform) {
    const Transform rigid(turn45 * quarterZ, {1, -2, 3});
    const Transform scaled(scale123 * turn45, {4, 5, 6});
    const Vector p(0.5f, -1, 2);
    ExpectVector(-rigid * (rigid * p), p);
    ExpectVector(~rigid * (rigid * p), p);
    ExpectVector(-scaled * (scaled * p), p);
    // The transpose form does not undo a scale.
    const Vector back = ~scaled * (scaled * p);
    EXPECT_GT(std::fabs(back.y - p.y), 0.5f);
    // Hand case: a move by (1, 2, 3) is undone by a move by (-1, -2, -3).
    const Transform move(Matrix(), {1, 2, 3});
    ExpectVector((-move).v, {-1, -2, -3}, 0);
    ExpectVector((~move).v, {-1, -2, -3}, 0);
}
