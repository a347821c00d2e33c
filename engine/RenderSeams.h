#pragma once

class TEntity;

// Calls of the world update into engine parts that are not built yet; each does nothing until its part
// fills it in.

// The collision pass of one frame; runs before any animation step.
int UpdateCollisions();
// The MD2 morph step of one entity.
void AnimateMD2Frames(TEntity* ent);
