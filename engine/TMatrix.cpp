/*
 * Builds and changes transforms by working directly on the matrix columns. Moves, scales and turns
 * touch only rows 0 to 2, and the three turns share TurnColumns, which mixes the two columns of
 * the plane being turned. A new matrix is all zeros and stays so under these operations, so
 * LoadIdentity or another load must come first.
 */
#include "engine/TMatrix.h"

#include "engine/Degrees.h"

TMatrix::TMatrix() : grid{} {}

int TMatrix::LoadIdentity() {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) grid[i][j] = i == j ? 1.0f : 0.0f;
    return 0;
}

TMatrix TMatrix::Copy() const { return *this; }

int TMatrix::Overwrite(const TMatrix& other) {
    *this = other;
    return 0;
}

// With a 90-degree roll and a translation of (5, 0, 0), the new translation is (0, 5, 0).
TMatrix TMatrix::Inverse() const {
    TMatrix result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) result.grid[i][j] = grid[j][i];
    for (int r = 0; r < 3; ++r)
        result.grid[3][r] = -(grid[r][0] * grid[3][0] + grid[r][1] * grid[3][1] + grid[r][2] * grid[3][2]);
    result.grid[3][3] = 1.0f;
    return result;
}

int TMatrix::Multiply(const TMatrix& other) {
    float row3[4];
    // SetProduct writes row 3 as well, so it is saved first and put back after.
    for (int c = 0; c < 4; ++c) row3[c] = grid[c][3];
    SetProduct(*this, other);
    for (int c = 0; c < 4; ++c) grid[c][3] = row3[c];
    return 0;
}

int TMatrix::Translate(float x, float y, float z) {
    for (int r = 0; r < 3; ++r) grid[3][r] = grid[0][r] * x + grid[1][r] * y + grid[2][r] * z + grid[3][r];
    return 0;
}

int TMatrix::Scale(float x, float y, float z) {
    const float factor[3] = {x, y, z};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) grid[c][r] *= factor[c];
    return 0;
}

void TMatrix::TurnColumns(int a, int b, double c, double s) {
    for (int r = 0; r < 3; ++r) {
        const double colA = grid[a][r];
        const double colB = grid[b][r];
        grid[a][r] = static_cast<float>(c * colA + s * colB);
        grid[b][r] = static_cast<float>(c * colB - s * colA);
    }
}

int TMatrix::Rotate(float pitch, float yaw, float roll) {
    RotateYaw(yaw);
    RotatePitch(pitch);
    RotateRoll(roll);
    return 0;
}

int TMatrix::RotatePitch(float angle) {
    TurnColumns(1, 2, degrees::Cos(angle), degrees::Sin(angle));
    return 0;
}

int TMatrix::RotateYaw(float angle) {
    // A right-handed turn about y carries z towards x, against the column order 0, 2, hence the
    // negated sine.
    TurnColumns(0, 2, degrees::Cos(angle), -degrees::Sin(angle));
    return 0;
}

int TMatrix::RotateRoll(float angle) {
    TurnColumns(0, 1, degrees::Cos(angle), degrees::Sin(angle));
    return 0;
}
