/*
 * Checks TMatrix, a 4x4 float matrix stored by columns, against results worked out without it.
 * Expected values are written row by row and turned into the stored layout by FromRows, so
 * grid[c][r] is column c, row r. Product is the plain reference multiplication, and Apply carries
 * a point through a matrix. Points are column vectors and each step multiplies from the right, so
 * the step added last acts on a point first.
 */
#include "engine/TMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/MatrixExpect.h"

using namespace matrixexpect;

namespace {

// Plain row-by-column product of two 4x4 matrices written row by row.
using Rows = std::array<std::array<float, 4>, 4>;
// Works on a separate result that starts at zero, because each cell is summed up over k.
Rows Product(const Rows& a, const Rows& b) {
    Rows p{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k) p[r][c] += a[r][k] * b[k][c];
    return p;
}

// The product depends on the order of these two: the top left cell is 5 for A times B and 11 for B
// times A, so swapped factors cannot pass.
const Rows affineA = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {0, 0, 0, 1}}};
const Rows affineB = {{{2, 0, 1, -1}, {0, 3, 0, 2}, {1, 1, 1, 0}, {0, 0, 0, 1}}};

}  // namespace

TEST(TMatrix, NewIsZeroAndLoadIdentityMakesIdentity) {
    // A new matrix is all zeros and not the identity. Translating, scaling or turning it would
    // leave zeros, which is why the tests that build up a matrix start from Identity().
    TMatrix m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m.grid[i][j], 0.0f);
    EXPECT_EQ(m.LoadIdentity(), 0);
    ExpectGrid(m, FromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}), 0.0f);
}

TEST(TMatrix, GridIsColumnMajorInMemory) {
    TMatrix m = Identity();
    m.Translate(7, 8, 9);
    // Column 3, the translation, starts at index 3 * 4 = 12, the layout OpenGL expects from a
    // float pointer. The size check below rules out padding and extra members.
    const float* flat = &m.grid[0][0];
    EXPECT_EQ(flat[12], 7.0f);
    EXPECT_EQ(flat[13], 8.0f);
    EXPECT_EQ(flat[14], 9.0f);
    EXPECT_EQ(sizeof(TMatrix), 16 * sizeof(float));
}

TEST(TMatrix, CopyAndOverwriteTakeAllSixteenValues) {
    TMatrix a = FromRows(affineA);
    // Changes the bottom row, so that a copy of only the upper three rows would be noticed.
    a.grid[0][3] = 13;
    TMatrix copy = a.Copy();
    ExpectGrid(copy, a, 0.0f);
    TMatrix target = Identity();
    EXPECT_EQ(target.Overwrite(a), 0);
    ExpectGrid(target, a, 0.0f);
}

TEST(TMatrix, MultiplyPostMultipliesAffineMatrices) {
    // Worked by hand, first row: (1*2+3*1, 2*3+3*1, 1*1+3*1, -1+2*2+4) = (5, 9, 4, 7).
    TMatrix a = FromRows(affineA);
    EXPECT_EQ(a.Multiply(FromRows(affineB)), 0);
    ExpectGrid(a, FromRows({{{5, 9, 4, 7}, {17, 25, 12, 15}, {29, 41, 20, 23}, {0, 0, 0, 1}}}));
    ExpectGrid(a, FromRows(Product(affineA, affineB)));
}

TEST(TMatrix, MultiplyByItselfSquares) {
    TMatrix a = FromRows(affineA);
    // The argument is the receiver itself, so no cell may be overwritten while it is still needed
    // for a later sum.
    a.Multiply(a);
    ExpectGrid(a, FromRows(Product(affineA, affineA)));
}

TEST(TMatrix, MultiplyKeepsTheReceiversBottomRow) {
    TMatrix a = Identity();
    a.Translate(1, 0, 0);
    // Gives the receiver the bottom row (0, 5, 0, 2). A full product would put 2 * 4 = 8 into its
    // first cell, where the test expects the old 0.
    a.grid[3][3] = 2;
    a.grid[1][3] = 5;
    TMatrix other = FromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {4, 4, 4, 4}}});
    a.Multiply(other);
    // Rows 0-2 are full four-term sums (row 0 picks up other's bottom row through the translation);
    // row 3 is the receiver's own.
    ExpectGrid(a, FromRows({{{5, 4, 4, 4}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 5, 0, 2}}}), 0.0f);
}

