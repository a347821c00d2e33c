/*
 * Decides whether a command may act on the object it was given. Entities go to the live-handle
 * check, while surfaces, brushes and textures are tested for null alone.
 */
#include "engine/commands/CommandDoor.h"

#include <string>

#include "engine/TMesh.h"
#include "platform/Log.h"

namespace {

// Whether the object is there; when not, one debug line naming the command.
bool Present(const void* object, const char* command) {
    if (!object) platform::DebugLog(std::string(command) + ": no object to act on");
    return object != nullptr;
}

}  // namespace

bool Admit(const TEntity* ent, const char* command) { return Live(ent, command); }
// Surfaces are not looked up in a live list, so the caller must pass one that still exists.
bool Admit(const TSurface* surface, const char* command) { return Present(surface, command); }
bool Admit(const std::shared_ptr<TBrush>& brush, const char* command) {
    return Present(brush.get(), command);
}
bool Admit(const std::shared_ptr<TTexture>& texture, const char* command) {
    return Present(texture.get(), command);
}

TMesh* AdmitMesh(TEntity* ent, const char* command) {
    // This must precede the cast, because dynamic_cast reads the object and a freed one must not
    // be touched.
    if (!Admit(ent, command)) return nullptr;
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (!mesh) platform::DebugLog(std::string(command) + ": " + ent->EntityClass() + " is not a mesh");
    return mesh;
}
