#pragma once

#include "engine/collision/Box.h"
#include "engine/collision/Line.h"
#include "engine/collision/Vector.h"

// The nearest hit accepted so far while one segment is swept against several destinations. Every test
// offers its hit through update(), which keeps it only when it is not later than the one held; so among
// equal times the last one tested stands.
struct Collision {
    float time = 1.0f;  // along the segment; starts at its end
    Vector normal;      // unit normal of the hit, pointing towards the mover
    int surface = 0;    // surface number of the nearest polygon hit
    int index = 0;      // triangle number within that surface

    // Accepts the hit at t with this normal unless it is later than the one held, the mover does not
    // move against the surface, or the segment starts more than 0.001 behind it. A zero or non-numeric
    // normal or time is refused, so that no hit can carry a NaN into a position.
    bool update(const Line& line, float t, const Vector& n);
    // A sphere of `radius` swept along the line against the sphere of `destRadius` at `centre`.
    bool sphereCollide(const Line& line, float radius, const Vector& centre, float destRadius);
    // Against the front face of the triangle p0, p1, p2, then (radius > 0) its edges and corners.
    bool triangleCollide(const Line& line, float radius, const Vector& p0, const Vector& p1, const Vector& p2);
    // Against the six faces of the box, the line given in the box's frame.
    bool boxCollide(const Line& line, float radius, const Box& box);
};

// Sweeps the sphere against the cylinder of `radius` around the edge a -> b and, before a, the sphere
// around a. `faceNormal` is the face's, `edgeNormal` that of the edge plane (pointing into the face).
bool edgeTest(const Vector& a, const Vector& b, const Vector& faceNormal, const Vector& edgeNormal,
              const Line& line, float radius, Collision& collision);
