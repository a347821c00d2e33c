// TGlobal's OpenGL side: the set-up after the display opens, the engine's 3D state, and the 2D layer's
// state saved on OpenGL's stacks and brought back.
#include <GL/glew.h>

#include <string>

#include "engine/TGlobal.h"
#include "engine/THardwareInfo.h"
#include "engine/TRenderStateGL.h"
#include "engine/TTexture.h"
#include "platform/Log.h"
#include "platform/Window.h"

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

namespace {

// Runs `step` with each matrix stack the 2D state is saved on selected: the colour matrix only where
// the context has one.
template <typename Step>
void ForEachSavedStack(Step step) {
    const bool hasColorMatrix = platform::HasColorMatrix();
    for (GLenum stack : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE, GL_COLOR}) {
        if (stack == GL_COLOR && !hasColorMatrix) continue;
        glMatrixMode(stack);
        step();
    }
}

}  // namespace

void TGlobal::Save2DState() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    ForEachSavedStack([] { glPushMatrix(); });
}

void TGlobal::Restore2DState() {
    glPopClientAttrib();
    glPopAttrib();
    ForEachSavedStack([] { glPopMatrix(); });
    // The 2D layer draws without fog.
    TRenderStateGL::SetStandingFog(false);
}

int TGlobal::EnableStates() {
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE})
        glEnable(cap);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) glEnableClientState(array);
    return 0;
}

void TGlobal::Apply3DState() {
    EnableStates();
    TRenderStateGL::SetStandingFog(true);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // Where a texture enables the alpha test, it keeps fragments of alpha 0.5 and more.
    glAlphaFunc(GL_GEQUAL, 0.5f);
    // The 2D layer may leave 2D texturing on; a mesh turns on what its textures need.
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, wireframe != 0 ? GL_LINE : GL_FILL);
}

int TGlobal::Wireframe(int on) {
    wireframe = on != 0 ? 1 : 0;
    glPolygonMode(GL_FRONT, wireframe != 0 ? GL_LINE : GL_FILL);
    return 0;
}
