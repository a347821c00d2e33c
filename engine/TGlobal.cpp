// TGlobal: the engine-wide globals, opening 3D graphics and the world-wide settings.
#include "engine/TGlobal.h"

#include <GL/glew.h>

#include <string>

#include "engine/Color255.h"
#include "engine/JitterTables.h"
#include "engine/TEntity.h"
#include "engine/THardwareInfo.h"
#include "engine/TPick.h"
#include "engine/TTexture.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"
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

int TGlobal::GraphicsInit() {
    // Every texture loaded from now on is coloured and mip-mapped, until the filters are cleared.
    TTexture::TextureFilter("", TTexture::flagColor | TTexture::flagMipmapped);
    glewExperimental = GL_TRUE;
    GLenum status = glewInit();
    if (status != GLEW_OK)
        platform::DebugLog(std::string("glewInit: ") +
                           reinterpret_cast<const char*>(glewGetErrorString(status)));
    THardwareInfo::GetInfo();
    vbo_enabled = THardwareInfo::VBOSupport;
    // Opening graphics again keeps the context but unwinds its stacks, so this is the only saved level.
    Save2DState();
    Apply3DState();
    return 0;
}

void TGlobal::Save2DState() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    const bool hasColorMatrix = platform::HasColorMatrix();
    for (GLenum stack : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE, GL_COLOR}) {
        if (stack == GL_COLOR && !hasColorMatrix) continue;
        glMatrixMode(stack);
        glPushMatrix();
    }
}

int TGlobal::EnableStates() {
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE})
        glEnable(cap);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) glEnableClientState(array);
    return 0;
}

void TGlobal::Apply3DState() {
    EnableStates();
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // Where a texture enables the alpha test, it keeps fragments of alpha 0.5 and more.
    glAlphaFunc(GL_GEQUAL, 0.5f);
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

int TGlobal::Wireframe(int on) {
    glPolygonMode(GL_FRONT, on != 0 ? GL_LINE : GL_FILL);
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
