#pragma once

#include "engine/TMatrix.h"

// Quaternion helpers for node rotations and keyframe blending. The type is never instantiated; its
// functions take the components as plain floats (w first for the matrix and Euler forms, last for Slerp).
class TQuaternion {
  public:
    float w = 0.0f, x = 0.0f, y = 0.0f, z = 0.0f;

    // Writes the rotation of (w, x, y, z), not normalised first, into the 3x3 part of `matrix` and
    // grid[3][3] = 1; the translation is kept. Then every entry strictly within 0.0001 of 0 becomes 0,
    // the translation included. Returns 0.
    static int QuatToMat(float w, float x, float y, float z, TMatrix& matrix);
    // Pitch, yaw and roll in degrees of the rotation that QuatToMat builds. Returns 0.
    static int QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll);
    // Spherical blend from a (t = 0) to b (t = 1) along the shorter arc, into c; not renormalised, and t
    // outside 0..1 extrapolates. Returns 1 when a and b were within 0.001 on every component (c = a),
    // else 0.
    static int Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw,
                     float& cx, float& cy, float& cz, float& cw, float t);
};
