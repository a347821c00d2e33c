#pragma once

class TCamera;
class TEntity;
class TSurface;

// Picking: the nearest pickable entity along a segment, or none. A null camera or entity picks nothing and
// writes a debug line.
TEntity* CameraPick(TCamera* camera, float x, float y);  // under a pixel, y down
TEntity* EntityPick(TEntity* ent, float range);          // along its own z axis
TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);  // 0 radius: a line
int EntityVisible(TEntity* source, TEntity* target);  // 1 when nothing pickable lies between them

// Results of the last pick.
float PickedX();  // world contact point
float PickedY();
float PickedZ();
float PickedNX();  // normal at it
float PickedNY();
float PickedNZ();
float PickedTime();         // along the segment, 1 for a miss
TEntity* PickedEntity();    // none for a miss
TSurface* PickedSurface();  // the mesh surface hit, or none
int PickedTriangle();       // the triangle hit in it
