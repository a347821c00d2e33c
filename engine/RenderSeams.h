#pragma once

class TEntity;

// Calls of the world update into engine parts that are not built yet; each does nothing until its part
// fills it in.

// The key-frame animation step of one entity, its advance scaled by `step`.
void AnimateKeyFrames(TEntity* ent, float step);
