#pragma once

// Builds the engine's module state: runs once, before any other engine call; a second call returns at
// once.
int InitEngineModule();
