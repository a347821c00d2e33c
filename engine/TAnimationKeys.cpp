/*
 * Sizes a bone's flag and key arrays alike, so one frame number indexes all.
 */
#include "engine/TAnimationKeys.h"

TAnimationKeys::TAnimationKeys(int lastFrame) : frames(lastFrame) {
    const auto n = static_cast<std::size_t>(lastFrame) + 1;
    flags.assign(n, 0);
    for (auto* track : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) track->assign(n, 0.0f);
}
