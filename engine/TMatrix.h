#pragma once

#include <cmath>
#include <cstring>
#include <numbers>

// A 4x4 float transform laid out exactly as OpenGL expects it: grid[i][j] is column i, row j, so the
// 16 floats, column after column, are handed to OpenGL as they lie. The translation is grid[3][0..2].
// Every changing operation post-multiplies (this = this * X, so X applies to a point first), takes
// degrees and returns 0.
class TMatrix {
  public:
    // An angle's cosine and sine in float, worked out once to turn by it many times.
    struct Turn {
        float cos = 1, sin = 0;
        // In float, as the angle is: the error grows with the angle as the angle's own float precision
        // does (at 3,600 degrees about 1e-6 of a unit), far below anything drawn.
        static Turn Of(float degrees) {
            const float radians = degrees * static_cast<float>(std::numbers::pi / 180);
            return {std::cos(radians), std::sin(radians)};
        }
    };

    float grid[4][4];

    // NOTE: a new matrix is all zeros, not the identity.
    TMatrix();

    int LoadIdentity();
    // A new matrix with the same 16 values.
    TMatrix Copy() const;
    // This takes the other's 16 values.
    int Overwrite(const TMatrix& other);
    // Inverse of a rotation-plus-translation: the transposed 3x3 part with the translation carried
    // back through it. A matrix with scale or shear does not get its true inverse.
    TMatrix Inverse() const;
    // this = this * other over rows 0-2 of every column; row 3 keeps its values. `other` may be this.
    int Multiply(const TMatrix& other);
    // this = a * b over every row; either may be this.
    int SetProduct(const TMatrix& a, const TMatrix& b);
    int Translate(float x, float y, float z);
    int Scale(float x, float y, float z);
    // this = this * Ry(yaw) * Rx(pitch) * Rz(roll): a point is rolled, then pitched, then yawed.
    int Rotate(float pitch, float yaw, float roll);
    // this = T(x, y, z) * Ry(yaw) * Rx(pitch) * Rz(roll) * S(sx, sy, sz), written in one step from the
    // turns' cosines and sines: an entity's local transform.
    int LoadLocal(float x, float y, float z, const Turn& pitch, const Turn& yaw, const Turn& roll, float sx,
                  float sy, float sz);
    int RotatePitch(float angle);  // this * Rx(angle), right-handed about x
    int RotateYaw(float angle);    // this * Ry(angle), right-handed about y
    int RotateRoll(float angle);   // this * Rz(angle), right-handed about z

  private:
    // One column of four floats, worked as one: the compiler keeps it in a vector register.
    using Column = float __attribute__((vector_size(16)));
    static Column ColumnOf(const float (&values)[4]);

    // Rows 0-2 of columns a and b become c*a + s*b and c*b - s*a.
    void TurnColumns(int a, int b, double c, double s);
};

// Inline: an entity rebuild is little more than these two, and it runs for every entity a change moves.

inline int TMatrix::LoadLocal(float x, float y, float z, const Turn& pitch, const Turn& yaw, const Turn& roll,
                              float sx, float sy, float sz) {
    // Ry * Rx * Rz multiplied out: column 0 is where x points, column 1 y, column 2 z.
    const float pc = pitch.cos, ps = pitch.sin, yc = yaw.cos, ys = yaw.sin, rc = roll.cos, rs = roll.sin;
    const float psys = ps * ys, psyc = ps * yc;
    grid[0][0] = (rc * yc + rs * psys) * sx;
    grid[0][1] = (rs * pc) * sx;
    grid[0][2] = (rs * psyc - rc * ys) * sx;
    grid[0][3] = 0;
    grid[1][0] = (rc * psys - rs * yc) * sy;
    grid[1][1] = (rc * pc) * sy;
    grid[1][2] = (rc * psyc + rs * ys) * sy;
    grid[1][3] = 0;
    grid[2][0] = (pc * ys) * sz;
    grid[2][1] = -ps * sz;
    grid[2][2] = (pc * yc) * sz;
    grid[2][3] = 0;
    // Adding zero turns a -0 into +0, as translating the identity does: a root at -0 reads as at +0.
    grid[3][0] = x + 0.0f;
    grid[3][1] = y + 0.0f;
    grid[3][2] = z + 0.0f;
    grid[3][3] = 1;
    return 0;
}

inline TMatrix::Column TMatrix::ColumnOf(const float (&values)[4]) {
    Column c;
    std::memcpy(&c, values, sizeof c);
    return c;
}

inline int TMatrix::SetProduct(const TMatrix& a, const TMatrix& b) {
    // Everything is read before anything is stored, so that either factor may be this matrix. Each sum
    // runs in the order of the written-out formula, so the result has the bits of working it row by row.
    const Column a0 = ColumnOf(a.grid[0]), a1 = ColumnOf(a.grid[1]), a2 = ColumnOf(a.grid[2]),
                 a3 = ColumnOf(a.grid[3]);
    Column product[4];
    for (int c = 0; c < 4; ++c)
        product[c] = a0 * b.grid[c][0] + a1 * b.grid[c][1] + a2 * b.grid[c][2] + a3 * b.grid[c][3];
    std::memcpy(grid, product, sizeof grid);
    return 0;
}
