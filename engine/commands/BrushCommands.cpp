/*
 * Free-function commands for brushes and for the look of entities, forwarding to TBrush, TEntity
 * or TMesh. A command that acts on a brush, surface or entity first has it checked by Admit or
 * AdmitMesh, and a refusal returns 0 or null without reaching the engine object. `__func__` is
 * passed along so that the debug line names the command rather than the check.
 */
#include "engine/commands/BrushCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TBrush.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"

std::shared_ptr<TBrush> CreateBrush(float r, float g, float b) { return TBrush::CreateBrush(r, g, b); }
std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags, float uScale, float vScale) {
    return TBrush::LoadBrush(file, flags, uScale, vScale);
}
// The pointer comes in as a const reference, so the caller still holds the brush afterwards; the
// object goes away when its last shared_ptr does.
int FreeBrush(const std::shared_ptr<TBrush>& brush) {
    return Admit(brush, __func__) ? brush->FreeBrush() : 0;
}
int BrushColor(const std::shared_ptr<TBrush>& brush, float r, float g, float b) {
    return Admit(brush, __func__) ? brush->BrushColor(r, g, b) : 0;
}
int BrushAlpha(const std::shared_ptr<TBrush>& brush, float alpha) {
    return Admit(brush, __func__) ? brush->BrushAlpha(alpha) : 0;
}
int BrushShininess(const std::shared_ptr<TBrush>& brush, float shine) {
    return Admit(brush, __func__) ? brush->BrushShininess(shine) : 0;
}
// Only the brush is checked; the texture is handed on as it came, empty or not.
int BrushTexture(const std::shared_ptr<TBrush>& brush, const std::shared_ptr<TTexture>& texture, int frame,
                 int index) {
    return Admit(brush, __func__) ? brush->BrushTexture(texture, frame, index) : 0;
}
int BrushBlend(const std::shared_ptr<TBrush>& brush, int blend) {
    return Admit(brush, __func__) ? brush->BrushBlend(blend) : 0;
}
int BrushFX(const std::shared_ptr<TBrush>& brush, int fx) {
    return Admit(brush, __func__) ? brush->BrushFX(fx) : 0;
}
std::shared_ptr<TBrush> GetSurfaceBrush(TSurface* surface) {
    return Admit(surface, __func__) ? TBrush::GetSurfaceBrush(surface) : nullptr;
}

int EntityColor(TEntity* ent, float r, float g, float b) {
    return Admit(ent, __func__) ? ent->EntityColor(r, g, b) : 0;
}
int EntityAlpha(TEntity* ent, float alpha) { return Admit(ent, __func__) ? ent->EntityAlpha(alpha) : 0; }
int EntityShininess(TEntity* ent, float shine) {
    return Admit(ent, __func__) ? ent->EntityShininess(shine) : 0;
}
// Texturing is a TMesh operation, so the handle must pass the class check too: a live camera or
// pivot is refused with 0.
int EntityTexture(TEntity* ent, const std::shared_ptr<TTexture>& texture, int frame, int index) {
    TMesh* mesh = AdmitMesh(ent, __func__);
    return mesh ? mesh->EntityTexture(texture, frame, index) : 0;
}
int EntityBlend(TEntity* ent, int blend) { return Admit(ent, __func__) ? ent->EntityBlend(blend) : 0; }
int EntityFX(TEntity* ent, int fx) { return Admit(ent, __func__) ? ent->EntityFX(fx) : 0; }
int EntityAutoFade(TEntity* ent, float near, float far) {
    return Admit(ent, __func__) ? ent->EntityAutoFade(near, far) : 0;
}
int PaintEntity(TEntity* ent, const std::shared_ptr<TBrush>& brush) {
    TMesh* mesh = AdmitMesh(ent, __func__);
    // `&&` binds tighter than `?:`, so both checks guard the call. The brush is not looked at once
    // the mesh is refused, which keeps it to one debug line.
    return mesh && Admit(brush, __func__) ? mesh->PaintEntity(brush) : 0;
}
// Since the result is a copy, changing it leaves the entity as it was until the brush is given
// back through PaintEntity.
std::shared_ptr<TBrush> GetEntityBrush(TEntity* ent) {
    return Admit(ent, __func__) ? TBrush::GetEntityBrush(ent) : nullptr;
}
