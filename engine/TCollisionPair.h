#pragma once

#include <array>
#include <list>

class TEntity;

// Collision state that the entity operations keep in step. The rules and the collision pass come with the
// collision code.
class TCollisionPair {
  public:
    static constexpr int typeCount = 100;
    // One entity list per collision type 0..99; an entity of type t (1..99) is in list t and no other.
    static std::array<std::list<TEntity*>, typeCount> ent_lists;
};
