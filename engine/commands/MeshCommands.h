#pragma once

#include <memory>
#include <string>

class TBrush;
class TEntity;
class TMesh;
class TSurface;

// Meshes. A parent of none means the root of the scene; a null mesh does nothing and reads 0 or none.
TMesh* CreateMesh(TEntity* parent);                             // a new empty mesh
TMesh* LoadMesh(const std::string& file, TEntity* parent);      // a model collapsed into one mesh
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent);  // a model as a hierarchy; missing: a cube
TMesh* CreateCube(TEntity* parent);                             // a cube from -1 to 1
float MeshWidth(TMesh* mesh);                                   // extent along x
float MeshHeight(TMesh* mesh);                                  // extent along y
float MeshDepth(TMesh* mesh);                                   // extent along z
int CountSurfaces(TMesh* mesh);                                 // number of surfaces
TSurface* GetSurface(TMesh* mesh, int number);                  // counting from 1
TSurface* FindSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush);    // first of an equal brush
TSurface* CreateSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush);  // with a copy of the brush
int MeshCullRadius(TEntity* ent, float radius);                              // fixes the culling radius
