/*
 * Checks TVector's arithmetic, length handling, ordering and angles against values worked out by
 * hand. The arithmetic methods return their result and leave the operands alone, while Normalize
 * and SetLength change the vector in place, so the tests using those depend on the order of their
 * calls. The static yaw and pitch functions take bare components and answer in degrees.
 */
#include "engine/TVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A tolerance of 0 demands exact equality.
void ExpectVector(const TVector& v, float x, float y, float z, float tolerance = 1e-6f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

}  // namespace

TEST(TVector, ArithmeticIsComponentWise) {
    const TVector a = TVector::Create(1, 2, 3);
    const TVector b = TVector::Create(4, -5, 6);
    ExpectVector(TVector(), 0, 0, 0, 0);
    ExpectVector(a.Copy(), 1, 2, 3, 0);
    ExpectVector(a.Add(b), 5, -3, 9, 0);
    ExpectVector(a.Subtract(b), -3, 7, -3, 0);
    ExpectVector(a.Multiply(2), 2, 4, 6, 0);
    ExpectVector(a.Divide(4), 0.25f, 0.5f, 0.75f, 0);
    EXPECT_EQ(a.Dot(b), 4 - 10 + 18);
    // (2*6 - 3*-5, 3*4 - 1*6, 1*-5 - 2*4)
    ExpectVector(a.Cross(b), 27, 6, -13, 0);
    EXPECT_EQ(a.SquaredLength(), 14.0f);
    EXPECT_FLOAT_EQ(a.Length(), std::sqrt(14.0f));
}

TEST(TVector, NormalizeAndSetLength) {
    TVector v = TVector::Create(3, 0, -4);
    EXPECT_EQ(v.Normalize(), 0);
    // The length of (3, 0, -4) is 5, which gives 3 / 5 and -4 / 5.
    ExpectVector(v, 0.6f, 0, -0.8f);
    EXPECT_EQ(v.SetLength(10), 0.0f);
    ExpectVector(v, 6, 0, -8, 1e-5f);
}

TEST(TVector, NormalizingZeroStaysFiniteZero) {
    TVector v;
    // A zero vector has no direction, and dividing by its length would give NaN.
    v.Normalize();
    ExpectVector(v, 0, 0, 0, 0);
    v.SetLength(5);
    ExpectVector(v, 0, 0, 0, 0);
}

TEST(TVector, CompareDecidesOnTheFirstDifferingAxis) {
    // Later axes count just on a tie: (2, 0, 0) is above (1, 9, 9) because x decides.
    struct {
        TVector a, b;
        int expected;
    } cases[] = {
        {TVector::Create(1, 2, 3), TVector::Create(1, 2, 3), 0},
        {TVector::Create(2, 0, 0), TVector::Create(1, 9, 9), 1},
        {TVector::Create(1, 0, 9), TVector::Create(1, 1, 0), -1},
        {TVector::Create(1, 1, 5), TVector::Create(1, 1, 4), 1},
        {TVector::Create(1, 1, -5), TVector::Create(1, 1, 4), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a.Compare(c.b), c.expected);
}

struct AngleCase {
    float x, y, z;
    float expected;
};

// Yaw is 0 along +z and falls towards +x; y has no influence, as (1, 7, 1) shows.
TEST(TVector, VectorYawInAllQuadrants) {
    const AngleCase cases[] = {
        {0, 0, 1, 0},     {1, 0, 0, -90}, {-1, 0, 0, 90},
        {1, 0, 1, -45},   {-1, 0, 1, 45}, {1, 0, -1, -135},
        {-1, 0, -1, 135}, {1, 7, 1, -45}, {0.5f, 0, std::sqrt(3.0f) / 2, -30},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TVector::VectorYaw(c.x, c.y, c.z), c.expected, 1e-4f) << c.x << " " << c.y << " " << c.z;
}

// Pitch is negative for upward directions and measures y against the horizontal length, so the
// signs of x and z do not matter. For (3, 4, 0) it is 36.87 - 90 = -53.13.
TEST(TVector, VectorPitchInAllQuadrants) {
    const AngleCase cases[] = {
        {0, 0, 1, 0},    {0, 1, 0, -90},  {0, -1, 0, 90},
        {1, 1, 0, -45},  {1, -1, 0, 45},  {0, 1, -1, -45},
        {-1, -1, 0, 45}, {0, -1, -1, 45}, {3, 4, 0, std::atan2(3.0f, 4.0f) * 180 / 3.14159265f - 90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TVector::VectorPitch(c.x, c.y, c.z), c.expected, 1e-4f)
            << c.x << " " << c.y << " " << c.z;
}

TEST(TVector, VectorPitchSnapsTinyAnglesToZero) {
    // atan2(1, 1e-6) - 90 is about -5.7e-5 degrees: inside the snap band.
    EXPECT_EQ(TVector::VectorPitch(0, 1e-6f, 1), 0.0f);
    EXPECT_EQ(TVector::VectorPitch(0, -1e-6f, 1), 0.0f);
    // 1e-5 gives about -5.7e-4 degrees: outside it.
    EXPECT_NEAR(TVector::VectorPitch(0, 1e-5f, 1), -5.7296e-4f, 1e-7f);
}
