#include "engine/TMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/MatrixExpect.h"

using namespace matrixexpect;

namespace {

// Plain row-by-column product of two 4x4 matrices written row by row.
using Rows = std::array<std::array<float, 4>, 4>;
Rows Product(const Rows& a, const Rows& b) {
    Rows p{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k) p[r][c] += a[r][k] * b[k][c];
    return p;
}

const Rows affineA = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {0, 0, 0, 1}}};
const Rows affineB = {{{2, 0, 1, -1}, {0, 3, 0, 2}, {1, 1, 1, 0}, {0, 0, 0, 1}}};

}  // namespace

TEST(TMatrix, NewIsZeroAndLoadIdentityMakesIdentity) {
    TMatrix m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m.grid[i][j], 0.0f);
    EXPECT_EQ(m.LoadIdentity(), 0);
    ExpectGrid(m, FromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}), 0.0f);
}

TEST(TMatrix, GridIsColumnMajorInMemory) {
    TMatrix m = Identity();
    m.Translate(7, 8, 9);
    const float* flat = &m.grid[0][0];
    EXPECT_EQ(flat[12], 7.0f);
    EXPECT_EQ(flat[13], 8.0f);
    EXPECT_EQ(flat[14], 9.0f);
    EXPECT_EQ(sizeof(TMatrix), 16 * sizeof(float));
}

TEST(TMatrix, CopyAndOverwriteTakeAllSixteenValues) {
    TMatrix a = FromRows(affineA);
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
    a.Multiply(a);
    ExpectGrid(a, FromRows(Product(affineA, affineA)));
}

TEST(TMatrix, MultiplyKeepsTheReceiversBottomRow) {
    TMatrix a = Identity();
    a.Translate(1, 0, 0);
    a.grid[3][3] = 2;
    a.grid[1][3] = 5;
    TMatrix other = FromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {4, 4, 4, 4}}});
    a.Multiply(other);
    // Rows 0-2 are full four-term sums (row 0 picks up other's bottom row through the translation);
    // row 3 is the receiver's own.
    ExpectGrid(a, FromRows({{{5, 4, 4, 4}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 5, 0, 2}}}), 0.0f);
}

TEST(TMatrix, TranslateMovesThroughTheCurrentAxes) {
    TMatrix m = Identity();
    m.Scale(2, 3, 4);
    EXPECT_EQ(m.Translate(1, 1, 1), 0);
    ExpectPoint(Apply(m, {0, 0, 0}), {2, 3, 4});
    ExpectPoint(Apply(m, {1, 0, 0}), {4, 3, 4});
}

TEST(TMatrix, ScaleLeavesTranslationAndBottomRow) {
    TMatrix m = Identity();
    m.Translate(5, 6, 7);
    m.grid[2][3] = 0.5f;
    EXPECT_EQ(m.Scale(2, -1, 3), 0);
    ExpectGrid(m, FromRows({{{2, 0, 0, 5}, {0, -1, 0, 6}, {0, 0, 3, 7}, {0, 0, 0.5f, 1}}}), 0.0f);
}

struct TurnCase {
    const char* name;
    float pitch, yaw, roll;
    Point in, out;
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class TMatrixRotate : public testing::TestWithParam<TurnCase> {};

TEST_P(TMatrixRotate, MapsPoint) {
    const TurnCase& c = GetParam();
    TMatrix m = Identity();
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

TEST(TMatrix, RotateIsYawThenPitchThenRollSteps) {
    TMatrix combined = Identity();
    combined.Translate(1, 2, 3);
    TMatrix steps = combined;
    combined.Rotate(30, 50, 70);
    steps.RotateYaw(50);
    steps.RotatePitch(30);
    steps.RotateRoll(70);
    ExpectGrid(combined, steps, 1e-6f);
}

TEST(TMatrix, SingleAxisRotationsMatchTheirMatrices) {
    // cos 30 = 0.8660254, sin 30 = 0.5; right-handed rotations written row by row.
    const float c = 0.8660254f, s = 0.5f;
    TMatrix base = FromRows(affineA);
    struct {
        int (TMatrix::*turn)(float);
        Rows rotation;
    } cases[] = {
        {&TMatrix::RotatePitch, {{{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}}}},
        {&TMatrix::RotateYaw, {{{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}}}},
        {&TMatrix::RotateRoll, {{{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
    };
    for (const auto& row : cases) {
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
    product.Multiply(m.Inverse());
    EXPECT_FLOAT_EQ(product.grid[0][0], 4.0f);
    EXPECT_FLOAT_EQ(product.grid[3][3], 1.0f);
}
