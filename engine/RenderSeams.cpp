#include "engine/RenderSeams.h"

#include "engine/TGlobal.h"

void AnimateMD2Frames(TEntity*) {}
