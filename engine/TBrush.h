#pragma once

#include <array>
#include <memory>
#include <string>

class TEntity;
class TSurface;
class TTexture;

// A material: colour, alpha, shininess, blend mode, effect flags, one texture frame and eight
// texture slots. Brushes are shared by reference; the textures in their slots are shared too.
class TBrush {
  public:
    static constexpr int slotCount = 8;

    // Blend modes (`blend`).
    static constexpr int blendDefault = 0;  // alpha blending, or none for an opaque mesh
    static constexpr int blendAlpha = 1;
    static constexpr int blendMultiply = 2;
    static constexpr int blendAdd = 3;

    // Effect bits (`fx`).
    static constexpr int fxFullBright = 1;
    static constexpr int fxVertexColors = 2;
    static constexpr int fxFlat = 4;
    static constexpr int fxNoFog = 8;
    static constexpr int fxNoCulling = 16;
    static constexpr int fxForceAlpha = 32;

    // What every draw reads, first: a brush is mostly read for these, and they share a cache line.
    int no_texs = 0;   // one more than the highest slot filled, or copied from another brush
    float red = 1.0f;  // 0..1; the setters take 0..255
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    float shine = 0.0f;
    int blend = 0;      // 0 defer/alpha, 1 alpha, 2 multiply, 3 add
    int fx = 0;         // 1 full-bright, 2 vertex colours, 4 flat, 8 no fog, 16 no culling, 32 force alpha
    int tex_frame = 0;  // frame of every slot's texture
    std::array<std::shared_ptr<TTexture>, slotCount> tex;
    std::string name;

    // A new brush with every field and texture reference of this one.
    std::shared_ptr<TBrush> Copy() const;
    // Does nothing: a brush lives while something refers to it.
    int FreeBrush() { return 0; }

    // A new brush of a colour given 0..255.
    static std::shared_ptr<TBrush> CreateBrush(float red, float green, float blue);
    // A new brush with the texture of the file in slot 0 (empty when it cannot be loaded) and
    // `no_texs` 1. The two scales are not applied: the texture may be a cached one other brushes share.
    static std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags, float uScale, float vScale);

    int BrushColor(float r, float g, float b);
    int BrushAlpha(float a) { return Set(alpha, a); }
    int BrushShininess(float s) { return Set(shine, s); }
    // Puts a texture (or none, emptying the slot) into slot 0..7 and makes `frame`, clamped to the
    // texture's frames and never below 0, the brush's frame. Another slot number changes nothing.
    int BrushTexture(const std::shared_ptr<TTexture>& texture, int frame, int index);
    int BrushBlend(int b) { return Set(blend, b); }
    int BrushFX(int f) { return Set(fx, f); }

    // Copies everything but `tex_frame` from another brush: how entities and surfaces are painted.
    void Paint(const TBrush& source);

    // A new copy of an entity's or a surface's brush (none for none).
    static std::shared_ptr<TBrush> GetEntityBrush(TEntity* entity);
    static std::shared_ptr<TBrush> GetSurfaceBrush(TSurface* surface);

    // 1 when the two draw alike: every field but `name` and `tex_frame`, textures by their OpenGL
    // names, blend and UV set. Two absent brushes are equal; one absent brush equals nothing.
    static int CompareBrushes(const std::shared_ptr<TBrush>& a, const std::shared_ptr<TBrush>& b);

  private:
    template <class T>
    static int Set(T& field, T value) {
        field = value;
        return 0;
    }
};
