// TGlobal: the engine-wide globals, opening 3D graphics and the world-wide settings (their OpenGL side is
// in TGlobalGL.cpp).
#include "engine/TGlobal.h"

#include "engine/Color255.h"
#include "engine/JitterTables.h"
#include "engine/TEntity.h"
#include "engine/TPick.h"
#include "engine/TTexture.h"
#include "platform/Draw2D.h"
#include "platform/Window.h"

int TGlobal::width = 0;
int TGlobal::height = 0;
int TGlobal::mode = 0;
int TGlobal::depth = 0;
int TGlobal::rate = 0;
float TGlobal::ambient_red = 0.5f;
float TGlobal::ambient_green = 0.5f;
float TGlobal::ambient_blue = 0.5f;
int TGlobal::vbo_enabled = 0;
int TGlobal::aa = 0;
int TGlobal::ACSIZE = 0;
int TGlobal::jitter = 0;
float TGlobal::j[16][2] = {};
int TGlobal::wireframe = 0;
std::vector<TMesh*> TGlobal::render_list;
std::vector<std::pair<TMesh*, int>> TGlobal::render_keys;
std::vector<TMesh*> TGlobal::render_sprites;
std::vector<TMesh*> TGlobal::pass_meshes;
unsigned long long TGlobal::pass_meshes_of = TGlobal::passMeshesNone;

int TGlobal::DepthForMode(int requestedDepth, int displayMode) {
    if (displayMode == 0 || displayMode == 1) return requestedDepth == 0 ? 16 : requestedDepth;
    return 0;
}

int TGlobal::Graphics3D(int w, int h, int d, int m, int r) {
    width = w;
    height = h;
    depth = DepthForMode(d, m);
    mode = m;
    rate = r;
    // Opened through the 2D layer, so that its own state is in place before GraphicsInit saves it. The
    // accumulation buffer is asked for always; a context without one still opens.
    platform::Graphics(width, height, depth, rate,
                       platform::BackBuffer | platform::DepthBuffer | platform::AccumBuffer);
    return GraphicsInit();
}

int TGlobal::AntiAlias(int samples) {
    if (samples == 0) {
        aa = 0;
        return 0;
    }
    auto table = JitterTable(samples == 1 ? 2 : samples);
    if (table.empty()) {
        aa = 0;
        ACSIZE = 0;
        return 0;
    }
    aa = 1;
    ACSIZE = static_cast<int>(table.size());
    for (int i = 0; i < ACSIZE; ++i) {
        j[i][0] = table[i][0];
        j[i][1] = table[i][1];
    }
    return 0;
}

int TGlobal::AmbientLight(float red, float green, float blue) {
    return StoreColor255(ambient_red, ambient_green, ambient_blue, red, green, blue);
}

int TGlobal::ClearWorld(int entities, int /*brushes*/, int textures) {
    if (entities != 0) {
        // Each free takes the front entity and its subtree out of the list.
        while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
        TEntity::DeleteFreed();
        ClearCollisions();
        TPick::ent_list.clear();
        TPick::picked_ent = nullptr;
        TPick::picked_surface = nullptr;
    }
    if (textures != 0) {
        // Each free takes its texture out of the list.
        const auto listed = TTexture::tex_list;
        for (const auto& texture : listed) texture->FreeTexture();
    }
    return 0;
}
