#include "game/GameClasses.h"

#include "platform/TypeRegistry.h"

void RegisterGameClasses() {
    // Classes join here as they are written, each at its place in the order of the header.
}
