#pragma once

// A 4x4 float transform laid out exactly as OpenGL expects it: grid[i][j] is column i, row j, so the
// 16 floats, column after column, are handed to OpenGL as they lie. The translation is grid[3][0..2].
// Every changing operation post-multiplies (this = this * X, so X applies to a point first), takes
// degrees and returns 0.
class TMatrix {
  public:
    // An angle's cosine and sine, worked out once to turn by it many times.
    struct Turn {
        double cos = 1, sin = 0;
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
    int Translate(float x, float y, float z);
    int Scale(float x, float y, float z);
    // this = this * Ry(yaw) * Rx(pitch) * Rz(roll): a point is rolled, then pitched, then yawed.
    int Rotate(float pitch, float yaw, float roll);
    // this = this * R * S(x, y, z) with R's turns given: bit for bit Rotate by those angles, then Scale.
    int RotateScale(const Turn& pitch, const Turn& yaw, const Turn& roll, float x, float y, float z);
    int RotatePitch(float angle);  // this * Rx(angle), right-handed about x
    int RotateYaw(float angle);    // this * Ry(angle), right-handed about y
    int RotateRoll(float angle);   // this * Rz(angle), right-handed about z

  private:
    // Rows 0-2 of columns a and b become c*a + s*b and c*b - s*a.
    void TurnColumns(int a, int b, double c, double s);
};
