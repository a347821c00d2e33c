#pragma once

#include "tools/datagen/MeshBuilder.h"

#include <string>
#include <vector>

namespace datagen {

// The boxer's right arm in one pose, in the boxer's own coordinates (+x right, +y up, +z forward).
struct ArmPose {
    std::string file;  // below the application folder
    Vec3 elbow;
    Vec3 fist;  // the glove's centre: where the pose's hit sphere sits
};

// The four right-arm poses; the left arm is the same files rolled 180 degrees by the game.
const std::vector<ArmPose>& ArmPoses();

// Boxer models are authored in boxer coordinates and written turned so that the game's
// RotateMesh(0,-90,0) turns them back: file = (-z, y, x).
Vec3 BoxerToFile(Vec3 v);

Model MakeBody(bool recoiled);
Model MakeArm(const ArmPose& pose);
// The ring, built in world units and written in the model space that the game's scale
// (1.5, 0.5, 1.5) and position (18, 0, -10) bring back to the world.
Model MakeRing();

}  // namespace datagen
