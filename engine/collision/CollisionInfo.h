#pragma once

#include "engine/collision/Box.h"
#include "engine/collision/Line.h"
#include "engine/collision/Plane.h"
#include "engine/collision/Transform.h"
#include "engine/collision/Vector.h"

struct Collision;
class MeshCollider;

// One mover's sweep with its ellipsoid (rx, ry, rx). Every test runs with y scaled by rx / ry, where the
// ellipsoid is a sphere of radius rx; the results come back unscaled.
struct CollisionInfo {
    Vector dv;     // end of the current segment, y scaled
    Vector sv;     // start of the current segment, y scaled
    Vector radii;  // as given
    Vector panic;  // the first start, unscaled: where the mover goes when the sweep gives up
    Transform y_tform;
    float radius = 0;
    float inv_y_scale = 1;
    float y_scale = 1;
    int n_hit = 0;     // planes held (0 to 2)
    Plane planes[2];   // the last hit planes, kept for creases
    Line coll_line;    // the current segment: o = sv, d = dv - sv
    Vector dir;        // the first segment's direction
    float td = 0;      // length still allowed for a slide (response 2)
    float td_xz = 0;   // horizontal length still allowed for a slide (response 3)
    int hits = 0;      // responses started in this sweep
    float dst_radius = 1;
    Box dst_box{Vector(1, 1, 1), Vector(1, 1, 1)};

    // The sweep from `src` to `dest`.
    CollisionInfo(const Vector& dest, const Vector& src, const Vector& radii);

    // The current destination's sphere radius and box (its own frame).
    void setDestination(float radius, const Box& box);
    // Tests the current segment against one destination; 1 when it gave the nearest hit so far (the
    // results then hold it).
    int detect(Collision& collision, const Transform& transform, const MeshCollider* tree, int method);
    // Stops or slides after the hit held in `collision`: 1 when the mover goes on along a new segment.
    int respond(Collision& collision, int response);
    // 0 when no response ran; else the final position goes to col_pos and it gives 1.
    int finalPosition();
};

// The per-destination test shared by the sweeps and the picks: sphere (1), the mesh's triangles (2) or
// the destination's box in its own frame (3). Sphere and box hits clear the surface and triangle.
bool hitTest(const Line& line, float radius, const Transform& transform, const MeshCollider* tree, int method,
             Collision& collision, const CollisionInfo& info);

// Results of the last detection, response, final position or pick.
extern Vector col_pos;     // final position of the last finished sweep
extern Vector col_coords;  // contact point of the last response or pick hit
extern Vector col_normal;
extern float col_time;
extern int col_surface;
extern int col_index;

// Puts the results back to zero.
void ResetCollisionResults();
