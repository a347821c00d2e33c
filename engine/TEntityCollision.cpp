// TEntity: collision type, radii, box and pick mode; the impacts of the last collision pass.
#include <algorithm>
#include <string>

#include "engine/TCollisionPair.h"
#include "engine/TEntity.h"
#include "engine/TPick.h"
#include "platform/Log.h"

// Holds an entity's collision and pick settings and answers queries about its recorded impacts.
// The type and pick mode also decide membership in the shared lists TCollisionPair::ent_lists and
// TPick::ent_list, so their setters change field and list together. The Collision getters go
// through Impact, which maps an index from 1 onto `collision`. The picks pass straight to TPick.
int TEntity::EntityRadius(float radiusX, float radiusY) {
    radius_x = radiusX;
    radius_y = radiusY == 0 ? radiusX : radiusY;
    return 0;
}

int TEntity::EntityBox(float x, float y, float z, float width, float height, float depth) {
    box_x = x, box_y = y, box_z = z;
    box_w = width, box_h = height, box_d = depth;
    return 0;
}

int TEntity::EntityType(int type, int recursive) {
    if (type < 0 || type >= TCollisionPair::typeCount) {
        platform::DebugLog("EntityType: collision type " + std::to_string(type) + " is outside 0..99");
        return 0;
    }
    // Setting the same type again must not add a second list entry, but the sweep start below is
    // still renewed.
    if (collision_type != type) {
        if (TCollisionPair::ListedType(collision_type)) {
            auto& old = TCollisionPair::ent_lists[collision_type];
            const auto place = std::find(old.begin(), old.end(), this);
            if (place != old.end()) old.erase(place);
        }
        if (type != 0) TCollisionPair::ent_lists[type].push_back(this);
        // Out of every list the pass would never refresh the impacts again.
        if (type == 0) {
            no_collisions = 0;
            collision.clear();
        }
    }
    collision_type = type;
    old_x = EntityX(1), old_y = EntityY(1), old_z = EntityZ(1);
    if (recursive == 1) {
        // A child that already has the type keeps its list entry, and its own subtree is still
        // walked.
        for (TEntity* child : child_list) child->EntityType(type, 1);
    }
    return 0;
}

int TEntity::EntityPickMode(int mode, int newObscurer) {
    // Only a change between 0 and another mode touches the list: going from 1 to 3 keeps the one
    // entry. Both tests need the old pick_mode, so it is overwritten after them.
    if (pick_mode == 0 && mode != 0) TPick::ent_list.push_back(this);
    if (pick_mode != 0 && mode == 0) TPick::ent_list.remove(this);
    pick_mode = mode;
    obscurer = newObscurer;
    return 0;
}

int TEntity::ResetEntity() {
    // The collision type and its list entry stay, unlike with EntityType 0.
    no_collisions = 0;
    collision.clear();
    old_x = EntityX(1), old_y = EntityY(1), old_z = EntityZ(1);
    return 0;
}

const TCollisionImpact* TEntity::Impact(int index) const {
    // With two impacts, 1 and 2 give elements 0 and 1, while 0 and 3 give none. The size is tested
    // as well because no_collisions is a separate public field, and the access below must stay
    // inside the vector.
    if (index < 1 || index > no_collisions || index > static_cast<int>(collision.size())) return nullptr;
    return &collision[index - 1];
}

float TEntity::CollisionX(int index) const { return Impact(index) ? Impact(index)->x : 0; }
float TEntity::CollisionY(int index) const { return Impact(index) ? Impact(index)->y : 0; }
float TEntity::CollisionZ(int index) const { return Impact(index) ? Impact(index)->z : 0; }
float TEntity::CollisionNX(int index) const { return Impact(index) ? Impact(index)->nx : 0; }
float TEntity::CollisionNY(int index) const { return Impact(index) ? Impact(index)->ny : 0; }
float TEntity::CollisionNZ(int index) const { return Impact(index) ? Impact(index)->nz : 0; }
float TEntity::CollisionTime(int index) const { return Impact(index) ? Impact(index)->time : 0; }
TEntity* TEntity::CollisionEntity(int index) const { return Impact(index) ? Impact(index)->ent : nullptr; }
TSurface* TEntity::CollisionSurface(int index) const { return Impact(index) ? Impact(index)->surf : nullptr; }
int TEntity::CollisionTriangle(int index) const { return Impact(index) ? Impact(index)->tri : 0; }

TEntity* TEntity::EntityCollided(int type) const {
    // The entity's own impacts come first, in stored order. The type compared is the one the other
    // entity has now, not the one it had at the contact.
    for (int i = 1; i <= CountCollisions(); ++i) {
        TEntity* hit = CollisionEntity(i);
        if (hit && hit->collision_type == type) return hit;
    }
    if (!TCollisionPair::ListedType(type)) return nullptr;
    // A collision the other entity made by moving into this one.
    for (TEntity* other : TCollisionPair::ent_lists[type]) {
        for (int i = 1; i <= other->CountCollisions(); ++i)
            if (other->CollisionEntity(i) == this) return other;
    }
    return nullptr;
}

void TEntity::ForgetImpactsOnMe() const {
    // Only typed entities are swept, and an entity that leaves its type drops its impacts.
    for (auto& typeList : TCollisionPair::ent_lists) {
        for (TEntity* other : typeList) {
            auto& impacts = other->collision;
            // remove_if moves the kept impacts forward in their order and erase cuts off the rest.
            // Impacts A, this, B become A, B with a count of 2, so B's index drops from 3 to 2.
            const auto gone = std::remove_if(impacts.begin(), impacts.end(),
                                             [this](const TCollisionImpact& impact) { return impact.ent == this; });
            if (gone == impacts.end()) continue;
            impacts.erase(gone, impacts.end());
            other->no_collisions = static_cast<int>(impacts.size());
        }
    }
}

TEntity* TEntity::EntityPick(float range) { return TPick::EntityPick(this, range); }

TEntity* TEntity::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}

int TEntity::EntityVisible(TEntity* source, TEntity* target) { return TPick::EntityVisible(source, target); }
