/*
 * Creates, fills, copies and compares materials. A copy has its own colour, modes and slots but
 * shares the textures in them, so refilling a slot affects one brush while a change to a texture
 * itself shows in both. GetEntityBrush and GetSurfaceBrush hand out such copies, so editing the
 * result leaves the owner unchanged.
 */
#include "engine/TBrush.h"

#include <algorithm>

#include "engine/Color255.h"
#include "engine/TEntity.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"

std::shared_ptr<TBrush> TBrush::Copy() const { return std::make_shared<TBrush>(*this); }

std::shared_ptr<TBrush> TBrush::CreateBrush(float r, float g, float b) {
    auto brush = std::make_shared<TBrush>();
    brush->BrushColor(r, g, b);
    return brush;
}

std::shared_ptr<TBrush> TBrush::LoadBrush(const std::string& file, int flags, float, float) {
    auto brush = std::make_shared<TBrush>();
    brush->tex[0] = TTexture::LoadTexture(file, flags);
    brush->no_texs = 1;
    return brush;
}

int TBrush::BrushColor(float r, float g, float b) { return StoreColor255(red, green, blue, r, g, b); }

int TBrush::BrushTexture(const std::shared_ptr<TTexture>& texture, int frame, int index) {
    if (index < 0 || index >= slotCount) return 0;
    tex[index] = texture;
    // The count only grows: filling slot 3 makes it 4, and emptying slot 3 again leaves it at 4.
    no_texs = std::max(no_texs, index + 1);
    // Frame 9 of a texture with 4 frames becomes 3; without a texture there is no upper limit.
    if (texture) frame = std::min(std::max(frame, 0), texture->no_frames - 1);
    // A texture without frames would clamp to -1; the frame is an index and stays at least 0.
    tex_frame = std::max(frame, 0);
    return 0;
}

void TBrush::Paint(const TBrush& source) {
    // The assignment below overwrites every field, so the target's own frame is saved first and
    // put back after.
    const int keptFrame = tex_frame;
    *this = source;
    tex_frame = keptFrame;
}

std::shared_ptr<TBrush> TBrush::GetEntityBrush(TEntity* entity) {
    return entity && entity->brush ? entity->brush->Copy() : nullptr;
}

std::shared_ptr<TBrush> TBrush::GetSurfaceBrush(TSurface* surface) {
    return surface && surface->brush ? surface->brush->Copy() : nullptr;
}

namespace {

bool SameTexture(const TTexture* a, const TTexture* b) {
    if (!a || !b) return a == b;
    return a->gltex == b->gltex && a->blend == b->blend && a->coords == b->coords;
}

}  // namespace

int TBrush::CompareBrushes(const std::shared_ptr<TBrush>& a, const std::shared_ptr<TBrush>& b) {
    if (!a || !b) return a == b ? 1 : 0;
    if (a->no_texs != b->no_texs) return 0;
    if (a->red != b->red || a->green != b->green || a->blue != b->blue) return 0;
    if (a->alpha != b->alpha || a->shine != b->shine) return 0;
    if (a->blend != b->blend || a->fx != b->fx) return 0;
    // Compares all eight slots, whatever no_texs says; two empty slots match.
    for (int i = 0; i < slotCount; ++i) {
        if (!SameTexture(a->tex[i].get(), b->tex[i].get())) return 0;
    }
    return 1;
}
