#pragma once

#include <memory>
#include <string>

class TBrush;
class TEntity;
class TSurface;
class TTexture;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Brushes: free-standing materials (colours 0..255, alpha 0..1). A null brush does nothing but write a debug
// line.
std::shared_ptr<TBrush> CreateBrush(float r, float g, float b);  // a new brush of a colour
std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags, float uScale,
                                  float vScale);                                  // textured
int FreeBrush(const std::shared_ptr<TBrush>& brush);                              // does nothing
int BrushColor(const std::shared_ptr<TBrush>& brush, float r, float g, float b);  // colour 0..255
int BrushAlpha(const std::shared_ptr<TBrush>& brush, float alpha);                // opacity 0..1
int BrushShininess(const std::shared_ptr<TBrush>& brush, float shine);            // specular strength
int BrushTexture(const std::shared_ptr<TBrush>& brush, const std::shared_ptr<TTexture>& texture, int frame,
                 int index);                                      // texture into slot 0..7
int BrushBlend(const std::shared_ptr<TBrush>& brush, int blend);  // 1 alpha, 2 multiply, 3 add
int BrushFX(const std::shared_ptr<TBrush>& brush, int fx);        // effect flags
std::shared_ptr<TBrush> GetSurfaceBrush(TSurface* surface);       // a copy of a surface's brush

// Entity appearance, through the entity's own brush. A null entity, or one that is not a mesh for
// EntityTexture and PaintEntity, does nothing.
int EntityColor(TEntity* ent, float r, float g, float b);  // colour 0..255 [G]
int EntityAlpha(TEntity* ent, float alpha);                // opacity 0..1
int EntityShininess(TEntity* ent, float shine);            // specular strength
int EntityTexture(TEntity* ent, const std::shared_ptr<TTexture>& texture, int frame,
                  int index);                                         // slot 0..7 [G]
int EntityBlend(TEntity* ent, int blend);                             // a mesh's surfaces too
int EntityFX(TEntity* ent, int fx);                                   // effect flags [G]
int EntityAutoFade(TEntity* ent, float near, float far);              // fade out with camera distance
int PaintEntity(TEntity* ent, const std::shared_ptr<TBrush>& brush);  // all of a brush but its frame
std::shared_ptr<TBrush> GetEntityBrush(TEntity* ent);                 // a copy of the entity's brush
