#pragma once

class TEntity;

// Calls of the world update into engine parts that are not built yet; each does nothing until its part
// fills it in.

// The MD2 morph step of one entity.
void AnimateMD2Frames(TEntity* ent);
