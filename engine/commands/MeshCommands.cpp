/*
 * Commands that create, load, measure and edit meshes. Creation accepts a null parent for a root,
 * while commands on an existing mesh need it live. TMesh pointers convert to the TEntity overload
 * of Admit, which takes the full definition in TMesh.h and gives them the freed-handle check.
 * Admit does not test the class, so a TMesh pointer must really point to a mesh.
 */
#include "engine/commands/MeshCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TMesh.h"

TMesh* CreateMesh(TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TMesh::CreateMesh(parent) : nullptr;
}
TMesh* LoadMesh(const std::string& file, TEntity* parent) {
    // The parent is checked before the file is touched, so a dead parent gives null without any
    // loading.
    return LiveOrNone(parent, __func__) ? TMesh::LoadMesh(file, parent) : nullptr;
}
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TMesh::LoadAnimMesh(file, parent) : nullptr;
}
TMesh* CreateCube(TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TMesh::CreateCube(parent) : nullptr;
}
TMesh* CreateSphere(int segments, TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TMesh::CreateSphere(segments, parent) : nullptr;
}
TMesh* CreateCylinder(int segments, int solid, TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TMesh::CreateCylinder(segments, solid, parent) : nullptr;
}
TMesh* CreateCone(int segments, int solid, TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TMesh::CreateCone(segments, solid, parent) : nullptr;
}
// A refused mesh measures 0 in each direction, so guard the division when working out a scale from
// a size.
float MeshWidth(TMesh* mesh) { return Admit(mesh, __func__) ? mesh->MeshWidth() : 0; }
float MeshHeight(TMesh* mesh) { return Admit(mesh, __func__) ? mesh->MeshHeight() : 0; }
float MeshDepth(TMesh* mesh) { return Admit(mesh, __func__) ? mesh->MeshDepth() : 0; }
int CountSurfaces(TMesh* mesh) { return Admit(mesh, __func__) ? mesh->CountSurfaces() : 0; }
TSurface* GetSurface(TMesh* mesh, int number) {
    return Admit(mesh, __func__) ? mesh->GetSurface(number) : nullptr;
}
// Only the mesh is checked here and in CreateSurface; an empty brush is passed on to TMesh as it
// is, unlike in PaintMesh, which refuses it.
TSurface* FindSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush) {
    return Admit(mesh, __func__) ? mesh->FindSurface(brush) : nullptr;
}
TSurface* CreateSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush) {
    return Admit(mesh, __func__) ? mesh->CreateSurface(brush) : nullptr;
}
// Takes any entity, not just a mesh, since the method belongs to TEntity; no class check is made.
int MeshCullRadius(TEntity* ent, float radius) {
    return Admit(ent, __func__) ? ent->MeshCullRadius(radius) : 0;
}

TMesh* CopyMesh(TMesh* mesh, TEntity* parent) {
    // The mesh to copy must be live, while a null parent gives a root copy.
    return Admit(mesh, __func__) && LiveOrNone(parent, __func__) ? mesh->CopyMesh(parent) : nullptr;
}
int AddMesh(TMesh* source, TMesh* destination) {
    // The call is made on the source with the destination as argument; swapping them would reverse
    // the direction of the copy. If both are dead, only the source is reported.
    return Admit(source, __func__) && Admit(destination, __func__) ? source->AddMesh(destination) : 0;
}
int FlipMesh(TMesh* mesh) { return Admit(mesh, __func__) ? mesh->FlipMesh() : 0; }
int PaintMesh(TMesh* mesh, const std::shared_ptr<TBrush>& brush) {
    // Both must be present, and with either one refused the mesh keeps its present look.
    return Admit(mesh, __func__) && Admit(brush, __func__) ? mesh->PaintMesh(brush) : 0;
}
int FitMesh(TMesh* mesh, float x, float y, float z, float width, float height, float depth, int uniform) {
    return Admit(mesh, __func__) ? mesh->FitMesh(x, y, z, width, height, depth, uniform) : 0;
}
int ScaleMesh(TMesh* mesh, float x, float y, float z) {
    return Admit(mesh, __func__) ? mesh->ScaleMesh(x, y, z) : 0;
}
int RotateMesh(TMesh* mesh, float pitch, float yaw, float roll) {
    return Admit(mesh, __func__) ? mesh->RotateMesh(pitch, yaw, roll) : 0;
}
int PositionMesh(TMesh* mesh, float x, float y, float z) {
    return Admit(mesh, __func__) ? mesh->PositionMesh(x, y, z) : 0;
}
int UpdateNormals(TMesh* mesh) { return Admit(mesh, __func__) ? mesh->UpdateNormals() : 0; }
