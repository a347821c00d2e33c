/*
 * Assembles the boxer's body, the arm poses and the ring from simple closed solids. Each model is
 * first built in convenient coordinates and then converted as a whole in a last step: ToBoxerFile
 * turns the boxer parts, and MakeRing undoes the game's scale and offset. A part added after that
 * step would stay in the wrong coordinates.
 */
#include "tools/datagen/Models.h"

#include "tools/datagen/Primitives.h"

namespace datagen {

namespace {

// Ring placement in the world: world = model * ringScale + ringOffset.
constexpr Vec3 ringScale{1.5, 0.5, 1.5};
constexpr Vec3 ringOffset{18, 0, -10};

void AddPart(Model& model, Part part) { model.parts.push_back(std::move(part)); }

// BoxerToFile is a pure rotation, which is its own inverse transpose, so the same map serves
// positions and normals.
void ToBoxerFile(Model& model) {
    for (Part& part : model.parts) TransformPart(part, BoxerToFile, BoxerToFile);
}

// Offsets of the side and front pieces go through tilt, so they stay attached when the head leans.
void AddHead(Model& body, Vec3 centre, const Frame& tilt) {
    const double r = 0.95;
    AddPart(body, MakeEllipsoid(centre, {r, r, r}, tilt, 24, 16));
    for (double side : {-1.0, 1.0})
        AddPart(body, MakeEllipsoid(centre + tilt.ToParent({side * 0.92, 0, -0.05}), {0.16, 0.3, 0.22}, tilt, 12, 8));
    AddPart(body, MakeEllipsoid(centre + tilt.ToParent({0, -0.1, 0.88}), {0.2, 0.24, 0.2}, tilt, 12, 8));
}

}  // namespace

// A point on the right, (1.8, 0, 0), becomes (0, 0, 1.8), and forward, (0, 0, 1), becomes (-1, 0,
// 0).
Vec3 BoxerToFile(Vec3 v) { return {-v.z, v.y, v.x}; }

const std::vector<ArmPose>& ArmPoses() {
    static const std::vector<ArmPose> poses = {
        {"models/r_arm_resting.b3d", {2.9, 0, -0.3}, {2.45, 0, 1.25}},
        {"models/r_arm_punch.b3d", {2.4, 0, 1.7}, {2.45, 0, 4.0}},
        {"models/r_arm_hit.b3d", {2.1, 0, 3.0}, {2.45, 0, 6.5}},
        {"models/r_arm_block.b3d", {3.1, 0, -0.6}, {2.45, 0, 0.75}},
    };
    return poses;
}

Model MakeBody(bool recoiled) {
    Model body;
    const double shoulderY = recoiled ? 0.2 : 0.0;
    for (double side : {-1.0, 1.0}) AddPart(body, MakeEllipsoid({side * 1.8, shoulderY, 0}, {0.75, 0.75, 0.75}, {}, 16, 12));
    const Frame lean = Frame::AboutX(recoiled ? 10 : 0);
    AddPart(body, MakeEllipsoid({0, -1.2, recoiled ? -0.15 : 0.1}, {1.7, 2.0, 1.1}, lean, 28, 18));
    if (recoiled)
        AddHead(body, {0, 1.35, -0.35}, Frame::AboutX(18));
    else
        AddHead(body, {0, 1.5, 0.15}, {});
    AddPart(body, MakeEllipsoid({0, -3.3, 0}, {1.5, 0.8, 1.0}, {}, 24, 12));
    for (double side : {-1.0, 1.0}) {
        // The leg ends above the sole so that the foot is the lowest part.
        AddPart(body, MakeCapsule({side * 0.7, -3.6, 0}, {side * 0.8, -6.5, 0}, 0.45));
        // The foot reaches down to -6.7 - 0.3 = -7.0, the leg only to -6.5 - 0.45 = -6.95. The
        // canvas top in MakeRing is also at -7.
        AddPart(body, MakeEllipsoid({side * 0.8, -6.7, 0.3}, {0.5, 0.3, 0.8}, {}, 16, 10));
    }
    ToBoxerFile(body);
    return body;
}

Model MakeArm(const ArmPose& pose) {
    Model arm;
    const Vec3 shoulder{1.8, 0, 0};
    // Elbow and fist must differ, or there is no direction to normalise.
    const Vec3 dir = Normalized(pose.fist - pose.elbow);
    // Stops the forearm 0.72 short of the glove's centre. For the resting pose the wrist lands
    // near (2.65, 0, 0.56).
    const Vec3 wrist = pose.fist - dir * 0.72;
    AddPart(arm, MakeCapsule(shoulder, pose.elbow, 0.45));
    AddPart(arm, MakeCapsule(pose.elbow, wrist, 0.4));
    // The cuff is wider than the forearm and spans the wrist, which hides the joint with the
    // glove.
    AddPart(arm, MakeCylinder(wrist - dir * 0.12, wrist + dir * 0.2, 0.5));
    AddPart(arm, MakeEllipsoid(pose.fist, {0.65, 0.65, 0.8}, {}, 24, 16));
    // The thumb stays in the y=0 plane, so the rolled left arm looks the same.
    AddPart(arm, MakeEllipsoid(pose.fist + Vec3{-0.55, 0, 0.2}, {0.22, 0.22, 0.3}, {}, 12, 8));
    ToBoxerFile(arm);
    return arm;
}

Model MakeRing() {
    Model ring;
    // The second argument of add below is an index into this list, so reordering the brushes
    // recolours the parts.
    ring.brushes = {{"canvas", 1, 1, 1}, {"apron", 0.55, 0.55, 0.55}, {"posts", 0.45, 0.45, 0.5}, {"ropes", 1, 0.35, 0.3}};
    auto add = [&](Part part, int brush) {
        part.brush = brush;
        AddPart(ring, std::move(part));
    };
    add(MakeBox({-23.5, -9, -21}, {23.5, -7, 21}), 0);
    add(MakeBox({-23.3, -13, -20.8}, {23.3, -9, 20.8}), 1);
    constexpr double postX = 22, postZ = 19.5;
    for (double sx : {-1.0, 1.0})
        for (double sz : {-1.0, 1.0}) add(MakeCylinder({sx * postX, -7, sz * postZ}, {sx * postX, 1.2, sz * postZ}, 0.6, 16), 2);
    for (double height : {0.0, -2.3, -4.6}) {
        for (double s : {-1.0, 1.0}) {
            add(MakeCylinder({s * postX, height, -postZ}, {s * postX, height, postZ}, 0.22, 12), 3);
            add(MakeCylinder({-postX, height, s * postZ}, {postX, height, s * postZ}, 0.22, 12), 3);
        }
    }
    for (Part& part : ring.parts) {
        // Inverts world = model * scale + offset: the canvas corner (23.5, -7, 21) becomes about
        // (3.67, -14, 20.67). Positions are divided by the scale, so normals are multiplied by it
        // to stay perpendicular to the surfaces.
        TransformPart(
            part,
            [](Vec3 p) { return Vec3{(p.x - ringOffset.x) / ringScale.x, (p.y - ringOffset.y) / ringScale.y, (p.z - ringOffset.z) / ringScale.z}; },
            [](Vec3 n) { return Scaled(n, ringScale); });
    }
    return ring;
}

}  // namespace datagen
