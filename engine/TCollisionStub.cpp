// Stubs of the collision pass and its rules until they are built.
#include "engine/NotBuilt.h"
#include "engine/RenderSeams.h"

int UpdateCollisions() {
    NotBuilt("UpdateCollisions: not built");
    return 0;
}

void ClearCollisionRules() { NotBuilt("ClearCollisions: not built"); }
