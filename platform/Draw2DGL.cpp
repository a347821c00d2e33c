/*
 * Sets the fixed-function OpenGL state for 2D drawing and emits the quads. ApplyDrawState sets its
 * state anew for each draw instead of tracking changes, because other code shares the context;
 * SetInitialState does much the same for a new window and also turns off client arrays and buffer
 * bindings. ClearViewport goes the other way: it saves the attributes it changes and restores
 * them. All three run PrepareContext first, because extension functions must be loaded before they
 * are called.
 */
#include "platform/Draw2DGL.h"

#include <GL/glew.h>

#include "platform/ImageFont.h"
#include "platform/Window.h"

namespace platform::gl2d {

namespace {

// The whole window as the viewport, in window pixels.
void LoadWindowProjection() {
    glViewport(0, 0, GraphicsWidth(), GraphicsHeight());
    LoadPixelProjection(GraphicsWidth(), GraphicsHeight());
}

// The viewport is kept with y down; OpenGL counts the scissor box from the bottom.
void ApplyScissor(const Draw2DState& state) {
    glEnable(GL_SCISSOR_TEST);
    // In a window 600 high, a viewport at y 100 with height 200 has its lower edge 600 - 100 - 200
    // = 300 pixels from the bottom.
    glScissor(state.viewportX, GraphicsHeight() - state.viewportY - state.viewportHeight, state.viewportWidth,
              state.viewportHeight);
}

void ApplyBlend(int blend, Fill fill) {
    // Glyphs keep the alpha test even in solid mode: their shape is in the texture's alpha alone,
    // so without it each letter would be a filled box.
    const bool masked = blend == BlendMask || (blend == BlendSolid && fill == Fill::Glyphs);
    if (masked) {
        glEnable(GL_ALPHA_TEST);
        // The test sees the texture's alpha multiplied by the drawing alpha, so a drawing alpha
        // below 0.5 drops every pixel.
        glAlphaFunc(GL_GEQUAL, 0.5f);
    } else {
        glDisable(GL_ALPHA_TEST);
    }
    if (blend == BlendMask || blend == BlendSolid) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // A subtracting or min/max equation left by other code would spoil the factors below. The call
    // is core only from OpenGL 1.4, hence the guard.
    if (GLEW_VERSION_1_4) glBlendEquation(GL_FUNC_ADD);
    if (blend == BlendLight) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else if (blend == BlendShade) {
        // Source alpha is not among the factors, so the alpha setting does not change the
        // resulting colours in this mode.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Unit 0 textures 2D images only: no other target, no coordinate generation, colour modulated.
void ApplyFirstTextureUnit(Fill fill) {
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    // An enabled 3D or cube map target takes precedence over the 2D one, and coordinate generation
    // would override glTexCoord2f.
    for (GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S,
                          GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) {
        glDisable(target);
    }
    if (fill == Fill::Flat) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void DisableCapabilities() {
    for (GLenum capability : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_STENCIL_TEST,
                              GL_COLOR_LOGIC_OP, GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE, GL_COLOR_MATERIAL}) {
        glDisable(capability);
    }
    // A wireframe mode or a closed colour mask would otherwise carry over into the 2D draw.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

void LoadPixelProjection(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing height as the bottom and 0 as the top turns y downwards: (0, 0) lands at (-1, 1) in
    // clip space and (width, height) at (1, -1).
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void PrepareContext() {
    static std::uint32_t preparedGeneration = 0;
    // Entry points can differ between contexts, so they are loaded again when the generation
    // number has changed; otherwise this costs one comparison.
    if (preparedGeneration == ContextGeneration()) return;
    glewInit();
    preparedGeneration = ContextGeneration();
}

void DisableOtherTextureUnits() {
    for (int unit = 1; unit < TextureUnits(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_CUBE_MAP);
    }
    // glDisable acts on the active unit, so the loop has moved the selection; callers rely on unit
    // 0 being active again.
    glActiveTexture(GL_TEXTURE0);
}

void SetInitialState(const Draw2DState& state) {
    PrepareContext();
    DisableCapabilities();
    glDisable(GL_ALPHA_TEST);
    DisableOtherTextureUnits();
    ApplyFirstTextureUnit(Fill::Flat);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY}) {
        glDisableClientState(array);
    }
    // While a buffer is bound, array pointers are taken as offsets into it; unbinding makes them
    // plain addresses again.
    if (GLEW_VERSION_1_5) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    LoadWindowProjection();
    ApplyScissor(state);
    ApplyBlend(state.blend, Fill::Flat);
}

void ApplyDrawState(const Draw2DState& state, Fill fill) {
    PrepareContext();
    DisableCapabilities();
    DisableOtherTextureUnits();
    ApplyFirstTextureUnit(fill);
    LoadWindowProjection();
    ApplyScissor(state);
    ApplyBlend(state.blend, fill);
    glColor4f(state.color.red / 255.0f, state.color.green / 255.0f, state.color.blue / 255.0f, state.alpha);
}

void EmitQuad(const std::array<Point2D, 4>& corners, float u0, float v0, float u1, float v1) {
    // glVertex2f picks up the current texture coordinate, so each coordinate has to be set before
    // its vertex.
    glTexCoord2f(u0, v0);
    glVertex2f(corners[0].x, corners[0].y);
    glTexCoord2f(u1, v0);
    glVertex2f(corners[1].x, corners[1].y);
    glTexCoord2f(u1, v1);
    glVertex2f(corners[2].x, corners[2].y);
    glTexCoord2f(u0, v1);
    glVertex2f(corners[3].x, corners[3].y);
}

void EmitText(const ImageFont& font, const Placement& placement, float left, float top,
              std::string_view text) {
    const float atlasWidth = float(font.AtlasWidth()), atlasHeight = float(font.AtlasHeight());
    float pen = left;
    for (char c : text) {
        // Where char is signed, byte 0xE9 would arrive as -23 without the cast; with it the font
        // gets 233.
        const ImageFont::Glyph& glyph = font.GlyphFor(static_cast<unsigned char>(c));
        // A glyph without pixels emits no quad but still moves the pen. Texel positions become
        // fractions of the atlas: x 64 in an atlas 256 wide gives u0 = 0.25.
        if (glyph.width > 0) {
            EmitQuad(
                placement.Rect(pen + glyph.left, top + glyph.top, float(glyph.width), float(glyph.height)),
                glyph.atlasX / atlasWidth, glyph.atlasY / atlasHeight,
                (glyph.atlasX + glyph.width) / atlasWidth, (glyph.atlasY + glyph.height) / atlasHeight);
        }
        // The pen moves in local units; Placement scales and turns each quad, so a rotated text
        // follows a slanted line.
        pen += float(glyph.advance);
    }
}

void ClearViewport(const Draw2DState& state) {
    PrepareContext();
    // These groups cover all that is changed below: colour mask and clear colour, depth mask and
    // clear depth, scissor box and its enable. Any further change needs its group added here.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
    ApplyScissor(state);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear obeys the write masks; with depth writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClearColor(state.clsColor.red / 255.0f, state.clsColor.green / 255.0f, state.clsColor.blue / 255.0f,
                 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPopAttrib();
}

}  // namespace platform::gl2d
