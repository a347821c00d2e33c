#pragma once

#include <string>

class TEntity;
class TPivot;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Entity creation, copy and removal. A null, freed or unknown entity does nothing, gives 0 or none and
// writes one debug line naming the command (commands/CommandDoor.h).
TPivot* CreatePivot(TEntity* parent);                // a pivot at the parent's origin (none: a root) [G]
TEntity* CopyEntity(TEntity* ent, TEntity* parent);  // the entity and its subtree, copied by its class
int FreeEntity(TEntity* ent);                        // the entity and its subtree, out of every list [FG]

// Entity movement. `global` 1 acts in world space; the getters read world values for any other than 0.
int PositionEntity(TEntity* ent, float x, float y, float z, int global);   // place [FG]
int MoveEntity(TEntity* ent, float x, float y, float z);                   // step along its own axes [F]
int TranslateEntity(TEntity* ent, float x, float y, float z, int global);  // step along the axes
int ScaleEntity(TEntity* ent, float x, float y, float z, int global);      // set the scale [G]
int RotateEntity(TEntity* ent, float pitch, float yaw, float roll, int global);  // set the angles [FG]
int TurnEntity(TEntity* ent, float pitch, float yaw, float roll, int global);  // add to the local angles [FG]
int PointEntity(TEntity* ent, TEntity* target, float roll);                    // face the target [G]
float EntityX(TEntity* ent, int global);                                       // position [FG]
float EntityY(TEntity* ent, int global);                                       // [FG]
float EntityZ(TEntity* ent, int global);                                       // [FG]
float EntityPitch(TEntity* ent, int global);                                   // angles in degrees [F]
float EntityYaw(TEntity* ent, int global);                                     // [F]
float EntityRoll(TEntity* ent, int global);                                    // [F]
float EntityScaleX(TEntity* ent, int global);                                  // scale
float EntityScaleY(TEntity* ent, int global);
float EntityScaleZ(TEntity* ent, int global);
float GetMatElement(TEntity* ent, int i, int j);     // world matrix column i, row j
float EntityDistance(TEntity* ent, TEntity* other);  // between world positions [G]
float DeltaYaw(TEntity* ent, TEntity* target);       // world yaw that faces the target
float DeltaPitch(TEntity* ent, TEntity* target);     // world pitch that faces it
int TFormPoint(float x, float y, float z, TEntity* source, TEntity* destination);   // none = world [F]
int TFormVector(float x, float y, float z, TEntity* source, TEntity* destination);  // translation ignored
int TFormNormal(float x, float y, float z, TEntity* source, TEntity* destination);  // unit length
float TFormedX();  // the last transform's result [F]
float TFormedY();  // [F]
float TFormedZ();
float VectorYaw(float x, float y, float z);    // yaw of a direction [F]
float VectorPitch(float x, float y, float z);  // pitch of a direction

// Hierarchy, names, visibility and drawing order.
int EntityParent(TEntity* ent, TEntity* parent, int global);  // re-parent; 1 keeps the world placement [G]
TEntity* GetParent(TEntity* ent);                             // none for a root
int CountChildren(TEntity* ent);                              // direct children [FG]
TEntity* GetChild(TEntity* ent, int number);                  // counting from 1 [FG]
TEntity* FindChild(TEntity* ent, const std::string& name);    // first descendant of that exact name [G]
int NameEntity(TEntity* ent, const std::string& name);        // set the name [G]
std::string EntityName(TEntity* ent);                         // the name [G]
std::string EntityClass(TEntity* ent);                        // "Pivot", "Mesh", "Camera" ...
int HideEntity(TEntity* ent);                                 // hides its subtree too [FG]
int ShowEntity(TEntity* ent);                                 // shown unless an ancestor is hidden [FG]
int EntityHidden(TEntity* ent);                               // 1 when it or an ancestor is hidden [G]
int EntityOrder(TEntity* ent, int order);                     // draw order
