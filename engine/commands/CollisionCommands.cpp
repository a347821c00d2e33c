/*
 * Commands for collision rules, for an entity's collision settings and for reading its impacts.
 * Rules are kept by TGlobal and name collision types, not entities; EntityType gives an entity the
 * type that those rules refer to. The impact getters read what the last collision pass left on the
 * entity, so they belong after UpdateWorld.
 */
#include "engine/commands/CollisionCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TEntity.h"
#include "engine/TGlobal.h"

int Collisions(int srcType, int desType, int method, int response) {
    // The TGlobal qualifier matters: a plain call to Collisions would find this function again and
    // recurse without end.
    return TGlobal::Collisions(srcType, desType, method, response);
}
int ClearCollisions() { return TGlobal::ClearCollisions(); }

int EntityRadius(TEntity* ent, float radiusX, float radiusY) {
    return Admit(ent, __func__) ? ent->EntityRadius(radiusX, radiusY) : 0;
}
int EntityBox(TEntity* ent, float x, float y, float z, float width, float height, float depth) {
    return Admit(ent, __func__) ? ent->EntityBox(x, y, z, width, height, depth) : 0;
}
int EntityType(TEntity* ent, int type, int recursive) {
    return Admit(ent, __func__) ? ent->EntityType(type, recursive) : 0;
}
int EntityPickMode(TEntity* ent, int mode, int obscurer) {
    return Admit(ent, __func__) ? ent->EntityPickMode(mode, obscurer) : 0;
}
int ResetEntity(TEntity* ent) { return Admit(ent, __func__) ? ent->ResetEntity() : 0; }
int GetEntityType(TEntity* ent) { return Admit(ent, __func__) ? ent->GetEntityType() : 0; }
// Reads the field directly and reports the x radius alone: after radii of 2 and 5 it gives 2.
float GetEntityRadius(TEntity* ent) { return Admit(ent, __func__) ? ent->radius_x : 0; }

// A refused entity counts 0 impacts, so a loop from 1 to the count makes no pass and asks for no
// details.
int CountCollisions(TEntity* ent) { return Admit(ent, __func__) ? ent->CountCollisions() : 0; }
float CollisionX(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionX(index) : 0; }
float CollisionY(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionY(index) : 0; }
float CollisionZ(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionZ(index) : 0; }
float CollisionNX(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionNX(index) : 0; }
float CollisionNY(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionNY(index) : 0; }
float CollisionNZ(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionNZ(index) : 0; }
float CollisionTime(TEntity* ent, int index) { return Admit(ent, __func__) ? ent->CollisionTime(index) : 0; }
// The entity returned is a raw handle that may be freed later; passing it back through a command
// has it checked again.
TEntity* CollisionEntity(TEntity* ent, int index) {
    return Admit(ent, __func__) ? ent->CollisionEntity(index) : nullptr;
}
TSurface* CollisionSurface(TEntity* ent, int index) {
    return Admit(ent, __func__) ? ent->CollisionSurface(index) : nullptr;
}
int CollisionTriangle(TEntity* ent, int index) {
    return Admit(ent, __func__) ? ent->CollisionTriangle(index) : 0;
}
// Null means either no contact with that type or a refused entity; only the latter writes Admit's
// debug line.
TEntity* EntityCollided(TEntity* ent, int type) {
    return Admit(ent, __func__) ? ent->EntityCollided(type) : nullptr;
}
