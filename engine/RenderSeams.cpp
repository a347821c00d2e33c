#include "engine/RenderSeams.h"

#include "engine/TGlobal.h"

int UpdateCollisions() { return 0; }

void AnimateMD2Frames(TEntity*) {}
