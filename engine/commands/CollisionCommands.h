#pragma once

class TEntity;
class TSurface;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Collision rules. Methods and responses are TCollisionPair's names.
int Collisions(int srcType, int desType, int method, int response);  // register or replace a rule [G]
int ClearCollisions();                                               // forget every rule [G]

// Collision settings of an entity. A null entity does nothing, gives 0 or none and writes a debug line.
int EntityRadius(TEntity* ent, float radiusX, float radiusY);  // ellipsoid radii; y 0 takes x [G]
int EntityBox(TEntity* ent, float x, float y, float z, float width, float height, float depth);  // own space
int EntityType(TEntity* ent, int type, int recursive);     // collision type 0..99; 1 = the subtree too [G]
int EntityPickMode(TEntity* ent, int mode, int obscurer);  // 0 none, 1 sphere, 2 polygon, 3 box [G]
int ResetEntity(TEntity* ent);                             // forget impacts; next sweep starts here
int GetEntityType(TEntity* ent);                           // collision type
float GetEntityRadius(TEntity* ent);                       // x (and z) radius of the ellipsoid [G]

// Impacts of the last collision pass, counted from 1.
int CountCollisions(TEntity* ent);          // how many
float CollisionX(TEntity* ent, int index);  // world contact point
float CollisionY(TEntity* ent, int index);
float CollisionZ(TEntity* ent, int index);
float CollisionNX(TEntity* ent, int index);  // normal of the surface hit
float CollisionNY(TEntity* ent, int index);
float CollisionNZ(TEntity* ent, int index);
float CollisionTime(TEntity* ent, int index);         // along the sweep segment
TEntity* CollisionEntity(TEntity* ent, int index);    // the entity hit
TSurface* CollisionSurface(TEntity* ent, int index);  // the mesh surface hit, or none
int CollisionTriangle(TEntity* ent, int index);       // the triangle hit in that surface
TEntity* EntityCollided(TEntity* ent, int type);      // an entity of that type in contact, or none
