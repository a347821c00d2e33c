#pragma once

#include <cstddef>
#include <vector>

class TMesh;

// The camera pass reads, for every mesh, the entity, its brush, its list of surfaces, each surface and
// that surface's brush: objects made one at a time and spread over memory, so that each read would wait
// for memory. While the pass visits one mesh, this asks the cache for the objects of the meshes a few
// places further on, one level deeper at each place nearer, so that they are at hand when the pass comes
// to them. It only reads live meshes and never changes what the pass does.
class CameraPassReadAhead {
  public:
    explicit CameraPassReadAhead(const std::vector<TMesh*>& meshes);

    // Called once before the pass visits meshes[place], for each place in order.
    void Step(std::size_t place);

  private:
    // How many places separate two levels: the time one level's fetch has before the next reads it.
    static constexpr std::ptrdiff_t spacing = 4;
    // The levels: the entity; its brush and surface list; the list's slots; the surfaces; their brushes.
    static constexpr std::ptrdiff_t levels = 5;

    void Fetch(std::ptrdiff_t place) const;
    const TMesh* At(std::ptrdiff_t place) const;

    const std::vector<TMesh*>& meshes_;
};
