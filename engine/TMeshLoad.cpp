// TMesh: loading model files, as a hierarchy or collapsed into one mesh.
#include "engine/TMesh.h"
#include "engine/TModel.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

// A name ending in ".3ds" (exactly) is read as ".b3d": every ".3ds" in it is replaced.
std::string ModelName(std::string file) {
    const std::string old = ".3ds", replacement = ".b3d";
    if (file.size() < old.size() || file.compare(file.size() - old.size(), old.size(), old) != 0) return file;
    // The search resumes behind each replacement, so "a.3ds.3ds" is changed at 1, then at 5,
    // giving "a.b3d.b3d".
    for (std::size_t at = file.find(old); at != std::string::npos;
         at = file.find(old, at + replacement.size()))
        file.replace(at, old.size(), replacement);
    return file;
}

}  // namespace

TMesh* TMesh::LoadAnimMesh(const std::string& file, TEntity* parent) {
    const std::string name = ModelName(file);
    if (platform::FileType(name) == 0) {
        platform::DebugLog("LoadAnimMesh: cannot find '" + name + "', a cube instead");
        return CreateCube(nullptr);
    }
    return TModel::LoadAnimB3D(name, parent);
}

TMesh* TMesh::LoadMesh(const std::string& file, TEntity* parent) {
    // Loaded without a parent, so the matrices baked below hold the model's own transforms and not
    // the parent's, which Place brings in later.
    TMesh* root = LoadAnimMesh(file, nullptr);
    if (!root) return nullptr;
    TMesh* mesh = root->CollapseAnimMesh(nullptr);
    // AddMesh copied the vertices into surfaces of the new mesh, so the hierarchy can go.
    root->FreeEntity();
    mesh->class_name = "Mesh";
    mesh->Place(parent);
    return mesh;
}

TMesh* TMesh::CollapseAnimMesh(TMesh* mesh) {
    if (!mesh) mesh = new TMesh();
    // This rewrites the mesh's own vertices before AddMesh copies them; collapsing the same
    // hierarchy again would apply the matrices twice.
    TransformMesh(mat);
    AddMesh(mesh);
    return CollapseChildren(this, mesh);
}

TMesh* TMesh::CollapseChildren(TEntity* ent, TMesh* mesh) {
    for (TEntity* child : ent->child_list) {
        if (auto* childMesh = dynamic_cast<TMesh*>(child)) {
            childMesh->TransformMesh(childMesh->mat);
            childMesh->AddMesh(mesh);
        }
        // Recursing outside the test reaches meshes that hang below a child that is no mesh
        // itself.
        CollapseChildren(child, mesh);
    }
    return mesh;
}
