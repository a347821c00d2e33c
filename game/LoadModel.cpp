/*
 * Loads a model without a parent, with a logged fallback to a cube when no mesh comes back.
 */
#include "game/LoadModel.h"

#include "engine/TMesh.h"
#include "engine/commands/MeshCommands.h"
#include "platform/Log.h"

TMesh* LoadModel(const std::string& file) {
    if (TMesh* mesh = LoadMesh(file, nullptr)) return mesh;
    platform::DebugLog("[game] " + file + " holds no mesh, a cube instead");
    return CreateCube(nullptr);
}
