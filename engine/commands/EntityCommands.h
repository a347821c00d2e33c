#pragma once

#include <string>

class TEntity;
class TPivot;

// Entity creation, copy and removal. A null, freed or unknown entity does nothing, gives 0 or none and
// writes one debug line naming the command (commands/Handles.h).
TPivot* CreatePivot(TEntity* parent);                // a pivot at the parent's origin (none: a root)
TEntity* CopyEntity(TEntity* ent, TEntity* parent);  // the entity and its subtree, copied by its class
int FreeEntity(TEntity* ent);                        // the entity and its subtree, out of every list

// Entity movement. `global` 1 acts in world space; the getters read world values for any other than 0.
int PositionEntity(TEntity* ent, float x, float y, float z, int global);         // place
int MoveEntity(TEntity* ent, float x, float y, float z);                         // step along its own axes
int TranslateEntity(TEntity* ent, float x, float y, float z, int global);        // step along the axes
int ScaleEntity(TEntity* ent, float x, float y, float z, int global);            // set the scale
int RotateEntity(TEntity* ent, float pitch, float yaw, float roll, int global);  // set the angles
int TurnEntity(TEntity* ent, float pitch, float yaw, float roll, int global);    // add to the local angles
int PointEntity(TEntity* ent, TEntity* target, float roll);                      // face the target
float EntityX(TEntity* ent, int global);                                         // position
float EntityY(TEntity* ent, int global);
float EntityZ(TEntity* ent, int global);
float EntityPitch(TEntity* ent, int global);  // angles in degrees
float EntityYaw(TEntity* ent, int global);
float EntityRoll(TEntity* ent, int global);
float EntityScaleX(TEntity* ent, int global);  // scale
float EntityScaleY(TEntity* ent, int global);
float EntityScaleZ(TEntity* ent, int global);
float GetMatElement(TEntity* ent, int i, int j);     // world matrix column i, row j
float EntityDistance(TEntity* ent, TEntity* other);  // between world positions
float DeltaYaw(TEntity* ent, TEntity* target);       // world yaw that faces the target
float DeltaPitch(TEntity* ent, TEntity* target);     // world pitch that faces it
int TFormPoint(float x, float y, float z, TEntity* source, TEntity* destination);   // none = world
int TFormVector(float x, float y, float z, TEntity* source, TEntity* destination);  // translation ignored
int TFormNormal(float x, float y, float z, TEntity* source, TEntity* destination);  // unit length
float TFormedX();  // the last transform's result
float TFormedY();
float TFormedZ();
float VectorYaw(float x, float y, float z);    // yaw of a direction
float VectorPitch(float x, float y, float z);  // pitch of a direction

// Hierarchy, names, visibility and drawing order.
int EntityParent(TEntity* ent, TEntity* parent, int global);  // re-parent; 1 keeps the world placement
TEntity* GetParent(TEntity* ent);                             // none for a root
int CountChildren(TEntity* ent);                              // direct children
TEntity* GetChild(TEntity* ent, int number);                  // counting from 1
TEntity* FindChild(TEntity* ent, const std::string& name);    // first descendant of that exact name
int NameEntity(TEntity* ent, const std::string& name);        // set the name
std::string EntityName(TEntity* ent);                         // the name
std::string EntityClass(TEntity* ent);                        // "Pivot", "Mesh", "Camera" ...
int HideEntity(TEntity* ent);                                 // hides its subtree too
int ShowEntity(TEntity* ent);                                 // shown unless an ancestor is hidden
int EntityOrder(TEntity* ent, int order);                     // draw order
