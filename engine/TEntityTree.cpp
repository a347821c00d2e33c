// TEntity: the tree of parents and children, list order, visibility, names, copying and freeing.
#include <algorithm>
#include <cmath>

#include "engine/TCollisionPair.h"
#include "engine/TDebug.h"
#include "engine/TEntity.h"
#include "engine/TPick.h"

namespace {

// Removes the first element that is `ent`; nothing when the list does not hold it.
void RemoveFirst(std::list<TEntity*>& list, const TEntity* ent) {
    auto it = std::find(list.begin(), list.end(), ent);
    if (it != list.end()) list.erase(it);
}

// The per-type collision list of a type other than 0, or none.
std::list<TEntity*>* CollisionList(int type) {
    if (type <= 0 || type >= TCollisionPair::typeCount) return nullptr;
    return &TCollisionPair::ent_lists[type];
}

}  // namespace

void TEntity::LeaveLists() {
    // Each entity holds its place in entity_list: no search, however many entities there are.
    if (link != std::list<TEntity*>::iterator{}) {
        entity_list.erase(link);
        ++entity_list_changes;
    }
    if (auto* list = CollisionList(collision_type)) RemoveFirst(*list, this);
    TPick::Forget(this);
    TDebug::Forget(this);
    if (parent) RemoveFirst(parent->child_list, this);
    ForgetImpactsOnMe();
}

void TEntity::JoinSettingLists() {
    if (auto* list = CollisionList(collision_type)) list->push_back(this);
    if (pick_mode != TPick::modeNone) TPick::ent_list.push_back(this);
}

int TEntity::FreeEntity() {
    live.erase(this);
    // Deleting waits until no free is under way, so that overrides still finishing can use their entity.
    if (free_depth == 0) DeleteFreed();
    ++free_depth;
    LeaveLists();
    parent = nullptr;
    brush.reset();
    link = {};
    // Each child leaves child_list as it is freed, so walk a copy.
    const std::list<TEntity*> children = child_list;
    for (TEntity* child : children) child->FreeEntity();
    --free_depth;
    freed.push_back(this);
    return 0;
}

void TEntity::DeleteFreed() {
    std::vector<TEntity*> doomed;
    doomed.swap(freed);
    for (TEntity* ent : doomed) delete ent;
}

int TEntity::EntityOrder(int newOrder) {
    order = newOrder;
    return 0;
}

int TEntity::ShowEntity() {
    hide = 0;
    return 0;
}

int TEntity::HideEntity() {
    hide = 1;
    return 0;
}

int TEntity::Hidden() const {
    for (const TEntity* e = this; e; e = e->parent)
        if (e->hide == 1) return 1;
    return 0;
}

int TEntity::NameEntity(const std::string& newName) {
    name = newName;
    return 0;
}

bool TEntity::HasInSubtree(const TEntity* ent) const {
    for (; ent; ent = ent->parent)
        if (ent == this) return true;
    return false;
}

int TEntity::EntityParent(TEntity* newParent, int global) {
    // A parent inside the entity's own subtree would make a cycle that no tree walk leaves.
    if (HasInSubtree(newParent)) return 0;
    const float x = EntityX(1), y = EntityY(1), z = EntityZ(1);
    const float pitch = EntityPitch(1), yaw = EntityYaw(1), roll = EntityRoll(1);
    const float scaleX = EntityScaleX(1), scaleY = EntityScaleY(1), scaleZ = EntityScaleZ(1);
    if (parent) {
        RemoveFirst(parent->child_list, this);
        parent = nullptr;
    }
    px = x, py = y, pz = -z;
    rx = -pitch, ry = yaw, rz = roll;
    sx = scaleX, sy = scaleY, sz = scaleZ;
    AddParent(newParent);
    if (newParent && global == 1) {
        PositionEntity(x, y, z, 1);
        RotateEntity(pitch, yaw, roll, 1);
        ScaleEntity(scaleX, scaleY, scaleZ, 1);
    } else {
        RebuildMatrices();
    }
    return 0;
}

void TEntity::Place(TEntity* newParent) {
    AddParent(newParent);
    EntityListAdd(entity_list);
    RebuildMatrices();
}

int TEntity::AddParent(TEntity* newParent) {
    parent = newParent;
    if (newParent) {
        mat.Overwrite(newParent->mat);
        newParent->child_list.push_back(this);
    }
    return 0;
}

int TEntity::CountChildren() const { return static_cast<int>(child_list.size()); }

TEntity* TEntity::GetChild(int n) const {
    if (n < 1 || n > CountChildren()) return nullptr;
    return *std::next(child_list.begin(), n - 1);
}

TEntity* TEntity::FindChild(const std::string& childName) const {
    for (TEntity* child : child_list) {
        if (child->EntityName() == childName) return child;
        if (TEntity* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

int TEntity::CountAllChildren(const TEntity* ent, int count) {
    if (!ent) return 0;
    for (const TEntity* child : ent->child_list) count = CountAllChildren(child, count + 1);
    return count;
}

TEntity* TEntity::GetChildFromAll(int number, int& counter, TEntity* ent) {
    if (!ent) ent = this;
    TEntity* found = nullptr;
    for (TEntity* child : ent->child_list) {
        if (++counter == number) return child;
        if (!found) found = GetChildFromAll(number, counter, child);
    }
    return found;
}

int TEntity::BoundingSphereNew(float& x, float& y, float& z, float& radius) {
    x = EntityX(1);
    y = EntityY(1);
    z = EntityZ(1);
    radius = std::fabs(cull_radius);
    return 0;
}

void TEntity::CopyInto(TEntity* copy, TEntity* newParent) const {
    for (TEntity* child : child_list) child->CopyEntity(copy);
    copy->AddParent(newParent);
    copy->EntityListAdd(entity_list);
    if (CollisionList(collision_type)) copy->collision_type = collision_type;
    copy->pick_mode = pick_mode;
    copy->JoinSettingLists();
    copy->px = px, copy->py = py, copy->pz = pz;
    copy->sx = sx, copy->sy = sy, copy->sz = sz;
    copy->rx = rx, copy->ry = ry, copy->rz = rz;
    copy->qw = qw, copy->qx = qx, copy->qy = qy, copy->qz = qz;
    copy->name = name;
    copy->class_name = class_name;
    copy->order = order;
    copy->cull_radius = cull_radius;
    copy->radius_x = radius_x, copy->radius_y = radius_y;
    copy->box_x = box_x, copy->box_y = box_y, copy->box_z = box_z;
    copy->box_w = box_w, copy->box_h = box_h, copy->box_d = box_d;
    copy->obscurer = obscurer;
    copy->hide = 0;
    // The children were copied before the copy had its place; this gives the whole copied subtree the
    // matrices of its local values.
    copy->RebuildMatrices();
}