TEST(TMatrix, SetProductIsTheWholeProductAndMayReadItself) {
    TMatrix m;
    EXPECT_EQ(m.SetProduct(FromRows(affineA), FromRows(affineB)), 0);
    ExpectGrid(m, FromRows(Product(affineA, affineB)), 0.0f);
    // Unlike Multiply, row 3 is the product's too.
    const Rows projective = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}}};
    // The bottom row of the first factor picks row 2 of affineA, so row 3 of the result must be
    // (9, 10, 11, 12).
    m.SetProduct(FromRows(projective), FromRows(affineA));
    ExpectGrid(m, FromRows(Product(projective, affineA)), 0.0f);
    // Either factor may be the receiver.
    m = FromRows(affineA);
    m.SetProduct(m, FromRows(affineB));
    ExpectGrid(m, FromRows(Product(affineA, affineB)), 0.0f);
    m = FromRows(affineB);
    m.SetProduct(FromRows(affineA), m);
    ExpectGrid(m, FromRows(Product(affineA, affineB)), 0.0f);
    m = FromRows(affineA);
    m.SetProduct(m, m);
    ExpectGrid(m, FromRows(Product(affineA, affineA)), 0.0f);
}

TEST(TMatrix, TranslateMovesThroughTheCurrentAxes) {
    TMatrix m = Identity();
    m.Scale(2, 3, 4);
    EXPECT_EQ(m.Translate(1, 1, 1), 0);
    // The move passes through the scale already there: (1, 1, 1) becomes (2, 3, 4). The point (1,
    // 0, 0) is scaled to x = 2 and then moved by 2, which gives 4.
    ExpectPoint(Apply(m, {0, 0, 0}), {2, 3, 4});
    ExpectPoint(Apply(m, {1, 0, 0}), {4, 3, 4});
}

TEST(TMatrix, ScaleLeavesTranslationAndBottomRow) {
    TMatrix m = Identity();
    m.Translate(5, 6, 7);
    // A cell of the bottom row in the scaled z column: it would become 0.5 * 3 = 1.5 if Scale
    // reached below row 2.
    m.grid[2][3] = 0.5f;
    EXPECT_EQ(m.Scale(2, -1, 3), 0);
    ExpectGrid(m, FromRows({{{2, 0, 0, 5}, {0, -1, 0, 6}, {0, 0, 3, 7}, {0, 0, 0.5f, 1}}}), 0.0f);
}

