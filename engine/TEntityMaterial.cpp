// TEntity: the material operations, each acting on the entity's own brush in place.
#include "engine/TBrush.h"
#include "engine/TEntity.h"

// Passes material settings on to the entity's own brush; without one, as after FreeEntity, they do
// nothing and give 0. The fade range and the culling radius are fields of the entity instead.
int TEntity::EntityColor(float red, float green, float blue) {
    return brush ? brush->BrushColor(red, green, blue) : 0;
}

int TEntity::EntityAlpha(float alpha) { return brush ? brush->BrushAlpha(alpha) : 0; }

int TEntity::EntityShininess(float shine) { return brush ? brush->BrushShininess(shine) : 0; }

int TEntity::EntityTexture(const std::shared_ptr<TTexture>& texture, int frame, int index) {
    return brush ? brush->BrushTexture(texture, frame, index) : 0;
}

int TEntity::EntityBlend(int blend) { return brush ? brush->BrushBlend(blend) : 0; }

int TEntity::EntityFX(int fx) { return brush ? brush->BrushFX(fx) : 0; }

int TEntity::EntityAutoFade(float near, float far) {
    auto_fade = 1;
    fade_near = near;
    fade_far = far;
    return 0;
}

int TEntity::PaintEntity(const std::shared_ptr<TBrush>& paint) {
    // The entity keeps its own brush object and does not share `paint`.
    if (paint && brush) brush->Paint(*paint);
    return 0;
}

int TEntity::MeshCullRadius(float radius) {
    // A radius of 5 is stored as -5; BoundingSphereNew takes the absolute value.
    cull_radius = -radius;
    return 0;
}
