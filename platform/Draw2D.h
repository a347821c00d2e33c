#pragma once

#include <memory>
#include <string>

#include "platform/Draw2DState.h"

// The 2D drawing layer on the window's one OpenGL context. Its settings live on the CPU and every draw
// applies the OpenGL state it needs, in immediate mode, so it draws right whatever state the 3D renderer
// left behind. Positions are window pixels with y down. Without an open window the calls only change
// the settings and report to a Draw2DRecorder.
namespace platform {

class Image;
class ImageFont;

// Opens the window (OpenGraphics) and gives the context the 2D layer's own OpenGL state: projection
// (0, w, h, 0), identity modelview, full viewport and scissor box, depth test, lighting, fog, culling,
// alpha test and client arrays off. The viewport setting follows the window again.
void Graphics(int width, int height, int depth, int hertz, int flags);

// Every setting back to its start value (white, opaque, alpha blend, unscaled, no font), the viewport
// following the window again. Changes no OpenGL state.
void ResetDraw2D();

// Settings. Each can be read back, so that a caller can save and restore the whole state.
void SetColor(int red, int green, int blue);  // each clamped to 0-255
void GetColor(int& red, int& green, int& blue);
void SetClsColor(int red, int green, int blue);  // each clamped to 0-255
void GetClsColor(int& red, int& green, int& blue);
void SetAlpha(float alpha);  // clamped to 0-1
float GetAlpha();
void SetBlend(int mode);  // BlendMask to BlendShade; other values are ignored
int GetBlend();
// The scissor box of every 2D draw and of Cls, in window pixels with y down; negative sizes become 0
// and the origin does not move it. Until it is set it is the whole window.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
// Offset subtracted (before scale and rotation) from the draw point of rectangles and texts.
void SetHandle(float x, float y);
void GetHandle(float& x, float& y);
void SetScale(float x, float y);
void GetScale(float& x, float& y);
void SetRotation(float degrees);
float GetRotation();
// None selects the built-in default font.
void SetImageFont(std::shared_ptr<ImageFont> font);
std::shared_ptr<ImageFont> GetImageFont();

// The whole state at once (the viewport as GetViewport reports it).
Draw2DState CurrentDraw2DState();

// Clears colour and depth inside the viewport to the clear colour, depth writes forced on. Works in
// the engine's 3D state too and leaves that state as it was.
void Cls();

// A filled rectangle in the colour and alpha.
void DrawRect(float x, float y, float width, float height);

// Frame `frame` of the image at its natural size, its handle at (x, y).
void DrawImage(const std::shared_ptr<Image>& image, float x, float y, int frame = 0);

// Frame `frame` stretched to width x height; a zero extent draws nothing, a negative one mirrors.
void DrawImageRect(const std::shared_ptr<Image>& image, float x, float y, float width, float height,
                   int frame = 0);

// The text in the current image font, its top-left corner at (x, y).
void DrawText(const std::string& text, float x, float y);

// Size of a text in the current image font (see ImageFont for the metrics).
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Size of one frame; 0 for no image.
int ImageWidth(const std::shared_ptr<Image>& image);
int ImageHeight(const std::shared_ptr<Image>& image);

}  // namespace platform
