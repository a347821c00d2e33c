#include "engine/TQuaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/MatrixExpect.h"

using namespace matrixexpect;

namespace {

const float half = std::sqrt(0.5f);  // cos 45 = sin 45

struct MatCase {
    const char* name;
    float w, x, y, z;
    std::array<std::array<float, 4>, 4> rows;  // expected, written row by row
    friend void PrintTo(const MatCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace

class QuatToMat : public testing::TestWithParam<MatCase> {};

TEST_P(QuatToMat, WritesTheRotation) {
    const MatCase& c = GetParam();
    TMatrix m;
    EXPECT_EQ(TQuaternion::QuatToMat(c.w, c.x, c.y, c.z, m), 0);
    ExpectGrid(m, FromRows(c.rows));
}

// Each worked from the table: grid[column][row], so row r of column c is the table's grid[c, r].
INSTANTIATE_TEST_SUITE_P(
    Cases, QuatToMat,
    testing::Values(
        MatCase{"Identity", 1, 0, 0, 0, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
        // Not normalised first: w alone only appears in products with x, y or z.
        MatCase{"UnnormalisedScalar", 2, 0, 0, 0, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
        MatCase{
            "QuarterAboutY", half, 0, half, 0, {{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}}},
        MatCase{
            "QuarterAboutX", half, half, 0, 0, {{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 0, 0, 1}}}},
        MatCase{
            "QuarterAboutZ", half, 0, 0, half, {{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
        MatCase{"HalfAboutZ", 0, 0, 0, 1, {{{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
        MatCase{"HalfAboutX", 0, 1, 0, 0, {{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}}}),
    [](const auto& info) { return info.param.name; });

TEST(QuatToMatCleanUp, KeepsTranslationButZeroesTinyEntries) {
    TMatrix m;
    m.grid[3][0] = 5;
    m.grid[3][1] = 0.00005f;
    m.grid[3][2] = -0.0001f;  // not strictly inside the band: kept
    m.grid[0][3] = 0.00009f;
    m.grid[1][3] = 0.25f;
    TQuaternion::QuatToMat(1, 0, 0, 0, m);
    EXPECT_EQ(m.grid[3][0], 5.0f);
    EXPECT_EQ(m.grid[3][1], 0.0f);
    EXPECT_EQ(m.grid[3][2], -0.0001f);
    EXPECT_EQ(m.grid[0][3], 0.0f);
    EXPECT_EQ(m.grid[1][3], 0.25f);
    EXPECT_EQ(m.grid[3][3], 1.0f);
}

TEST(QuatToMatCleanUp, ZeroesRoundingNoiseOfTheRotation) {
    // x = 0.00002 gives 2*w*x = 0.00004 off the diagonal: snapped to exactly 0.
    TMatrix m;
    TQuaternion::QuatToMat(1, 0.00002f, 0, 0, m);
    EXPECT_EQ(m.grid[1][2], 0.0f);
    EXPECT_EQ(m.grid[2][1], 0.0f);
    // x = 0.0001 gives 0.0002: kept.
    TQuaternion::QuatToMat(1, 0.0001f, 0, 0, m);
    EXPECT_NEAR(m.grid[2][1], 0.0002f, 1e-9f);
    EXPECT_NEAR(m.grid[1][2], -0.0002f, 1e-9f);
}

struct EulerCase {
    const char* name;
    float w, x, y, z;
    float pitch, yaw, roll;
    friend void PrintTo(const EulerCase& c, std::ostream* os) { *os << c.name; }
};

class QuatToEuler : public testing::TestWithParam<EulerCase> {};

TEST_P(QuatToEuler, GivesTheAngles) {
    const EulerCase& c = GetParam();
    float pitch = -1, yaw = -1, roll = -1;
    EXPECT_EQ(TQuaternion::QuatToEuler(c.w, c.x, c.y, c.z, pitch, yaw, roll), 0);
    EXPECT_NEAR(pitch, c.pitch, 1e-4f);
    EXPECT_NEAR(yaw, c.yaw, 1e-4f);
    EXPECT_NEAR(roll, c.roll, 1e-4f);
}

// Worked from the matrices of the QuatToMat cases above.
INSTANTIATE_TEST_SUITE_P(Cases, QuatToEuler,
                         testing::Values(EulerCase{"Identity", 1, 0, 0, 0, 0, 0, 0},
                                         EulerCase{"QuarterAboutY", half, 0, half, 0, 0, -90, 0},
                                         EulerCase{"QuarterAboutX", half, half, 0, 0, 90, 0, 0},
                                         EulerCase{"QuarterAboutZ", half, 0, 0, half, 0, 0, -90}),
                         [](const auto& info) { return info.param.name; });

TEST(QuatToEulerRoundTrip, AnglesRebuildTheQuaternionsMatrix) {
    // The matrix of q is Rotate(-pitch, yaw, roll) of the angles QuatToEuler finds (pitch is read off
    // the z axis's image, which Rx turns the other way).
    const float quats[][4] = {{0.9f, 0.1f, 0.3f, 0.2f},
                              {0.5f, -0.5f, 0.5f, 0.5f},
                              {0.2f, 0.4f, -0.8f, 0.1f},
                              {0.7f, 0.0f, 0.1f, -0.7f}};
    for (const auto& raw : quats) {
        const float length = std::sqrt(raw[0] * raw[0] + raw[1] * raw[1] + raw[2] * raw[2] + raw[3] * raw[3]);
        const float w = raw[0] / length, x = raw[1] / length, y = raw[2] / length, z = raw[3] / length;
        float pitch, yaw, roll;
        TQuaternion::QuatToEuler(w, x, y, z, pitch, yaw, roll);
        TMatrix fromQuat;
        TQuaternion::QuatToMat(w, x, y, z, fromQuat);
        TMatrix fromAngles = Identity();
        fromAngles.Rotate(-pitch, yaw, roll);
        ExpectGrid(fromAngles, fromQuat, 1e-4f);
    }
}

namespace {

struct Quat4 {
    float x, y, z, w;
};

int RunSlerp(const Quat4& a, const Quat4& b, float t, Quat4& c) {
    return TQuaternion::Slerp(a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, t);
}

void ExpectQuat(const Quat4& actual, const Quat4& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
    EXPECT_NEAR(actual.w, expected.w, 1e-6f);
}

const Quat4 identity{0, 0, 0, 1};
const Quat4 quarterZ{0, 0, half, half};
const Quat4 quarterZNegated{0, 0, -half, -half};
const Quat4 eighthZ{0, 0, 0.38268343f, 0.92387953f};  // sin 22.5, cos 22.5

struct SlerpCase {
    const char* name;
    Quat4 a, b;
    float t;
    Quat4 expected;
    int result;
    friend void PrintTo(const SlerpCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace

class Slerp : public testing::TestWithParam<SlerpCase> {};

TEST_P(Slerp, Blends) {
    const SlerpCase& c = GetParam();
    Quat4 out{9, 9, 9, 9};
    EXPECT_EQ(RunSlerp(c.a, c.b, c.t, out), c.result);
    ExpectQuat(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Slerp,
    testing::Values(
        SlerpCase{"ShortArcStart", identity, quarterZ, 0, identity, 0},
        SlerpCase{"ShortArcMiddle", identity, quarterZ, 0.5f, eighthZ, 0},
        SlerpCase{"ShortArcEnd", identity, quarterZ, 1, quarterZ, 0},
        // b is on the far side: it is negated, so the blend still takes the short way.
        SlerpCase{"FarSideStart", identity, quarterZNegated, 0, identity, 0},
        SlerpCase{"FarSideMiddle", identity, quarterZNegated, 0.5f, eighthZ, 0},
        SlerpCase{"FarSideEnd", identity, quarterZNegated, 1, quarterZ, 0},
        // At right angles (cos exactly 0) b is negated as well: half way lies at (-h, 0, 0, h).
        SlerpCase{"RightAngleMiddle", identity, {1, 0, 0, 0}, 0.5f, {-half, 0, 0, half}, 0},
        SlerpCase{"RightAngleEnd", identity, {1, 0, 0, 0}, 1, {-1, 0, 0, 0}, 0},
        // Nearly equal (1 - cos < 0.0001): a linear blend, not renormalised.
        SlerpCase{
            "LinearShortcut", identity, {0, 0, 0.005f, 0.9999875f}, 0.5f, {0, 0, 0.0025f, 0.99999375f}, 0},
        // The opposite quaternion is negated into the same one and blended linearly.
        SlerpCase{
            "OppositeGivesFirst", {0.6f, 0, 0, 0.8f}, {-0.6f, 0, 0, -0.8f}, 0.3f, {0.6f, 0, 0, 0.8f}, 0},
        SlerpCase{"WithinToleranceCopiesA",
                  {0.1f, 0.2f, 0.3f, 0.9f},
                  {0.1005f, 0.2f, 0.3f, 0.9f},
                  0.7f,
                  {0.1f, 0.2f, 0.3f, 0.9f},
                  1},
        SlerpCase{"Itself", quarterZ, quarterZ, 0.5f, quarterZ, 1}),
    [](const auto& info) { return info.param.name; });
