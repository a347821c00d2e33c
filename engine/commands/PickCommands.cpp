/*
 * Forwards picking to TPick, whose static results the Picked readers return afterwards. Commands
 * given a camera or entity first pass it through Admit with their own name from __func__; a
 * refused one never reaches TPick, so the readers still give the earlier pick.
 */
#include "engine/commands/PickCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TCamera.h"
#include "engine/TPick.h"

TEntity* CameraPick(TCamera* camera, float x, float y) {
    return Admit(camera, __func__) ? TPick::CameraPick(camera, x, y) : nullptr;
}
TEntity* EntityPick(TEntity* ent, float range) {
    return Admit(ent, __func__) ? TPick::EntityPick(ent, range) : nullptr;
}
TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}
// The && stops at a refused source, so the target is then not tested. The 0 reads the same as a
// blocked view.
int EntityVisible(TEntity* source, TEntity* target) {
    return Admit(source, __func__) && Admit(target, __func__) ? TPick::EntityVisible(source, target) : 0;
}

float PickedX() { return TPick::PickedX(); }
float PickedY() { return TPick::PickedY(); }
float PickedZ() { return TPick::PickedZ(); }
float PickedNX() { return TPick::PickedNX(); }
float PickedNY() { return TPick::PickedNY(); }
float PickedNZ() { return TPick::PickedNZ(); }
float PickedTime() { return TPick::PickedTime(); }
TEntity* PickedEntity() { return TPick::PickedEntity(); }
TSurface* PickedSurface() { return TPick::PickedSurface(); }
int PickedTriangle() { return TPick::PickedTriangle(); }
