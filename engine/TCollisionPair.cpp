#include "engine/TCollisionPair.h"

std::array<std::list<TEntity*>, TCollisionPair::typeCount> TCollisionPair::ent_lists;
