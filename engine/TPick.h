#pragma once

#include <list>

class TEntity;
class TSurface;

// Picking state that the entity operations keep in step. The picks themselves come with the picking code.
class TPick {
  public:
    // Pick modes (`TEntity::pick_mode`).
    static constexpr int modeNone = 0;
    static constexpr int modeSphere = 1;
    static constexpr int modePolygon = 2;
    static constexpr int modeBox = 3;

    // Every entity whose pick mode is not 0, once each.
    static std::list<TEntity*> ent_list;
    // What the last pick hit, or none.
    static TEntity* picked_ent;
    static TSurface* picked_surface;
};
