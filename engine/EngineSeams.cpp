#include "engine/EngineSeams.h"

#include "engine/TGlobal.h"

void AddStartupTextureFilter() {}

void FreeCachedTextures() {}

int QueryVBOSupport() { return 0; }

int TGlobal::ClearCollisions() { return 0; }
