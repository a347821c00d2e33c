#include "game/CelShade.h"

#include <algorithm>
#include <string>

#include "engine/TBrush.h"
#include "engine/TMesh.h"
#include "engine/TTexture.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "engine/commands/TextureCommands.h"
#include "framework/ValueTypes.h"

namespace {

constexpr int rampFlags = TTexture::flagSphereMap;
constexpr int outlineFx = TBrush::fxFullBright | TBrush::fxNoFog;

// The cache hands a texture out again only while its blend is the fresh load's, so the added ramp (blend 3)
// would be loaded anew for every entity. One copy is kept instead, for as long as the cache lists it.
std::weak_ptr<TTexture>& KeptSecondRamp() {
    static std::weak_ptr<TTexture> kept;
    return kept;
}

bool Listed(const TexturePtr& texture) {
    const auto& cache = TTexture::tex_list;
    return std::find(cache.begin(), cache.end(), texture) != cache.end();
}

// The added ramp: the kept copy, or a fresh load (none when the file is missing: the load says so).
TexturePtr SecondRamp() {
    if (TexturePtr kept = KeptSecondRamp().lock(); kept && Listed(kept)) return kept;
    TexturePtr loaded = LoadTexture(celshade::secondRampFile, rampFlags);
    if (loaded) {
        TextureBlend(loaded, TTexture::blendAdd);
        KeptSecondRamp() = loaded;
    }
    return loaded;
}

// Every vertex of every surface, the last included, out along its normal.
void PushOut(TMesh* mesh, float width) {
    const int surfaces = CountSurfaces(mesh);
    for (int s = 1; s <= surfaces; ++s) {
        TSurface* surface = GetSurface(mesh, s);
        const int vertices = CountVertices(surface);
        for (int v = 0; v < vertices; ++v)
            VertexCoords(surface, v, VertexX(surface, v) + VertexNX(surface, v) * width,
                         VertexY(surface, v) + VertexNY(surface, v) * width,
                         VertexZ(surface, v) + VertexNZ(surface, v) * width);
    }
}

}  // namespace

int apply_celshade(TEntity* entity) {
    TexturePtr first = LoadTexture(celshade::firstRampFile, rampFlags);
    TexturePtr second = SecondRamp();
    EntityFX(entity, TBrush::fxFullBright);
    EntityTexture(entity, first, 0, celshade::firstRampSlot);
    EntityTexture(entity, second, 0, celshade::secondRampSlot);
    return 0;
}

int remove_celshade(TEntity* entity) {
    // The entity's own brush without the ramps, painted back (none for a dead handle: the command says so).
    std::shared_ptr<TBrush> brush = GetEntityBrush(entity);
    if (!brush) return 0;
    for (int slot : {celshade::firstRampSlot, celshade::secondRampSlot}) {
        brush->tex[slot].reset();
        // Unpaired calls must not drive the count below nothing.
        brush->no_texs = std::max(brush->no_texs - 1, 0);
    }
    PaintEntity(entity, brush);
    return 0;
}

int Cel_Outline(TMesh* mesh, std::shared_ptr<SColor> colour, float width) {
    if (!colour) colour = _SCOLOR(0, 0, 0, 255);
    TMesh* hull = CopyMesh(mesh, nullptr);
    if (!hull) return 0;
    // Shared normals keep the pushed-out hull closed at hard edges.
    UpdateNormals(hull);
    EntityFX(hull, outlineFx);
    PushOut(hull, width);
    // Only the inside of the hull is drawn: a rim around the mesh.
    FlipMesh(hull);
    EntityColor(hull, float(colour->_red), float(colour->_green), float(colour->_blue));
    PositionEntity(hull, EntityX(mesh, 1), EntityY(mesh, 1), EntityZ(mesh, 1), 1);
    if (const std::string name = EntityName(mesh); !name.empty())
        NameEntity(hull, celshade::outlinePrefix + name);
    EntityParent(hull, mesh, 1);
    return 0;
}
