#include "engine/commands/EntityCommands.h"

#include "engine/TEntity.h"
#include "engine/TPivot.h"
#include "engine/TVector.h"

TPivot* CreatePivot(TEntity* parent) { return TPivot::CreatePivot(parent); }
TEntity* CopyEntity(TEntity* ent, TEntity* parent) { return ent ? ent->CopyEntity(parent) : nullptr; }
int FreeEntity(TEntity* ent) { return ent ? ent->FreeEntity() : 0; }

int PositionEntity(TEntity* ent, float x, float y, float z, int global) {
    return ent ? ent->PositionEntity(x, y, z, global) : 0;
}
int MoveEntity(TEntity* ent, float x, float y, float z) { return ent ? ent->MoveEntity(x, y, z) : 0; }
int TranslateEntity(TEntity* ent, float x, float y, float z, int global) {
    return ent ? ent->TranslateEntity(x, y, z, global) : 0;
}
int ScaleEntity(TEntity* ent, float x, float y, float z, int global) {
    return ent ? ent->ScaleEntity(x, y, z, global) : 0;
}
int RotateEntity(TEntity* ent, float pitch, float yaw, float roll, int global) {
    return ent ? ent->RotateEntity(pitch, yaw, roll, global) : 0;
}
int TurnEntity(TEntity* ent, float pitch, float yaw, float roll, int global) {
    return ent ? ent->TurnEntity(pitch, yaw, roll, global) : 0;
}
int PointEntity(TEntity* ent, TEntity* target, float roll) {
    return ent && target ? ent->PointEntity(target, roll) : 0;
}
float EntityX(TEntity* ent, int global) { return ent ? ent->EntityX(global) : 0; }
float EntityY(TEntity* ent, int global) { return ent ? ent->EntityY(global) : 0; }
float EntityZ(TEntity* ent, int global) { return ent ? ent->EntityZ(global) : 0; }
float EntityPitch(TEntity* ent, int global) { return ent ? ent->EntityPitch(global) : 0; }
float EntityYaw(TEntity* ent, int global) { return ent ? ent->EntityYaw(global) : 0; }
float EntityRoll(TEntity* ent, int global) { return ent ? ent->EntityRoll(global) : 0; }
float EntityScaleX(TEntity* ent, int global) { return ent ? ent->EntityScaleX(global) : 0; }
float EntityScaleY(TEntity* ent, int global) { return ent ? ent->EntityScaleY(global) : 0; }
float EntityScaleZ(TEntity* ent, int global) { return ent ? ent->EntityScaleZ(global) : 0; }
float GetMatElement(TEntity* ent, int i, int j) { return ent ? ent->GetMatElement(i, j) : 0; }
float EntityDistance(TEntity* ent, TEntity* other) { return ent && other ? ent->EntityDistance(other) : 0; }
float DeltaYaw(TEntity* ent, TEntity* target) { return ent && target ? ent->DeltaYaw(target) : 0; }
float DeltaPitch(TEntity* ent, TEntity* target) { return ent && target ? ent->DeltaPitch(target) : 0; }
int TFormPoint(float x, float y, float z, TEntity* source, TEntity* destination) {
    return TEntity::TFormPoint(x, y, z, source, destination);
}
int TFormVector(float x, float y, float z, TEntity* source, TEntity* destination) {
    return TEntity::TFormVector(x, y, z, source, destination);
}
int TFormNormal(float x, float y, float z, TEntity* source, TEntity* destination) {
    return TEntity::TFormNormal(x, y, z, source, destination);
}
float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }
float VectorYaw(float x, float y, float z) { return TVector::VectorYaw(x, y, z); }
float VectorPitch(float x, float y, float z) { return TVector::VectorPitch(x, y, z); }

int EntityParent(TEntity* ent, TEntity* parent, int global) {
    return ent ? ent->EntityParent(parent, global) : 0;
}
TEntity* GetParent(TEntity* ent) { return ent ? ent->GetParent() : nullptr; }
int CountChildren(TEntity* ent) { return ent ? ent->CountChildren() : 0; }
TEntity* GetChild(TEntity* ent, int number) { return ent ? ent->GetChild(number) : nullptr; }
TEntity* FindChild(TEntity* ent, const std::string& name) { return ent ? ent->FindChild(name) : nullptr; }
int NameEntity(TEntity* ent, const std::string& name) { return ent ? ent->NameEntity(name) : 0; }
std::string EntityName(TEntity* ent) { return ent ? ent->EntityName() : std::string(); }
std::string EntityClass(TEntity* ent) { return ent ? ent->EntityClass() : std::string(); }
int HideEntity(TEntity* ent) { return ent ? ent->HideEntity() : 0; }
int ShowEntity(TEntity* ent) { return ent ? ent->ShowEntity() : 0; }
int EntityOrder(TEntity* ent, int order) { return ent ? ent->EntityOrder(order) : 0; }
