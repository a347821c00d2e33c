#pragma once

#include <memory>
#include <string>

class TBrush;
class TEntity;
class TMesh;
class TSurface;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Meshes. A parent of none means the root of the scene; a null mesh does nothing, reads 0 or none and writes
// a debug line.
TMesh* CreateMesh(TEntity* parent);                               // a new empty mesh
TMesh* LoadMesh(const std::string& file, TEntity* parent);        // a model collapsed into one mesh [G]
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent);    // a model as a hierarchy; missing: a cube
TMesh* CreateCube(TEntity* parent);                               // a cube from -1 to 1
TMesh* CreateSphere(int segments, TEntity* parent);               // 2..90 segments, else none
TMesh* CreateCylinder(int segments, int solid, TEntity* parent);  // 3..100; solid 1 adds the caps
TMesh* CreateCone(int segments, int solid, TEntity* parent);      // 3..100; solid 1 adds the base
float MeshWidth(TMesh* mesh);                                     // extent along x
float MeshHeight(TMesh* mesh);                                    // extent along y
float MeshDepth(TMesh* mesh);                                     // extent along z
int CountSurfaces(TMesh* mesh);                                   // number of surfaces [G]
TSurface* GetSurface(TMesh* mesh, int number);                    // counting from 1 [G]
TSurface* FindSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush);    // first of an equal brush
TSurface* CreateSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush);  // with a copy of the brush
int MeshCullRadius(TEntity* ent, float radius);                              // fixes the culling radius

// Mesh geometry: these rewrite the surfaces, which the mesh's instances share.
TMesh* CopyMesh(TMesh* mesh, TEntity* parent);   // a new mesh with copies of the surfaces [G]
int AddMesh(TMesh* source, TMesh* destination);  // appends the source's geometry
int FlipMesh(TMesh* mesh);                       // turns it inside out [G]
int PaintMesh(TMesh* mesh, const std::shared_ptr<TBrush>& brush);  // paints every surface
int FitMesh(TMesh* mesh, float x, float y, float z, float w, float h, float d, int uniform);  // into a box
int ScaleMesh(TMesh* mesh, float x, float y, float z);            // multiplies the positions
int RotateMesh(TMesh* mesh, float pitch, float yaw, float roll);  // turns positions and normals [G]
int PositionMesh(TMesh* mesh, float x, float y, float z);         // moves the positions
int UpdateNormals(TMesh* mesh);                                   // smooth normals within each surface [G]
