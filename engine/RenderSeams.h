#pragma once

#include <list>

class TCamera;
class TEntity;
class TMesh;

// Calls of the world update and the render loop into parts that are not built yet. Each stub lives in
// a file named after the class that will own it (TCollisionStub.cpp, TAnimationStub.cpp, TMD2Stub.cpp,
// TSpriteStub.cpp), does nothing and says so in a debug line.

// The collision pass of one frame; runs before any animation step.
int UpdateCollisions();
// Forgets every collision rule.
void ClearCollisionRules();
// The key-frame animation step of one entity, its advance scaled by `step`.
void AnimateKeyFrames(TEntity* ent, float step);
// The MD2 morph step of one entity.
void AnimateMD2Frames(TEntity* ent);
// Builds the camera-facing matrices of the sprites in the render list.
void UpdateSpriteMatrices(TCamera* cam, std::list<TMesh*>& list);
