#pragma once

#include "engine/collision/Vector.h"

// A quaternion, scalar part first. Angles of its constructors are radians.
struct Quat {
    float w = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f;

    Quat() = default;
    Quat(float w, float x, float y, float z) : w(w), x(x), y(y), z(z) {}

    // For this = (w, u) and q = (w', u'): (w w' - u.u', w u' + w' u + u' x u).
    Quat operator*(const Quat& q) const;
};

Quat rollQuat(float a);   // rotation by -a about z
Quat yawQuat(float a);    // rotation by +a about y
Quat pitchQuat(float a);  // rotation by -a about x
// (yaw * pitch) * roll.
Quat rotationQuat(float pitch, float yaw, float roll);
