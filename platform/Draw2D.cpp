/*
 * Keeps the 2D settings in one record and turns each draw call into immediate-mode OpenGL. A draw
 * takes a snapshot through CurrentDraw2DState, reports it to a listening recorder, and only then
 * checks whether there is a window and something to draw, so calls that draw nothing are still
 * recorded. What remains goes through gl2d: ApplyDrawState first, then the texture if there is
 * one, then quads placed by Placement between glBegin and glEnd. The setters change only the
 * settings, so their effect shows at the next draw.
 */
#include "platform/Draw2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/DefaultFont.h"
#include "platform/Draw2DGL.h"
#include "platform/Draw2DRecorder.h"
#include "platform/Draw2DTransform.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Window.h"

namespace platform {

namespace {

// The viewport fields count only while viewportFollowsWindow is false; read them through
// CurrentDraw2DState.
Draw2DState settings;
// Until SetViewport runs (again after each Graphics), the viewport is the whole window.
bool viewportFollowsWindow = true;

// Components saturate instead of wrapping: (300, -5, 128) becomes (255, 0, 128).
Rgb ClampedRgb(int red, int green, int blue) {
    return {std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
}

void ReadRgb(const Rgb& rgb, int& red, int& green, int& blue) {
    red = rgb.red;
    green = rgb.green;
    blue = rgb.blue;
}

void ReadPoint(const Point2D& point, float& x, float& y) {
    x = point.x;
    y = point.y;
}

// The caller must keep the state alive while it uses the reference, because the state's shared
// pointer may be what holds the font.
ImageFont& FontInUse(const Draw2DState& state) { return state.font ? *state.font : *DefaultImageFont(); }

// Builds a record of a draw call; called only while a recorder listens.
DrawRecord MakeRecord(DrawOp op, const Draw2DState& state, float x, float y, float width, float height) {
    DrawRecord record;
    record.op = op;
    record.x = x;
    record.y = y;
    record.width = width;
    record.height = height;
    record.state = state;
    return record;
}

void ReportImage(DrawOp op, const Draw2DState& state, const std::shared_ptr<Image>& image, int frame, float x,
                 float y, float width, float height) {
    if (!Draw2DRecorder::Recording()) return;
    DrawRecord record = MakeRecord(op, state, x, y, width, height);
    // The record shares ownership, so the image can still be examined after the caller has let go
    // of it.
    record.image = image;
    record.frame = frame;
    Draw2DRecorder::Report(std::move(record));
}

// Draws frame `frame` of the image stretched to width x height, its handle scaled with it.
void DrawFrame(const Draw2DState& state, Image& image, float x, float y, float width, float height,
               int frame) {
    if (width == 0 || height == 0 || frame < 0 || frame >= image.Frames() || !GraphicsOpen()) return;
    // The handle is in image pixels and has to follow the stretch: handle 16 in an image 32 wide,
    // drawn 64 wide, gives left = -16 * 64 / 32 = -32. Drawn -64 wide it gives +32, and the quad
    // runs from 32 to -32, mirrored about the handle.
    const float left = -image.HandleX() * width / float(image.Width());
    const float top = -image.HandleY() * height / float(image.Height());
    // This leaves unit 0 active with 2D texturing on, ready for the frame's texture. Both steps
    // must precede glBegin, since OpenGL rejects binding a texture inside a begin/end pair.
    gl2d::ApplyDrawState(state, gl2d::Fill::Image);
    const Image::FrameArea area = image.BindFrame(frame);
    glBegin(GL_QUADS);
    gl2d::EmitQuad(Placement(state, x, y).Rect(left, top, width, height), area.u0, area.v0, area.u1, area.v1);
    glEnd();
}

}  // namespace

void Graphics(int width, int height, int depth, int hertz, int flags) {
    OpenGraphics(width, height, depth, hertz, flags);
    // Has to precede the snapshot below, or the first scissor box would be an earlier SetViewport
    // rectangle. Colour, blend mode and the other settings survive the new window.
    viewportFollowsWindow = true;
    gl2d::SetInitialState(CurrentDraw2DState());
}

void SetColor(int red, int green, int blue) { settings.color = ClampedRgb(red, green, blue); }

void GetColor(int& red, int& green, int& blue) { ReadRgb(settings.color, red, green, blue); }

void SetClsColor(int red, int green, int blue) { settings.clsColor = ClampedRgb(red, green, blue); }

void GetClsColor(int& red, int& green, int& blue) { ReadRgb(settings.clsColor, red, green, blue); }

// NaN needs its own test because std::clamp would let it through: every ordered comparison with
// NaN is false.
void SetAlpha(float alpha) { settings.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float GetAlpha() { return settings.alpha; }

void SetBlend(int mode) {
    // Relies on the modes being the consecutive numbers 1 to 5; a 0 or a 6 leaves the previous
    // mode in force.
    if (mode >= BlendMask && mode <= BlendShade) settings.blend = mode;
}

int GetBlend() { return settings.blend; }

void SetViewport(int x, int y, int width, int height) {
    settings.viewportX = x;
    settings.viewportY = y;
    // glScissor raises an error for a negative size and would keep the old box; a size of 0 hides
    // everything instead.
    settings.viewportWidth = std::max(width, 0);
    settings.viewportHeight = std::max(height, 0);
    viewportFollowsWindow = false;
}

void GetViewport(int& x, int& y, int& width, int& height) {
    // Goes through the snapshot because the stored rectangle is out of date while the viewport
    // follows the window.
    const Draw2DState state = CurrentDraw2DState();
    x = state.viewportX;
    y = state.viewportY;
    width = state.viewportWidth;
    height = state.viewportHeight;
}

void SetOrigin(float x, float y) { settings.origin = {x, y}; }

void GetOrigin(float& x, float& y) { ReadPoint(settings.origin, x, y); }

void SetHandle(float x, float y) { settings.handle = {x, y}; }

void GetHandle(float& x, float& y) { ReadPoint(settings.handle, x, y); }

void SetScale(float x, float y) { settings.scale = {x, y}; }

void GetScale(float& x, float& y) { ReadPoint(settings.scale, x, y); }

void SetRotation(float degrees) { settings.rotation = degrees; }

float GetRotation() { return settings.rotation; }

void SetImageFont(std::shared_ptr<ImageFont> font) { settings.font = std::move(font); }

std::shared_ptr<ImageFont> GetImageFont() { return settings.font; }

void ResetDraw2D() {
    settings = Draw2DState{};
    viewportFollowsWindow = true;
}

Draw2DState CurrentDraw2DState() {
    Draw2DState state = settings;
    // The window is asked for its size at each call and the settings stay unwritten; without a
    // window the rectangle is empty.
    if (viewportFollowsWindow) {
        state.viewportX = state.viewportY = 0;
        state.viewportWidth = GraphicsOpen() ? GraphicsWidth() : 0;
        state.viewportHeight = GraphicsOpen() ? GraphicsHeight() : 0;
    }
    return state;
}

void Cls() {
    const Draw2DState state = CurrentDraw2DState();
    // A clear has no position or size of its own, hence the zeros; the area it covers is the
    // viewport in the recorded state.
    if (Draw2DRecorder::Recording()) Draw2DRecorder::Report(MakeRecord(DrawOp::Cls, state, 0, 0, 0, 0));
    if (GraphicsOpen()) gl2d::ClearViewport(state);
}

void DrawRect(float x, float y, float width, float height) {
    const Draw2DState state = CurrentDraw2DState();
    if (Draw2DRecorder::Recording())
        Draw2DRecorder::Report(MakeRecord(DrawOp::Rect, state, x, y, width, height));
    if (width == 0 || height == 0 || !GraphicsOpen()) return;
    gl2d::ApplyDrawState(state, gl2d::Fill::Flat);
    glBegin(GL_QUADS);
    // The handle is subtracted in local coordinates, so it is scaled too: handle (10, 0) at scale
    // 2, unrotated, starts the rectangle 20 pixels left of the draw point. The texture coordinates
    // have no effect, since Fill::Flat turns texturing off.
    gl2d::EmitQuad(Placement(state, x, y).Rect(-state.handle.x, -state.handle.y, width, height), 0, 0, 0, 0);
    glEnd();
}

void DrawImage(const std::shared_ptr<Image>& image, float x, float y, int frame) {
    const Draw2DState state = CurrentDraw2DState();
    // Both give 0 for a null image, so the call can be recorded before the pointer is tested.
    const float width = float(ImageWidth(image)), height = float(ImageHeight(image));
    ReportImage(DrawOp::Image, state, image, frame, x, y, width, height);
    if (image) DrawFrame(state, *image, x, y, width, height, frame);
}

void DrawImageRect(const std::shared_ptr<Image>& image, float x, float y, float width, float height,
                   int frame) {
    const Draw2DState state = CurrentDraw2DState();
    ReportImage(DrawOp::ImageRect, state, image, frame, x, y, width, height);
    if (image) DrawFrame(state, *image, x, y, width, height, frame);
}

void DrawText(const std::string& text, float x, float y) {
    const Draw2DState state = CurrentDraw2DState();
    ImageFont& font = FontInUse(state);
    if (Draw2DRecorder::Recording()) {
        // The size recorded is the font's own measure, without the scale setting.
        DrawRecord record =
            MakeRecord(DrawOp::Text, state, x, y, float(font.TextWidth(text)), float(font.Height()));
        record.text = text;
        Draw2DRecorder::Report(std::move(record));
    }
    if (text.empty() || !GraphicsOpen()) return;
    gl2d::ApplyDrawState(state, gl2d::Fill::Glyphs);
    // Needs unit 0 active, as ApplyDrawState leaves it; EmitText computes its texture coordinates
    // for this font's atlas.
    font.BindTexture();
    glBegin(GL_QUADS);
    gl2d::EmitText(font, Placement(state, x, y), -state.handle.x, -state.handle.y, text);
    glEnd();
}

// Measures with the font that the next DrawText would use; the scale setting is not applied.
int TextWidth(const std::string& text) { return FontInUse(settings).TextWidth(text); }

// The text is ignored: an empty string has the same height as any other.
int TextHeight(const std::string&) { return FontInUse(settings).Height(); }

int ImageWidth(const std::shared_ptr<Image>& image) { return image ? image->Width() : 0; }

int ImageHeight(const std::shared_ptr<Image>& image) { return image ? image->Height() : 0; }

}  // namespace platform
