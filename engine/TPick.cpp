/*
 * Sweeps a line or sphere over the shared list of pickable entities and keeps the winning hit in
 * static fields that outlive the call. The segment and visibility queries reduce their input to
 * two world points and go through Pick, so each of them replaces those fields unless it saves them
 * first.
 */
#include "engine/TPick.h"

#include <algorithm>

#include "engine/TColTree.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"
#include "engine/UpdateCollisions.h"
#include "engine/collision/Collision.h"
#include "engine/collision/CollisionFunctions.h"
#include "engine/collision/CollisionInfo.h"

std::list<TEntity*> TPick::ent_list;
float TPick::picked_x = 0, TPick::picked_y = 0, TPick::picked_z = 0;
float TPick::picked_nx = 0, TPick::picked_ny = 0, TPick::picked_nz = 0;
float TPick::picked_time = 0;
TEntity* TPick::picked_ent = nullptr;
TSurface* TPick::picked_surface = nullptr;
int TPick::picked_triangle = 0;

TEntity* TPick::Pick(float ax, float ay, float az, float bx, float by, float bz, float radius) {
    picked_ent = nullptr;
    picked_time = 1;
    // The line takes a start and a direction, not an end. From x = 2 to x = 10 the direction is 8,
    // so time 0.25 means x = 4 and time 1 the far end.
    const Line segment(Vector(ax, ay, az), Vector(bx - ax, by - ay, bz - az));
    // No ellipsoid: the info only carries each entity's sphere radius and box.
    CollisionInfo info{Vector(), Vector(), Vector()};
    // Shared by all the entities, as it carries the best hit so far from one C_Pick call to the
    // next; a fresh one per entity would let a farther hit replace a nearer one.
    Collision collision;
    for (TEntity* ent : ent_list) {
        if (ent->pick_mode == modeNone || ent->Hidden()) continue;
        if (ent->pick_mode != modePolygon) {
            // Corner and size become two corners: box_x = -1 with box_w = 2 spans -1 to 1.
            info.setDestination(ent->radius_x, Box(Vector(ent->box_x, ent->box_y, ent->box_z),
                                                   Vector(ent->box_x + ent->box_w, ent->box_y + ent->box_h,
                                                          ent->box_z + ent->box_d)));
        }
        const MeshCollider* tree = nullptr;
        if (auto* mesh = dynamic_cast<TMesh*>(ent); mesh && mesh->col_tree) {
            // Comes before the collider pointer is read, so that the pointer is the one in place
            // after the check.
            mesh->col_tree->TreeCheck(mesh);
            tree = mesh->col_tree->c_col_tree.get();
        }
        const Transform frame = EntityFrame(*ent);
        if (C_Pick(&info, &segment, radius, &collision, &frame, tree, ent->pick_mode) == 1) picked_ent = ent;
    }
    if (picked_ent) {
        picked_x = col_coords.x, picked_y = col_coords.y, picked_z = col_coords.z;
        picked_nx = col_normal.x, picked_ny = col_normal.y, picked_nz = col_normal.z;
        picked_time = col_time;
        const auto* mesh = dynamic_cast<const TMesh*>(picked_ent);
        picked_surface = mesh ? mesh->GetSurface(col_surface) : nullptr;
        picked_triangle = col_index;
    }
    return picked_ent;
}

TEntity* TPick::EntityPick(TEntity* ent, float range) {
    if (!ent) return nullptr;
    TEntity::TFormPoint(0, 0, 0, ent, nullptr);
    // Both TFormPoint calls leave their result in the same statics, so the first point is copied
    // before the second call.
    const float ax = TEntity::tformed_x, ay = TEntity::tformed_y, az = TEntity::tformed_z;
    TEntity::TFormPoint(0, 0, range, ent, nullptr);
    return Pick(ax, ay, az, TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z, 0);
}

TEntity* TPick::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return Pick(x, y, z, x + dx, y + dy, z + dz, radius);
}

int TPick::EntityVisible(TEntity* source, TEntity* target) {
    if (!source || !target) return 0;
    // Pick overwrites these even on a miss, so a result field added to the class must be saved and
    // restored here too.
    const float x = picked_x, y = picked_y, z = picked_z;
    const float nx = picked_nx, ny = picked_ny, nz = picked_nz;
    const float time = picked_time;
    TEntity* ent = picked_ent;
    TSurface* surface = picked_surface;
    const int triangle = picked_triangle;
    TEntity* hit = Pick(source->EntityX(1), source->EntityY(1), source->EntityZ(1), target->EntityX(1),
                        target->EntityY(1), target->EntityZ(1), 0);
    picked_x = x, picked_y = y, picked_z = z;
    picked_nx = nx, picked_ny = ny, picked_nz = nz;
    picked_time = time;
    picked_ent = ent;
    picked_surface = surface;
    picked_triangle = triangle;
    // A miss counts as visible, so a target outside the pickable list can still be seen.
    return hit && hit != target ? 0 : 1;
}

void TPick::Forget(const TEntity* ent) {
    // Compares pointers only and does nothing when the entity is not listed.
    ent_list.remove(const_cast<TEntity*>(ent));
    if (picked_ent == ent) {
        picked_ent = nullptr;
        picked_surface = nullptr;
    }
}

void TPick::Reset() {
    ent_list.clear();
    picked_x = picked_y = picked_z = 0;
    picked_nx = picked_ny = picked_nz = 0;
    picked_time = 0;
    picked_ent = nullptr;
    picked_surface = nullptr;
    picked_triangle = 0;
}
