// Stub of the key-frame animation step until it is built.
#include "engine/NotBuilt.h"
#include "engine/RenderSeams.h"

void AnimateKeyFrames(TEntity*, float) { NotBuilt("AnimateKeyFrames: not built"); }
