#pragma once

#include <array>
#include <string_view>

#include "platform/Draw2DState.h"
#include "platform/Draw2DTransform.h"

namespace platform {
class ImageFont;
}

// The OpenGL side of the 2D layer. Every function expects the window's context to be current.
namespace platform::gl2d {

// Loads the context's extension entry points once per context.
void PrepareContext();

// A pixel projection of width x height with y down, (0, 0) at the top-left, and identity texture and
// modelview matrices; the matrix mode is left at modelview.
void LoadPixelProjection(int width, int height);

// The 2D layer's own state, as Graphics leaves it for the engine's first save.
void SetInitialState(const Draw2DState& state);

enum class Fill {
    Flat,    // the colour alone
    Image,   // an RGBA texture on unit 0, tinted by the colour
    Glyphs,  // an alpha texture on unit 0 in the colour
};

// Applies all the state a 2D draw depends on, whatever the 3D renderer left: pixel projection,
// scissor box, blending, texturing of unit 0 only, no lighting, depth test, fog, culling or stencil.
void ApplyDrawState(const Draw2DState& state, Fill fill);

// Turns texturing off on every unit but the first (their enables are in GL_ENABLE_BIT).
void DisableOtherTextureUnits();

// One quad between glBegin(GL_QUADS) and glEnd(); texture coordinates run from (u0, v0) at the first
// corner to (u1, v1) at the third.
void EmitQuad(const std::array<Point2D, 4>& corners, float u0, float v0, float u1, float v1);

// The glyph quads of a text (between glBegin(GL_QUADS) and glEnd()), its top-left at the local point
// (left, top) of the placement; the font's atlas must be bound.
void EmitText(const ImageFont& font, const Placement& placement, float left, float top,
              std::string_view text);

// Clears colour and depth inside the state's viewport to its clear colour and leaves every other
// piece of OpenGL state as it was.
void ClearViewport(const Draw2DState& state);

}  // namespace platform::gl2d
