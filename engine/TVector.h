#pragma once

// Three floats with the vector operations; methods return a new vector unless they say otherwise.
class TVector {
  public:
    float x = 0.0f, y = 0.0f, z = 0.0f;

    static TVector Create(float x, float y, float z);

    TVector Copy() const;
    TVector Add(const TVector& other) const;
    TVector Subtract(const TVector& other) const;  // this - other
    TVector Multiply(float f) const;
    TVector Divide(float f) const;  // no test for 0
    float Dot(const TVector& other) const;
    TVector Cross(const TVector& other) const;
    // In place, to length 1; a zero vector stays (0, 0, 0). Returns 0.
    int Normalize();
    float Length() const;
    float SquaredLength() const;
    // Normalize, then scale to `len`. Returns 0.
    float SetLength(float len);
    // Axis by axis x, y, z: 1 on the first where this is greater, -1 where it is smaller, else 0.
    int Compare(const TVector& other) const;

    // Yaw in degrees of the direction (x, y, z): 0 along +z, -90 along +x.
    static float VectorYaw(float x, float y, float z);
    // Pitch in degrees of the direction (x, y, z): -90 straight up, 90 straight down; within 0.0001
    // of 0 it is exactly 0.
    static float VectorPitch(float x, float y, float z);
};
