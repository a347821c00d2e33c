/*
 * Draws one string into whatever OpenGL state is in force and then puts that state back. The
 * attributes are pushed first, then the matrices are read before the pixel projection replaces
 * them. At the end the matrices are reloaded before glPopAttrib, which also brings back the
 * caller's matrix mode.
 */
#include "platform/GLDrawText.h"

#include <GL/glew.h>

#include <utility>

#include "platform/DefaultFont.h"
#include "platform/Draw2DGL.h"
#include "platform/Draw2DRecorder.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"

namespace platform {

namespace {

// GL_TRANSFORM_BIT covers the matrix mode but not the matrices, hence SavedMatrices. A state
// change added to SetUpTextState must belong to one of these groups.
constexpr GLbitfield savedGroups =
    GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT;

// The three matrices the text replaces; restored by value, because the engine's projection and
// texture stacks may already be as deep as OpenGL guarantees.
struct SavedMatrices {
    GLfloat projection[16], modelview[16], texture[16];
};

SavedMatrices SaveMatrices() {
    SavedMatrices saved;
    glGetFloatv(GL_PROJECTION_MATRIX, saved.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, saved.modelview);
    // The texture matrix belongs to the active texture unit, so saving and restoring must happen
    // with the same unit active.
    glGetFloatv(GL_TEXTURE_MATRIX, saved.texture);
    return saved;
}

void RestoreMatrices(const SavedMatrices& saved) {
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(saved.texture);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(saved.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(saved.modelview);
}

void SetUpTextState() {
    // Enabled 3D or cube map texturing takes precedence over GL_TEXTURE_2D and would replace the
    // glyph atlas.
    for (GLenum capability :
         {GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_LIGHTING, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_COLOR_LOGIC_OP,
          GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE, GL_TEXTURE_1D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP,
          GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) {
        glDisable(capability);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    // The atlas holds alpha only, so modulating keeps the current colour and scales its alpha by
    // the glyph's coverage.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Pixels of the current viewport (the camera's), not of the whole window.
void LoadViewportProjection() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    gl2d::LoadPixelProjection(viewport[2], viewport[3]);
}

}  // namespace

void GLDrawText(const std::string& text, int x, int y) {
    ImageFont& font = *DefaultImageFont();
    // Reported before the early return, so empty text and text without an open window are recorded
    // too.
    if (Draw2DRecorder::Recording()) {
        DrawRecord record;
        record.op = DrawOp::EngineText;
        record.x = float(x);
        record.y = float(y);
        record.width = float(font.TextWidth(text));
        record.height = float(font.Height());
        record.text = text;
        Draw2DRecorder::Report(std::move(record));
    }
    if (text.empty() || !GraphicsOpen()) return;

    gl2d::PrepareContext();
    glPushAttrib(savedGroups);
    gl2d::DisableOtherTextureUnits();
    SetUpTextState();
    const SavedMatrices saved = SaveMatrices();
    LoadViewportProjection();
    // Must precede glBegin, since textures cannot be bound or created between glBegin and glEnd.
    font.BindTexture();
    glBegin(GL_QUADS);
    gl2d::EmitText(font, Placement(Draw2DState{}, float(x), float(y)), 0, 0, text);
    glEnd();
    RestoreMatrices(saved);
    glPopAttrib();
}

}  // namespace platform
