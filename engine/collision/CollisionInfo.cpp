/*
 * Carries one ellipsoid's movement through its contacts. The constructor scales y so that the
 * ellipsoid becomes a sphere, detect tests the current segment against a destination, respond
 * moves up to the hit and bends the rest of the way along the surface, and finalPosition gives the
 * place reached. The planes met, the distance left and the contact count carry over between
 * responses, while results go out through the col_ globals.
 */
#include "engine/collision/CollisionInfo.h"

#include <cmath>

#include "engine/TCollisionPair.h"
#include "engine/collision/Collision.h"
#include "engine/collision/MeshCollider.h"

Vector col_pos, col_coords, col_normal;
float col_time = 0;
int col_surface = 0;
int col_index = 0;

void ResetCollisionResults() {
    col_pos = col_coords = col_normal = Vector();
    col_time = 0;
    col_surface = col_index = 0;
}

namespace {

// Moved this far towards the mover, a contact plane lets the next segment start clear of the surface.
constexpr float contactGap = 0.001f;
// Slides shorter than this stop the mover.
constexpr float shortestSlide = 0.000001f;

float SignedDistance(const Plane& plane, const Vector& p) { return plane.n.dot(p) + plane.d; }

}  // namespace

CollisionInfo::CollisionInfo(const Vector& dest, const Vector& src, const Vector& radii)
    : dv(dest), sv(src), radii(radii), panic(src), radius(radii.x) {
    if (radii.y != radii.x) {
        // Example: radii (1, 2, 1) give y_scale 0.5, so a height of 10 becomes 5 and the mover a
        // sphere of radius 1.
        y_scale = radii.x / radii.y;
        y_tform.m.j = Vector(0, y_scale, 0);
        inv_y_scale = 1.0f / y_scale;
        sv.y *= y_scale;
        dv.y *= y_scale;
    }
    coll_line = Line(sv, dv - sv);
    dir = coll_line.d;
    td = dir.length();
    td_xz = std::sqrt(dir.x * dir.x + dir.z * dir.z);
}

void CollisionInfo::setDestination(float destRadius, const Box& box) {
    dst_radius = destRadius;
    dst_box = box;
}

int CollisionInfo::detect(Collision& collision, const Transform& transform, const MeshCollider* tree,
                          int method) {
    // The destination has to be scaled like the segment, or the two would be in different spaces.
    const Transform scaled = y_scale != 1.0f ? y_tform * transform : transform;
    if (!hitTest(coll_line, radius, scaled, tree, method, collision, *this)) return 0;
    col_normal = collision.normal;
    col_time = collision.time;
    col_surface = collision.surface;
    col_index = collision.index;
    return 1;
}

bool hitTest(const Line& line, float radius, const Transform& transform, const MeshCollider* tree, int method,
             Collision& collision, const CollisionInfo& info) {
    switch (method) {
        case TCollisionPair::methodSphere:
            if (!collision.sphereCollide(line, radius, transform.v, info.dst_radius)) return false;
            // Clears the numbers an earlier polygon hit may have left.
            collision.surface = collision.index = 0;
            return true;
        case TCollisionPair::methodPolygon:
            return tree && tree->collide(line, radius, transform, collision);
        case TCollisionPair::methodBox: {
            // The box keeps its size whatever the destination's scale: only rotation and translation.
            Transform frame = transform;
            frame.m.i.normalize();
            frame.m.j.normalize();
            frame.m.k.normalize();
            if (!collision.boxCollide(~frame * line, radius, info.dst_box)) return false;
            collision.normal = frame.m * collision.normal;
            collision.surface = collision.index = 0;
            return true;
        }
        default:
            return false;
    }
}

int CollisionInfo::respond(Collision& collision, int response) {
    const Vector n = collision.normal;
    // Uses collision.time before it is replaced below, and comes ahead of the count test so that
    // the tenth contact has its point too.
    col_coords = coll_line * collision.time - n * radius;
    col_coords.y *= inv_y_scale;
    if (++hits == 10) return 0;
    // The contact plane moved a little towards the mover.
    const Plane hit(n, -n.dot(coll_line * collision.time) - contactGap);
    const float t = hit.t_intersect(coll_line);
    collision.time = t;
    // A start already within the gap gives t <= 0 and keeps sv. Otherwise the distance left
    // shrinks: td 10 with t 0.4 leaves 6.
    if (t > 0) {
        sv = coll_line * t;
        td *= 1 - t;
        td_xz *= 1 - t;
    }
    const auto stop = [this] {
        dv = sv;
        return 0;
    };
    if (response == TCollisionPair::responseStop) return stop();
    const Vector onPlane = hit.nearest(dv);
    if (n_hit == 0) {
        dv = onPlane;
    } else if (n_hit == 1) {
        // If the new target is clear of the earlier plane, that plane is forgotten and the new one
        // takes its slot.
        if (SignedDistance(planes[0], onPlane) >= 0) {
            dv = onPlane;
            n_hit = 0;
        } else if (std::fabs(planes[0].n.dot(n)) >= 0.999999f) {
            // Wedged between two parallel planes: give up, back to the start.
            hits = 10;
            return 0;
        } else {
            // In the crease of two planes the rest of the way runs along their common line.
            dv = hit.intersect(planes[0]).nearest(dv);
        }
    } else {
        // With two planes already held, a target behind either means a corner, and the mover
        // stops.
        if (SignedDistance(planes[0], onPlane) < 0 || SignedDistance(planes[1], onPlane) < 0) return stop();
        dv = onPlane;
        n_hit = 0;
    }
    Vector move = dv - sv;
    // dir stays the direction of the whole movement; a slide that gains nothing along it could
    // send the mover backwards.
    if (move.dot(dir) <= 0) return stop();
    if (response == TCollisionPair::responseSlide || response == TCollisionPair::responseSlideXZ) {
        const bool full = response == TCollisionPair::responseSlide;
        const float length = full ? move.length() : std::sqrt(move.x * move.x + move.z * move.z);
        // Cuts the slide to the distance left, measured in x and z alone for responseSlideXZ; the
        // cut scales y as well.
        const float limit = full ? td : td_xz;
        if (length <= shortestSlide) return stop();
        if (length > limit) move *= limit / length;
    }
    coll_line = Line(sv, move);
    dv = sv + move;
    planes[n_hit++] = hit;
    return 1;
}

int CollisionInfo::finalPosition() {
    if (hits == 0) return 0;
    // Ten contacts, or the parallel wedge, return the mover to its start; panic was not scaled, so
    // it needs no inverse.
    if (hits > 9) {
        col_pos = panic;
    } else {
        col_pos = dv;
        col_pos.y *= inv_y_scale;
    }
    return 1;
}
