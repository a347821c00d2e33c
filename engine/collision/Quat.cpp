/*
 * Multiplies quaternions and builds rotations about the axes from half angles.
 */
#include "engine/collision/Quat.h"

#include <cmath>

Quat Quat::operator*(const Quat& q) const {
    const Vector u(x, y, z), uq(q.x, q.y, q.z);
    // The cross product has q's part first, the reverse of the usual Hamilton product, so swapping
    // the operands changes the combined rotation.
    const Vector part = uq * w + u * q.w + uq.cross(u);
    return {w * q.w - u.dot(uq), part.x, part.y, part.z};
}

Quat rollQuat(float a) { return {std::cos(-a / 2), 0, 0, std::sin(-a / 2)}; }

Quat yawQuat(float a) { return {std::cos(a / 2), 0, std::sin(a / 2), 0}; }

Quat pitchQuat(float a) { return {std::cos(-a / 2), std::sin(-a / 2), 0, 0}; }

Quat rotationQuat(float pitch, float yaw, float roll) {
    return (yawQuat(yaw) * pitchQuat(pitch)) * rollQuat(roll);
}
