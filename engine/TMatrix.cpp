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
    // Read everything before storing anything, so that a matrix may be multiplied by itself.
    float product[4][3];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            product[c][r] = grid[0][r] * other.grid[c][0] + grid[1][r] * other.grid[c][1] +
                            grid[2][r] * other.grid[c][2] + grid[3][r] * other.grid[c][3];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) grid[c][r] = product[c][r];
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
    const Turn p{degrees::Cos(pitch), degrees::Sin(pitch)};
    const Turn y{degrees::Cos(yaw), degrees::Sin(yaw)};
    const Turn r{degrees::Cos(roll), degrees::Sin(roll)};
    // A factor of 1 leaves every float as it is.
    return RotateScale(p, y, r, 1, 1, 1);
}

int TMatrix::RotateScale(const Turn& pitch, const Turn& yaw, const Turn& roll, float x, float y, float z) {
    // The turns of RotateYaw, RotatePitch and RotateRoll and the products of Scale, row by row (each mixes
    // columns, never rows), rounded to float where those store: the same bits with no trips through grid.
    const double yawSin = -yaw.sin;
    for (int r = 0; r < 3; ++r) {
        const double c0 = grid[0][r], c1 = grid[1][r], c2 = grid[2][r];
        const double yawed0 = static_cast<float>(yaw.cos * c0 + yawSin * c2);
        const double yawed2 = static_cast<float>(yaw.cos * c2 - yawSin * c0);
        const double pitched1 = static_cast<float>(pitch.cos * c1 + pitch.sin * yawed2);
        const float pitched2 = static_cast<float>(pitch.cos * yawed2 - pitch.sin * c1);
        const float rolled0 = static_cast<float>(roll.cos * yawed0 + roll.sin * pitched1);
        const float rolled1 = static_cast<float>(roll.cos * pitched1 - roll.sin * yawed0);
        grid[0][r] = rolled0 * x;
        grid[1][r] = rolled1 * y;
        grid[2][r] = pitched2 * z;
    }
    return 0;
}

int TMatrix::RotatePitch(float angle) {
    TurnColumns(1, 2, degrees::Cos(angle), degrees::Sin(angle));
    return 0;
}

int TMatrix::RotateYaw(float angle) {
    TurnColumns(0, 2, degrees::Cos(angle), -degrees::Sin(angle));
    return 0;
}

int TMatrix::RotateRoll(float angle) {
    TurnColumns(0, 1, degrees::Cos(angle), degrees::Sin(angle));
    return 0;
}
