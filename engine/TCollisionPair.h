#pragma once

#include <array>
#include <list>

class TEntity;

// Collision state that the entity operations keep in step. The rules and the collision pass come with the
// collision code.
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
    // One entity list per collision type 0..99; an entity of type t (1..99) is in list t and no other.
    static std::array<std::list<TEntity*>, typeCount> ent_lists;
};
