/*
 * Moves colliding entities from their last position to the current one, turning them aside at
 * contacts. UpdateCollisions hands each moved, visible entity to Sweep, which repeats Detect,
 * RecordImpact and the kernel's respond until nothing is hit or the movement ends, then places the
 * entity. The kernel leaves its results in the shared col_ globals, so they must be read before
 * the next detection or response overwrites them.
 */
#include "engine/UpdateCollisions.h"

#include <cmath>

#include "engine/TColTree.h"
#include "engine/TCollisionPair.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"
#include "engine/collision/Collision.h"
#include "engine/collision/CollisionInfo.h"
#include "engine/collision/Transform.h"

namespace {

// The mesh's tree, brought up to date, or none for another entity.
const MeshCollider* TreeOf(const TEntity* ent) {
    const auto* mesh = dynamic_cast<const TMesh*>(ent);
    if (!mesh || !mesh->col_tree) return nullptr;
    mesh->col_tree->TreeCheck(mesh);
    return mesh->col_tree->c_col_tree.get();
}

struct Hit {
    TEntity* ent = nullptr;
    int response = 0;
};

// One detection cycle: the current segment against every destination of the mover's rules.
Hit Detect(TEntity* mover, CollisionInfo& info, Collision& collision) {
    Hit hit;
    for (const TCollisionPair& rule : TCollisionPair::list) {
        if (rule.src_type != mover->collision_type || !TCollisionPair::ListedType(rule.des_type)) continue;
        for (TEntity* dest : TCollisionPair::ent_lists[rule.des_type]) {
            if (dest == mover || dest->Hidden()) continue;
            if (rule.col_method != TCollisionPair::methodPolygon) {
                info.setDestination(dest->radius_x,
                                    Box(Vector(dest->box_x, dest->box_y, dest->box_z),
                                        Vector(dest->box_x + dest->box_w, dest->box_y + dest->box_h,
                                               dest->box_z + dest->box_d)));
            }
            // The same Collision is offered to every destination, and detect returns 1 just for a
            // hit no later than the one held, so the last assignment is the nearest contact.
            if (info.detect(collision, EntityFrame(*dest), TreeOf(dest), rule.col_method) == 1) {
                hit.ent = dest;
                hit.response = rule.response;
            }
        }
    }
    return hit;
}

// Runs before respond, so the contact point is still unset here; Sweep fills it in.
void RecordImpact(TEntity* mover, const Hit& hit) {
    TCollisionImpact impact;
    impact.nx = col_normal.x, impact.ny = col_normal.y, impact.nz = col_normal.z;
    impact.time = col_time;
    impact.ent = hit.ent;
    if (const auto* mesh = dynamic_cast<const TMesh*>(hit.ent)) impact.surf = mesh->GetSurface(col_surface);
    impact.tri = col_index;
    mover->collision.push_back(impact);
    mover->no_collisions = static_cast<int>(mover->collision.size());
}

bool Finite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void Sweep(TEntity* mover) {
    const Vector here(mover->EntityX(1), mover->EntityY(1), mover->EntityZ(1));
    const Vector start(mover->old_x, mover->old_y, mover->old_z);
    // A flat or inside-out ellipsoid has no y scale to sweep with.
    if (!(mover->radius_x > 0) || !(mover->radius_y > 0) || !Finite(here) || !Finite(start)) return;
    // The z radius is taken from x: the ellipsoid is round seen from above.
    CollisionInfo info(here, start, Vector(mover->radius_x, mover->radius_y, mover->radius_x));
    for (;;) {
        // A fresh Collision starts at time 1, the end of the current segment, which respond has
        // replaced since the last cycle.
        Collision collision;
        const Hit hit = Detect(mover, info, collision);
        if (!hit.ent) break;
        RecordImpact(mover, hit);
        // respond works out col_coords, which completes the impact just recorded. It returns 0 at
        // the tenth contact at the latest, which bounds the loop.
        const int goesOn = info.respond(collision, hit.response);
        TCollisionImpact& impact = mover->collision.back();
        impact.x = col_coords.x, impact.y = col_coords.y, impact.z = col_coords.z;
        if (goesOn != 1) break;
    }
    if (info.finalPosition() == 1) {
        // Nothing non-numeric reaches a position: such a result puts the mover back where it started.
        const Vector place = Finite(col_pos) ? col_pos : start;
        mover->PositionEntity(place.x, place.y, place.z, 1);
    }
}

}  // namespace

Transform EntityFrame(const TEntity& ent) {
    // Negating z on both sides flips the entries with one z index and the z of the translation;
    // m[2][2] is flipped twice and keeps its sign.
    const auto& m = ent.mat.grid;
    return Transform(Matrix(Vector(m[0][0], m[0][1], -m[0][2]), Vector(m[1][0], m[1][1], -m[1][2]),
                            Vector(-m[2][0], -m[2][1], m[2][2])),
                     Vector(m[3][0], m[3][1], -m[3][2]));
}

bool QuickCheck(const TEntity* mover, const TEntity* /*destination*/) {
    // NaN differs from everything, so a non-numeric position counts as moved; Sweep then returns
    // without placing it.
    return mover->old_x != mover->EntityX(1) || mover->old_y != mover->EntityY(1) ||
           mover->old_z != mover->EntityZ(1);
}

int UpdateCollisions() {
    for (int type = 1; type < TCollisionPair::typeCount; ++type) {
        for (TEntity* mover : TCollisionPair::ent_lists[type]) {
            mover->no_collisions = 0;
            mover->collision.clear();
            // A hidden mover keeps its start: shown again, it sweeps over all it moved while hidden.
            if (mover->Hidden()) continue;
            // An unmoved mover is tested against nothing.
            if (QuickCheck(mover, nullptr)) Sweep(mover);
            // Read after Sweep, so the next pass starts from the corrected position and not from
            // the one asked for.
            mover->old_x = mover->EntityX(1), mover->old_y = mover->EntityY(1), mover->old_z = mover->EntityZ(1);
        }
    }
    return 0;
}
