#include "engine/RenderSeams.h"

#include "engine/TGlobal.h"

void AnimateKeyFrames(TEntity*, float) {}

void AnimateMD2Frames(TEntity*) {}

int TGlobal::UpdateSprites(TCamera*, std::list<TMesh*>&) { return 0; }
