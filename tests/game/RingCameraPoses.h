#pragma once

#include <array>

#include "tests/support/CameraProjection.h"

// Where the ring's cameras stand and look, and known world points of its scene, for tests that predict
// where those points show in each view.
namespace gametest {

// The boxers' places when a match begins, on the pivot's level.
inline constexpr testsupport::Vec3f whiteStart{-16.7f, 0, 11};
inline constexpr testsupport::Vec3f blackStart{17.5f, 0, -12.5f};
// A boxer's camera in the boxer's own frame: up and behind it.
inline constexpr testsupport::Vec3f boxerCameraOffset{0, 5.5f, -9};

// The canvas's top: its level and half-sizes in x and z.
inline constexpr float canvasTop = -7, canvasHalfX = 23.5f, canvasHalfZ = 21;

struct RingCamera {
    const char* view;
    testsupport::CameraPose pose;
};

// The six shaded views in key order, F2 to F7; the boxers' cameras as they stand at the start.
inline std::array<RingCamera, 6> RingCameras() {
    using testsupport::CameraBehind;
    return {{{"overhead_view", {0, 32, 0, 90, 0, 0}},
             {"overhead_angled_view", {0, 32, -10, 75, 0, 0}},
             {"overhead_angled_white_corner", {-24, 16, 15, 45, -130, 0}},
             {"overhead_angled_black_corner", {24.5f, 16, -18.5f, 45, 50, 0}},
             {"boxer1_view", CameraBehind(whiteStart, blackStart, boxerCameraOffset)},
             {"boxer2_view", CameraBehind(blackStart, whiteStart, boxerCameraOffset)}}};
}

}  // namespace gametest
