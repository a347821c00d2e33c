#include "engine/commands/BrushCommands.h"

#include "engine/commands/Handles.h"

#include "engine/TBrush.h"
#include "engine/TEntity.h"

std::shared_ptr<TBrush> CreateBrush(float r, float g, float b) { return TBrush::CreateBrush(r, g, b); }
std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags, float uScale, float vScale) {
    return TBrush::LoadBrush(file, flags, uScale, vScale);
}
int FreeBrush(const std::shared_ptr<TBrush>& brush) { return brush ? brush->FreeBrush() : 0; }
int BrushColor(const std::shared_ptr<TBrush>& brush, float r, float g, float b) {
    return brush ? brush->BrushColor(r, g, b) : 0;
}
int BrushAlpha(const std::shared_ptr<TBrush>& brush, float alpha) {
    return brush ? brush->BrushAlpha(alpha) : 0;
}
int BrushShininess(const std::shared_ptr<TBrush>& brush, float shine) {
    return brush ? brush->BrushShininess(shine) : 0;
}
int BrushTexture(const std::shared_ptr<TBrush>& brush, const std::shared_ptr<TTexture>& texture, int frame,
                 int index) {
    return brush ? brush->BrushTexture(texture, frame, index) : 0;
}
int BrushBlend(const std::shared_ptr<TBrush>& brush, int blend) {
    return brush ? brush->BrushBlend(blend) : 0;
}
int BrushFX(const std::shared_ptr<TBrush>& brush, int fx) { return brush ? brush->BrushFX(fx) : 0; }
std::shared_ptr<TBrush> GetSurfaceBrush(TSurface* surface) { return TBrush::GetSurfaceBrush(surface); }

int EntityColor(TEntity* ent, float r, float g, float b) {
    return Live(ent, __func__) ? ent->EntityColor(r, g, b) : 0;
}
int EntityAlpha(TEntity* ent, float alpha) { return Live(ent, __func__) ? ent->EntityAlpha(alpha) : 0; }
int EntityShininess(TEntity* ent, float shine) {
    return Live(ent, __func__) ? ent->EntityShininess(shine) : 0;
}
int EntityTexture(TEntity* ent, const std::shared_ptr<TTexture>& texture, int frame, int index) {
    return Live(ent, __func__) ? ent->EntityTexture(texture, frame, index) : 0;
}
int EntityBlend(TEntity* ent, int blend) { return Live(ent, __func__) ? ent->EntityBlend(blend) : 0; }
int EntityFX(TEntity* ent, int fx) { return Live(ent, __func__) ? ent->EntityFX(fx) : 0; }
int EntityAutoFade(TEntity* ent, float near, float far) {
    return Live(ent, __func__) ? ent->EntityAutoFade(near, far) : 0;
}
int PaintEntity(TEntity* ent, const std::shared_ptr<TBrush>& brush) {
    return Live(ent, __func__) ? ent->PaintEntity(brush) : 0;
}
std::shared_ptr<TBrush> GetEntityBrush(TEntity* ent) { return TBrush::GetEntityBrush(ent); }