struct TurnCase {
    const char* name;
    float pitch, yaw, roll;
    Point in, out;
    // Lets the test framework print the case's name in its messages instead of the raw bytes of
    // the struct.
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class TMatrixRotate : public testing::TestWithParam<TurnCase> {};

TEST_P(TMatrixRotate, MapsPoint) {
    const TurnCase& c = GetParam();
    TMatrix m = Identity();
    // The combined cases fix the order. With pitch and yaw at 90, (0, 1, 0) is pitched to (0, 0,
    // 1) and then yawed to (1, 0, 0); with yaw first it would end at (0, 0, 1).
    EXPECT_EQ(m.Rotate(c.pitch, c.yaw, c.roll), 0);
    ExpectPoint(Apply(m, c.in), c.out);
}

// Right-handed in the stored space; a point is rolled first, then pitched, then yawed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TMatrixRotate,
    testing::Values(TurnCase{"YawZ", 0, 90, 0, {0, 0, 1}, {1, 0, 0}},
                    TurnCase{"YawX", 0, 90, 0, {1, 0, 0}, {0, 0, -1}},
                    TurnCase{"PitchY", 90, 0, 0, {0, 1, 0}, {0, 0, 1}},
                    TurnCase{"RollX", 0, 0, 90, {1, 0, 0}, {0, 1, 0}},
                    TurnCase{"PitchBeforeYaw", 90, 90, 0, {0, 1, 0}, {1, 0, 0}},
                    TurnCase{"RollBeforeYaw", 0, 90, 90, {1, 0, 0}, {0, 1, 0}},
                    TurnCase{"RollBeforePitch", 90, 0, 90, {1, 0, 0}, {0, 0, 1}},
                    TurnCase{"Yaw45", 0, 45, 0, {0, 0, 2}, {std::sqrt(2.0f), 0, std::sqrt(2.0f)}},
                    TurnCase{"NegativePitch", -90, 0, 0, {0, 0, 1}, {0, 1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(TMatrix, LoadLocalIsTranslateThenYawPitchRollThenScale) {
    struct Case {
        float x, y, z, pitch, yaw, roll, sx, sy, sz;
    };
    // Besides plain turns, the rows cover negative angles, angles beyond a full turn, a mirrored
    // axis and a scale of 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1, 1, 1},
        {1, 2, 3, 30, 50, 70, 1, 1, 1},
        {-4, 0.5f, 9, -10, 200, -135, 2, 0.5f, 3},
        {0, 0, 0, 90, 90, 90, 1, 1, 1},
        {7, 7, 7, 180, -90, 45, -1, 1, 0},
        {0, 0, 0, 725, -1080.5f, 3600, 1, 2, 1},
    };
    for (const Case& c : cases) {
        // The reference is built from the single steps. Yaw, pitch and roll are written in this
        // order because the last one multiplied in acts first, while LoadLocal takes the angles as
        // pitch, yaw, roll.
        TMatrix steps = Identity();
        steps.Translate(c.x, c.y, c.z);
        steps.RotateYaw(c.yaw);
        steps.RotatePitch(c.pitch);
        steps.RotateRoll(c.roll);
        steps.Scale(c.sx, c.sy, c.sz);
        TMatrix local;
        EXPECT_EQ(local.LoadLocal(c.x, c.y, c.z, TMatrix::Turn::Of(c.pitch), TMatrix::Turn::Of(c.yaw),
                                  TMatrix::Turn::Of(c.roll), c.sx, c.sy, c.sz),
                  0);
        SCOPED_TRACE(::testing::Message() << "turned " << c.pitch << ", " << c.yaw << ", " << c.roll);
        // Float radians hold a large angle's fraction of a turn as well as a float holds the angle: the
        // tolerance grows with the largest angle as the angle's own precision does.
        const float largest = std::max({std::fabs(c.pitch), std::fabs(c.yaw), std::fabs(c.roll), 360.0f});
        // Angles up to 360 are held to 1e-6, and the row with 3600 to 1e-5.
        ExpectGrid(local, steps, 1e-6f * largest / 360);
        // Whatever the receiver held before, row 3 is the affine one.
        for (int col = 0; col < 3; ++col) EXPECT_EQ(local.grid[col][3], 0.0f);
        EXPECT_EQ(local.grid[3][3], 1.0f);
    }
}

TEST(TMatrix, SingleAxisRotationsMatchTheirMatrices) {
    // cos 30 = 0.8660254, sin 30 = 0.5; right-handed rotations written row by row.
    const float c = 0.8660254f, s = 0.5f;
    TMatrix base = FromRows(affineA);
    struct {
        // A pointer to a member function, so that one loop can run all three rotations.
        int (TMatrix::*turn)(float);
        Rows rotation;
    } cases[] = {
        {&TMatrix::RotatePitch, {{{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}}}},
        {&TMatrix::RotateYaw, {{{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}}}},
        {&TMatrix::RotateRoll, {{{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
    };
    for (const auto& row : cases) {
        // A fresh copy for each row, since the rotation changes the matrix it is called on.
        TMatrix m = base;
        EXPECT_EQ((m.*row.turn)(30), 0);
        ExpectGrid(m, FromRows(Product(affineA, row.rotation)));
    }
}

TEST(TMatrix, InverseOfRotationTranslationIsExact) {
    // Yaw 90 then at (5, 0, 0): x goes to (0, 0, -1) and z to (1, 0, 0); worked by hand.
    TMatrix m = Identity();
    m.Translate(5, 0, 0);
    m.RotateYaw(90);
    // The inverse is the transposed turn with the translation carried back through it: (5, 0, 0)
    // turned back is (0, 0, 5), hence the -5 in the third row.
    TMatrix inverse = m.Inverse();
    ExpectGrid(inverse, FromRows({{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, -5}, {0, 0, 0, 1}}}));

    TMatrix general = Identity();
    general.Translate(1, -2, 3);
    general.Rotate(30, 45, 60);
    TMatrix round = general.Inverse();
    round.Multiply(general);
    ExpectGrid(round, Identity());
    ExpectPoint(Apply(general.Inverse(), Apply(general, {4, 5, 6})), {4, 5, 6});
}

TEST(TMatrix, InverseDoesNotUndoScale) {
    TMatrix m = Identity();
    m.Scale(2, 2, 2);
    TMatrix product = m;
    // Inverse treats the upper 3x3 part as a pure rotation, so a scale of 2 is still 2 in the
    // result and the product holds 2 * 2 = 4 where a true inverse would give 1. Use it only for
    // matrices without scale.
    product.Multiply(m.Inverse());
    EXPECT_FLOAT_EQ(product.grid[0][0], 4.0f);
    EXPECT_FLOAT_EQ(product.grid[3][3], 1.0f);
}
