#pragma once

#include "tools/datagen/MeshBuilder.h"

namespace datagen {

// Closed solids with analytic unit normals, welded seams and outward winding. Each call returns a
// part of its own; rounded solids are smooth, flat faces have their own vertices.

// Ellipsoid with radii along the frame's axes, centred at `centre`.
Part MakeEllipsoid(Vec3 centre, Vec3 radii, const Frame& frame = {}, int slices = 24, int stacks = 16);
// Sphere: an ellipsoid with equal radii.
Part MakeSphere(Vec3 centre, double radius, int slices = 24, int stacks = 16);
// Capsule: a cylinder from `a` to `b` with hemispherical ends.
Part MakeCapsule(Vec3 a, Vec3 b, double radius, int slices = 20, int capStacks = 6);
// Cylinder from `a` to `b` with flat caps.
Part MakeCylinder(Vec3 a, Vec3 b, double radius, int slices = 20);
// Axis-aligned box.
Part MakeBox(Vec3 lo, Vec3 hi);

}  // namespace datagen
