#pragma once

class TEntity;

// Calls of the world update into parts that are not built yet. Each stub lives in a file named after the
// class that will own it (TAnimationStub.cpp), does nothing and says so in a debug line.

// The key-frame animation step of one entity, its advance scaled by `step`.
void AnimateKeyFrames(TEntity* ent, float step);
