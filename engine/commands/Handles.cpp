/*
 * Tells live entity handles from dead ones by looking them up in TEntity::live.
 */
#include "engine/commands/Handles.h"

#include <string>

#include "engine/TEntity.h"
#include "platform/Log.h"

bool Live(const TEntity* ent, const char* command) {
    // The lookup uses the pointer's value without reading the entity, so a deleted one can be
    // tested.
    if (ent && TEntity::live.contains(ent)) return true;
    platform::DebugLog(std::string(command) + ": " + (ent ? "a freed or unknown entity" : "no entity"));
    return false;
}

bool LiveOrNone(const TEntity* ent, const char* command) { return !ent || Live(ent, command); }
