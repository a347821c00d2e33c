#pragma once

#include <array>
#include <list>

class TEntity;

// A collision rule: movers of `src_type` are swept against the entities of `des_type` by `col_method`
// and answer with `response`. The rules and the per-type entity lists are engine-wide.
class TCollisionPair {
  public:
    static constexpr int typeCount = 100;

    // Collision methods (`col_method`): what the moving ellipsoid is tested against.
    static constexpr int methodSphere = 1;
    static constexpr int methodPolygon = 2;
    static constexpr int methodBox = 3;

    // Responses (`response`); any other value slides without a length limit.
    static constexpr int responseStop = 1;
    static constexpr int responseSlide = 2;      // limited to the remaining distance
    static constexpr int responseSlideXZ = 3;    // limited to the remaining horizontal distance
    static constexpr int responseSlideFree = 4;  // any value other than 1, 2 and 3 does the same

    int src_type = 0;
    int des_type = 0;
    int col_method = 0;
    int response = 0;

    // Every rule in the order it was first registered; at most one per pair of types.
    static std::list<TCollisionPair> list;
    // One entity list per collision type 0..99; an entity of type t (1..99) is in list t and no other.
    // An empty list behaves as one that was never made.
    static std::array<std::list<TEntity*>, typeCount> ent_lists;

    // Whether `type` names a list that an entity can join (1..99).
    static bool ListedType(int type) { return type > 0 && type < typeCount; }
};
