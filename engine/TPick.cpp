#include "engine/TPick.h"

std::list<TEntity*> TPick::ent_list;
TEntity* TPick::picked_ent = nullptr;
TSurface* TPick::picked_surface = nullptr;
