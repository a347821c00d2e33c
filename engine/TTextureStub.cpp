// Stubs of the texture cache and its filters until they are built.
#include "engine/EngineSeams.h"
#include "engine/NotBuilt.h"

void AddStartupTextureFilter() { NotBuilt("AddStartupTextureFilter: not built"); }

void FreeCachedTextures() { NotBuilt("FreeCachedTextures: not built"); }
