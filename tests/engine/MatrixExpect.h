#pragma once

#include <gtest/gtest.h>

#include <array>

#include "engine/TMatrix.h"

// Test helpers for TMatrix: points through a matrix, and element-wise comparison.
namespace matrixexpect {

using Point = std::array<float, 3>;

// The point transformed by the stored columns, written out from the column-major rule.
inline Point Apply(const TMatrix& m, const Point& p) {
    Point out{};
    for (int j = 0; j < 3; ++j)
        out[j] = m.grid[0][j] * p[0] + m.grid[1][j] * p[1] + m.grid[2][j] * p[2] + m.grid[3][j];
    return out;
}

inline void ExpectPoint(const Point& actual, const Point& expected, float tolerance = 1e-5f) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(actual[j], expected[j], tolerance) << "component " << j;
}

inline void ExpectGrid(const TMatrix& actual, const TMatrix& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(actual.grid[i][j], expected.grid[i][j], tolerance)
                << "grid[" << i << "][" << j << "]";
}

// A matrix from its 16 values given row by row, as they are written on paper.
inline TMatrix FromRows(const std::array<std::array<float, 4>, 4>& rows) {
    TMatrix m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m.grid[c][r] = rows[r][c];
    return m;
}

inline TMatrix Identity() {
    TMatrix m;
    m.LoadIdentity();
    return m;
}

}  // namespace matrixexpect
