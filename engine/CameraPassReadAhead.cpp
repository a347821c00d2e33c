#include "engine/CameraPassReadAhead.h"

#include <algorithm>

#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

void Fetch(const void* address) { __builtin_prefetch(address); }

}  // namespace

CameraPassReadAhead::CameraPassReadAhead(const std::list<TEntity*>& list)
    : next_(list.begin()), end_(list.end()) {
    for (int i = 0; i < lead - 1; ++i) Step();
}

TMesh* CameraPassReadAhead::MeshAt(int place) const {
    return ahead_[place] ? ahead_[place]->AsMesh() : nullptr;
}

void CameraPassReadAhead::Step() {
    std::move(ahead_ + 1, ahead_ + lead, ahead_);
    ahead_[lead - 1] = next_ != end_ ? *next_++ : nullptr;
    if (next_ != end_) Fetch(&*next_);  // the list's own next link

    // Each stage reads only what an earlier stage fetched.
    if (const TEntity* e = ahead_[lead - 1]) {
        Fetch(e);  // the type, parent and matrix
        Fetch(&e->hide);
        Fetch(&e->brush);
    }
    if (const TMesh* mesh = MeshAt(lead - 2)) {
        Fetch(&mesh->cull_radius);
        Fetch(&mesh->anim);
        Fetch(&mesh->min_x);
        Fetch(&mesh->surf_list);
        Fetch(&mesh->reset_bounds);
    }
    if (const TMesh* mesh = MeshAt(lead - 3)) {
        if (mesh->brush) Fetch(mesh->brush.get());
        Fetch(mesh->surf_list.get());
    }
    if (const TMesh* mesh = MeshAt(lead - 4); mesh && !mesh->surf_list->empty())
        Fetch(mesh->surf_list->data());
    if (const TMesh* mesh = MeshAt(lead - 5)) {
        for (const auto& surf : *mesh->surf_list) {
            if (!surf) continue;
            Fetch(surf.get());
            Fetch(&surf->brush);
            Fetch(&surf->alpha_enable);
        }
    }
    if (const TMesh* mesh = MeshAt(lead - 6)) {
        for (const auto& surf : *mesh->surf_list)
            if (surf && surf->brush) Fetch(surf->brush.get());
    }
}
