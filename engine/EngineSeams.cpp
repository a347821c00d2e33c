/*
 * Both calls return at once and leave the texture state unchanged.
 */
#include "engine/EngineSeams.h"

void AddStartupTextureFilter() {}

void FreeCachedTextures() {}
