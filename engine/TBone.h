#pragma once

#include "engine/TEntity.h"

// A bone of an animated model's skeleton. Empty until bones are built: no entity is one yet.
class TBone : public TEntity {};

// The entity as a bone, or none when it is another kind of entity.
TBone* AsBone(TEntity* ent);
