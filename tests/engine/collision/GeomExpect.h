/*
 * Checks vectors and boxes one coordinate at a time, so a failure shows which one is off.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/collision/Box.h"
#include "engine/collision/Vector.h"

// Comparisons for the collision kernel's value types.
namespace geomexpect {

// A tolerance of 0 demands equal values, and a NaN fails at any tolerance.
inline void ExpectVector(const Vector& actual, const Vector& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectBox(const Box& actual, const Vector& a, const Vector& b, float tolerance = 1e-5f) {
    ExpectVector(actual.a, a, tolerance);
    ExpectVector(actual.b, b, tolerance);
}

}  // namespace geomexpect
