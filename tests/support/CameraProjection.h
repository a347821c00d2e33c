#pragma once

#include <cmath>
#include <numbers>
#include <optional>

// Where a camera of the engine shows a world point, worked out on its own so that a test can predict
// what a picture holds without asking the engine: a camera placed and turned as PositionEntity and
// RotateEntity place it (pitch down for a positive angle, yaw to the left), the engine's default lens
// (zoom 1: the horizontal half-angle 45 degrees; the aspect the viewport's; near range 1) over the
// whole window.
namespace testsupport {

struct CameraPose {
    float x, y, z;
    float pitch, yaw, roll;
};

struct Vec3f {
    float x, y, z;
};

// Window pixels, x from the left, y down from the top.
struct ScreenPoint {
    double x, y;
};

// A camera at `eye` turned so that it looks level at `target` (as PointEntity turns an entity of no
// pitch), then moved by `offset` in its own frame: x right, y up, z ahead.
inline CameraPose CameraBehind(Vec3f eye, Vec3f target, Vec3f offset) {
    const double dx = target.x - eye.x, dz = target.z - eye.z;
    const double length = std::hypot(dx, dz);
    const double ax = dx / length, az = dz / length;  // ahead; right is (az, 0, -ax)
    const double yaw = std::atan2(-ax, az) * 180 / std::numbers::pi;
    return {static_cast<float>(eye.x + offset.x * az + offset.z * ax),
            eye.y + offset.y,
            static_cast<float>(eye.z - offset.x * ax + offset.z * az),
            0,
            static_cast<float>(yaw),
            0};
}

// The pixel the point falls on in a window of the size; none when it lies behind the near plane.
inline std::optional<ScreenPoint> Project(const CameraPose& camera, Vec3f point, int width, int height,
                                          float zoom = 1, float nearRange = 1) {
    const double radians = std::numbers::pi / 180;
    // The engine stores z negated and works right-handed: the camera's matrix is
    // T(x, y, -z) * Ry(yaw) * Rx(-pitch) * Rz(roll), and the view its inverse.
    double px = point.x - camera.x, py = point.y - camera.y, pz = -(point.z - camera.z);
    auto turn = [](double& a, double& b, double angle) {  // (a, b) turned by angle, a towards b
        const double c = std::cos(angle), s = std::sin(angle);
        const double na = c * a - s * b, nb = s * a + c * b;
        a = na;
        b = nb;
    };
    turn(px, pz, camera.yaw * radians);    // Ry(-yaw)
    turn(py, pz, camera.pitch * radians);  // Rx(pitch)
    turn(px, py, -camera.roll * radians);  // Rz(-roll)
    const double depth = -pz;
    if (depth < nearRange) return std::nullopt;
    const double aspect = static_cast<double>(width) / height;
    const double ndcX = px / depth * zoom, ndcY = py / depth * zoom * aspect;
    return ScreenPoint{(ndcX + 1) / 2 * width, (1 - ndcY) / 2 * height};
}

}  // namespace testsupport
