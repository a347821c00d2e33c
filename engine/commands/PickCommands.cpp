#include "engine/commands/PickCommands.h"

#include "engine/TPick.h"

TEntity* CameraPick(TCamera* camera, float x, float y) { return TPick::CameraPick(camera, x, y); }
TEntity* EntityPick(TEntity* ent, float range) { return TPick::EntityPick(ent, range); }
TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}
int EntityVisible(TEntity* source, TEntity* target) { return TPick::EntityVisible(source, target); }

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
