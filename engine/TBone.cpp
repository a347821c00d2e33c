#include "engine/TBone.h"

TBone* AsBone(TEntity* ent) { return dynamic_cast<TBone*>(ent); }
