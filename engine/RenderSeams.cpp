/*
 * The step returns at once and leaves the entity unchanged.
 */
#include "engine/RenderSeams.h"

#include "engine/TGlobal.h"

void AnimateKeyFrames(TEntity*, float) {}
