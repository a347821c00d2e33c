#include "engine/EngineSeams.h"

#include "engine/TGlobal.h"

void AddStartupTextureFilter() {}

void FreeCachedTextures() {}

int TGlobal::ClearCollisions() { return 0; }
