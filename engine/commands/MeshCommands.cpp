#include "engine/commands/MeshCommands.h"

#include "engine/TMesh.h"

TMesh* CreateMesh(TEntity* parent) { return TMesh::CreateMesh(parent); }
TMesh* LoadMesh(const std::string& file, TEntity* parent) { return TMesh::LoadMesh(file, parent); }
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent) { return TMesh::LoadAnimMesh(file, parent); }
TMesh* CreateCube(TEntity* parent) { return TMesh::CreateCube(parent); }
float MeshWidth(TMesh* mesh) { return mesh ? mesh->MeshWidth() : 0; }
float MeshHeight(TMesh* mesh) { return mesh ? mesh->MeshHeight() : 0; }
float MeshDepth(TMesh* mesh) { return mesh ? mesh->MeshDepth() : 0; }
int CountSurfaces(TMesh* mesh) { return mesh ? mesh->CountSurfaces() : 0; }
TSurface* GetSurface(TMesh* mesh, int number) { return mesh ? mesh->GetSurface(number) : nullptr; }
TSurface* FindSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush) {
    return mesh ? mesh->FindSurface(brush) : nullptr;
}
TSurface* CreateSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush) {
    return mesh ? mesh->CreateSurface(brush) : nullptr;
}
int MeshCullRadius(TEntity* ent, float radius) { return ent ? ent->MeshCullRadius(radius) : 0; }
