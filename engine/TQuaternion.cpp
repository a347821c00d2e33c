/*
 * Turns quaternions into rotation matrices and Euler angles, and blends between two of them.
 * QuatToEuler builds its matrix through QuatToMat and reads the angles from it, so both follow one
 * convention, while Slerp works on the components alone. No state is kept: results go to the
 * reference arguments.
 */
#include "engine/TQuaternion.h"

#include <cmath>

#include "engine/Degrees.h"

int TQuaternion::QuatToMat(float w, float x, float y, float z, TMatrix& matrix) {
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z;
    const float wx = w * x, wy = w * y, wz = w * z;
    auto& g = matrix.grid;
    // With grid indexed as [column][row] this is the transpose of the usual column-vector matrix:
    // w = z = 0.7071 gives g[0][1] = -1 and g[1][0] = 1.
    g[0][0] = 1 - 2 * (yy + zz);
    g[0][1] = 2 * (xy - wz);
    g[0][2] = 2 * (xz + wy);
    g[1][0] = 2 * (xy + wz);
    g[1][1] = 1 - 2 * (xx + zz);
    g[1][2] = 2 * (yz - wx);
    g[2][0] = 2 * (xz - wy);
    g[2][1] = 2 * (yz + wx);
    g[2][2] = 1 - 2 * (xx + yy);
    g[3][3] = 1;
    // Rounding noise of an exact rotation becomes a clean 0.
    for (auto& column : g)
        for (float& v : column)
            if (v > -0.0001f && v < 0.0001f) v = 0.0f;
    return 0;
}

int TQuaternion::QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll) {
    TMatrix m;
    QuatToMat(w, x, y, z, m);
    const auto& g = m.grid;
    // The root is never negative, so pitch stays within -90..90. For w = z = 0.7071 the roll below
    // is ATan2(-1, 0) = -90.
    pitch = static_cast<float>(
        degrees::ATan2(g[2][1], std::sqrt(double(g[2][0]) * g[2][0] + double(g[2][2]) * g[2][2])));
    yaw = static_cast<float>(degrees::ATan2(g[2][0], g[2][2]));
    roll = static_cast<float>(degrees::ATan2(g[0][1], g[1][1]));
    return 0;
}

int TQuaternion::Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw,
                       float& cx, float& cy, float& cz, float& cw, float t) {
    if (std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f && std::fabs(az - bz) < 0.001f &&
        std::fabs(aw - bw) < 0.001f) {
        cx = ax, cy = ay, cz = az, cw = aw;
        return 1;
    }
    double cosom = double(ax) * bx + double(ay) * by + double(az) * bz + double(aw) * bw;
    double sign = 1.0;
    // q and -q are the same rotation, so b's weight can be negated without changing the end pose.
    if (cosom <= 0.0) {  // take the shorter arc
        cosom = -cosom;
        sign = -1.0;
    }
    double scale0 = 1.0 - t;
    double scale1 = t;
    // Below about 0.81 degrees sinom nears 0, so the weights stay linear; a product above 1, which
    // has no arc cosine, takes that path too. At 60 degrees and t = 0.5 both weights are 0.5 /
    // 0.866 = 0.577.
    if (1.0 - cosom > 0.0001) {
        const double omega = degrees::ACos(cosom);
        const double sinom = degrees::Sin(omega);
        scale0 = degrees::Sin((1.0 - t) * omega) / sinom;
        scale1 = degrees::Sin(t * omega) / sinom;
    }
    scale1 *= sign;
    cx = static_cast<float>(scale0 * ax + scale1 * bx);
    cy = static_cast<float>(scale0 * ay + scale1 * by);
    cz = static_cast<float>(scale0 * az + scale1 * bz);
    cw = static_cast<float>(scale0 * aw + scale1 * bw);
    return 0;
}
