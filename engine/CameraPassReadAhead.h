#pragma once

#include <list>

class TEntity;
class TMesh;

// The camera pass reads, for every mesh, the entity, its brush, its list of surfaces, each surface and
// that surface's brush: objects made one at a time and spread over memory, so that each read would wait
// for memory. While the pass visits one entity, this asks the cache for the objects of the entities a few
// places further on in the list, one level deeper at each place nearer, so that they are at hand when the
// pass comes to them. It only reads live entities and never changes what the pass does.
class CameraPassReadAhead {
  public:
    explicit CameraPassReadAhead(const std::list<TEntity*>& list);

    // Called once before each entity the pass visits, in list order.
    void Step();

  private:
    // How many places ahead of the pass the first objects of an entity are asked for.
    static constexpr int lead = 7;

    TMesh* MeshAt(int place) const;

    std::list<TEntity*>::const_iterator next_, end_;
    TEntity* ahead_[lead] = {};  // [0] is the entity the pass visits now, [lead - 1] the newest
};
