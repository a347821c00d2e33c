#include "engine/commands/MeshCommands.h"

#include "engine/TMesh.h"

TMesh* CreateMesh(TEntity* parent) { return TMesh::CreateMesh(parent); }
TMesh* LoadMesh(const std::string& file, TEntity* parent) { return TMesh::LoadMesh(file, parent); }
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent) { return TMesh::LoadAnimMesh(file, parent); }
TMesh* CreateCube(TEntity* parent) { return TMesh::CreateCube(parent); }
TMesh* CreateSphere(int segments, TEntity* parent) { return TMesh::CreateSphere(segments, parent); }
TMesh* CreateCylinder(int segments, int solid, TEntity* parent) {
    return TMesh::CreateCylinder(segments, solid, parent);
}
TMesh* CreateCone(int segments, int solid, TEntity* parent) {
    return TMesh::CreateCone(segments, solid, parent);
}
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

TMesh* CopyMesh(TMesh* mesh, TEntity* parent) { return mesh ? mesh->CopyMesh(parent) : nullptr; }
int AddMesh(TMesh* source, TMesh* destination) {
    return source && destination ? source->AddMesh(destination) : 0;
}
int FlipMesh(TMesh* mesh) { return mesh ? mesh->FlipMesh() : 0; }
int PaintMesh(TMesh* mesh, const std::shared_ptr<TBrush>& brush) {
    return mesh && brush ? mesh->PaintMesh(brush) : 0;
}
int FitMesh(TMesh* mesh, float x, float y, float z, float width, float height, float depth, int uniform) {
    return mesh ? mesh->FitMesh(x, y, z, width, height, depth, uniform) : 0;
}
int ScaleMesh(TMesh* mesh, float x, float y, float z) { return mesh ? mesh->ScaleMesh(x, y, z) : 0; }
int RotateMesh(TMesh* mesh, float pitch, float yaw, float roll) {
    return mesh ? mesh->RotateMesh(pitch, yaw, roll) : 0;
}
int PositionMesh(TMesh* mesh, float x, float y, float z) { return mesh ? mesh->PositionMesh(x, y, z) : 0; }
int UpdateNormals(TMesh* mesh) { return mesh ? mesh->UpdateNormals() : 0; }
