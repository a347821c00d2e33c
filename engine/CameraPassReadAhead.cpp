#include "engine/CameraPassReadAhead.h"

#include "engine/CacheAsk.h"
#include "engine/TBrush.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

// The colours, blending, effects and first texture slot: what the pass reads of a brush.
void AskBrush(const TBrush& brush) {
    AskCache(&brush);
    AskCache(&brush.tex[0]);
}

}  // namespace

CameraPassReadAhead::CameraPassReadAhead(const std::vector<TMesh*>& meshes) : meshes_(meshes) {
    // The places before the first: what the pass's first meshes would have been asked for by then.
    for (std::ptrdiff_t place = -spacing * levels; place < 0; ++place) Fetch(place);
}

void CameraPassReadAhead::Step(std::size_t place) { Fetch(static_cast<std::ptrdiff_t>(place)); }

const TMesh* CameraPassReadAhead::At(std::ptrdiff_t place) const {
    return place >= 0 && place < static_cast<std::ptrdiff_t>(meshes_.size()) ? meshes_[place] : nullptr;
}

void CameraPassReadAhead::Fetch(std::ptrdiff_t place) const {
    // Each level reads only what a level further ahead asked for, some places earlier; the nearest is
    // still one place ahead of the pass.
    std::ptrdiff_t ahead = spacing * levels;
    if (const TMesh* mesh = At(place + ahead)) {
        // An object's fields can cross into the next cache line: both ends of what is read are asked for.
        AskCache(mesh);  // the type and parent
        AskCache(&mesh->mat);
        AskCache(&mesh->mat.grid[3][3]);
        AskCache(&mesh->sz);  // the local scale, for the bounding sphere
        AskCache(&mesh->hide);
        AskCache(&mesh->cull_radius);
        AskCache(&mesh->min_x);
        AskCache(&mesh->anim_surf_list);
    }
    ahead -= spacing;
    if (const TMesh* mesh = At(place + ahead)) {
        if (const TBrush* brush = mesh->brush.get()) AskBrush(*brush);
        AskCache(mesh->surf_list.get());
    }
    ahead -= spacing;
    if (const TMesh* mesh = At(place + ahead); mesh && !mesh->surf_list->empty())
        AskCache(mesh->surf_list->data());
    ahead -= spacing;
    if (const TMesh* mesh = At(place + ahead)) {
        for (const auto& surf : *mesh->surf_list) {
            if (!surf) continue;
            AskCache(&surf->no_verts);
            AskCache(&surf->alpha_enable);
        }
    }
    ahead -= spacing;
    if (const TMesh* mesh = At(place + ahead)) {
        for (const auto& surf : *mesh->surf_list)
            if (surf && surf->brush) AskBrush(*surf->brush);
    }
}
