// Stub of the MD2 morph step until it is built.
#include "engine/NotBuilt.h"
#include "engine/RenderSeams.h"

void AnimateMD2Frames(TEntity*) { NotBuilt("AnimateMD2Frames: not built"); }
