/*
 * Commands that create, move, query and arrange entities. The entity acted on must be live,
 * whereas a parent or a transform's source or destination may also be null, meaning a root or
 * world space, and so goes through LiveOrNone. Where two handles are checked, the first refusal
 * ends the command with a single debug line. Transforms leave their result in state that TFormedX,
 * TFormedY and TFormedZ read afterwards.
 */
#include "engine/commands/EntityCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TEntity.h"
#include "engine/TPivot.h"
#include "engine/TVector.h"

TPivot* CreatePivot(TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TPivot::CreatePivot(parent) : nullptr;
}
TEntity* CopyEntity(TEntity* ent, TEntity* parent) {
    // The two checks differ on purpose: there must be an entity to copy, but a null parent is a
    // valid request for a root copy.
    return Admit(ent, __func__) && LiveOrNone(parent, __func__) ? ent->CopyEntity(parent) : nullptr;
}
// The handle stops being live here, along with those of the subtree. A second FreeEntity on the
// same pointer is therefore refused with 0 and a debug line instead of reaching a deleted object.
int FreeEntity(TEntity* ent) { return Admit(ent, __func__) ? ent->FreeEntity() : 0; }

int PositionEntity(TEntity* ent, float x, float y, float z, int global) {
    return Admit(ent, __func__) ? ent->PositionEntity(x, y, z, global) : 0;
}
int MoveEntity(TEntity* ent, float x, float y, float z) {
    return Admit(ent, __func__) ? ent->MoveEntity(x, y, z) : 0;
}
int TranslateEntity(TEntity* ent, float x, float y, float z, int global) {
    return Admit(ent, __func__) ? ent->TranslateEntity(x, y, z, global) : 0;
}
int ScaleEntity(TEntity* ent, float x, float y, float z, int global) {
    return Admit(ent, __func__) ? ent->ScaleEntity(x, y, z, global) : 0;
}
int RotateEntity(TEntity* ent, float pitch, float yaw, float roll, int global) {
    return Admit(ent, __func__) ? ent->RotateEntity(pitch, yaw, roll, global) : 0;
}
int TurnEntity(TEntity* ent, float pitch, float yaw, float roll, int global) {
    return Admit(ent, __func__) ? ent->TurnEntity(pitch, yaw, roll, global) : 0;
}
int PointEntity(TEntity* ent, TEntity* target, float roll) {
    // The target needs a position to face, so null is refused here and does not stand for the
    // world origin.
    return Admit(ent, __func__) && Admit(target, __func__) ? ent->PointEntity(target, roll) : 0;
}
// A refused entity reads 0, which is also a valid coordinate, angle or scale; the debug line is
// what tells them apart in this group of getters.
float EntityX(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityX(global) : 0; }
float EntityY(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityY(global) : 0; }
float EntityZ(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityZ(global) : 0; }
float EntityPitch(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityPitch(global) : 0; }
float EntityYaw(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityYaw(global) : 0; }
float EntityRoll(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityRoll(global) : 0; }
float EntityScaleX(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityScaleX(global) : 0; }
float EntityScaleY(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityScaleY(global) : 0; }
float EntityScaleZ(TEntity* ent, int global) { return Admit(ent, __func__) ? ent->EntityScaleZ(global) : 0; }
float GetMatElement(TEntity* ent, int i, int j) {
    return Admit(ent, __func__) ? ent->GetMatElement(i, j) : 0;
}
float EntityDistance(TEntity* ent, TEntity* other) {
    // Both ends must be live. A refusal gives 0, the same as two entities at one spot, so code
    // that tests for nearness should make sure of its handles first.
    return Admit(ent, __func__) && Admit(other, __func__) ? ent->EntityDistance(other) : 0;
}
float DeltaYaw(TEntity* ent, TEntity* target) {
    return Admit(ent, __func__) && Admit(target, __func__) ? ent->DeltaYaw(target) : 0;
}
float DeltaPitch(TEntity* ent, TEntity* target) {
    return Admit(ent, __func__) && Admit(target, __func__) ? ent->DeltaPitch(target) : 0;
}
int TFormPoint(float x, float y, float z, TEntity* source, TEntity* destination) {
    // Null on either side stands for world space, so null to an entity converts world to local. A
    // dead handle returns before the transform runs, and the TFormed getters then still give the
    // previous result.
    if (!LiveOrNone(source, __func__) || !LiveOrNone(destination, __func__)) return 0;
    return TEntity::TFormPoint(x, y, z, source, destination);
}
int TFormVector(float x, float y, float z, TEntity* source, TEntity* destination) {
    if (!LiveOrNone(source, __func__) || !LiveOrNone(destination, __func__)) return 0;
    return TEntity::TFormVector(x, y, z, source, destination);
}
int TFormNormal(float x, float y, float z, TEntity* source, TEntity* destination) {
    if (!LiveOrNone(source, __func__) || !LiveOrNone(destination, __func__)) return 0;
    return TEntity::TFormNormal(x, y, z, source, destination);
}
// These take no entity and read the result shared by points, vectors and normals, so fetch all the
// parts needed before the next transform.
float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }
float VectorYaw(float x, float y, float z) { return TVector::VectorYaw(x, y, z); }
float VectorPitch(float x, float y, float z) { return TVector::VectorPitch(x, y, z); }

int EntityParent(TEntity* ent, TEntity* parent, int global) {
    // A null parent detaches the entity into a root, while a dead parent is refused and leaves the
    // present parent in place.
    return Admit(ent, __func__) && LiveOrNone(parent, __func__) ? ent->EntityParent(parent, global) : 0;
}
// Null comes back both for a root and for a refused entity.
TEntity* GetParent(TEntity* ent) { return Admit(ent, __func__) ? ent->GetParent() : nullptr; }
int CountChildren(TEntity* ent) { return Admit(ent, __func__) ? ent->CountChildren() : 0; }
// Numbers run from 1 to CountChildren: with three children, ask for 1, 2 and 3. A refused parent
// counts 0, so such a loop never gets here.
TEntity* GetChild(TEntity* ent, int number) { return Admit(ent, __func__) ? ent->GetChild(number) : nullptr; }
TEntity* FindChild(TEntity* ent, const std::string& name) {
    return Admit(ent, __func__) ? ent->FindChild(name) : nullptr;
}
int NameEntity(TEntity* ent, const std::string& name) {
    return Admit(ent, __func__) ? ent->NameEntity(name) : 0;
}
// The refusal value is an explicit empty string because a literal 0 in its place would be taken as
// a null character pointer, from which a std::string must not be built.
std::string EntityName(TEntity* ent) { return Admit(ent, __func__) ? ent->EntityName() : std::string(); }
std::string EntityClass(TEntity* ent) { return Admit(ent, __func__) ? ent->EntityClass() : std::string(); }
int HideEntity(TEntity* ent) { return Admit(ent, __func__) ? ent->HideEntity() : 0; }
int ShowEntity(TEntity* ent) { return Admit(ent, __func__) ? ent->ShowEntity() : 0; }
// Takes ancestors into account, so an entity can still read 1 after its own ShowEntity. A refused
// entity reads 0, as a shown one does.
int EntityHidden(TEntity* ent) { return Admit(ent, __func__) ? ent->Hidden() : 0; }
int EntityOrder(TEntity* ent, int order) { return Admit(ent, __func__) ? ent->EntityOrder(order) : 0; }
