/*
 * Runs a themed window: a caption with close and optional minimise buttons, dragging by the
 * caption and optional confinement to the parent or the screen. Update works the button states out
 * afresh from the mouse and acts on them, then handles the drag; Render turns the same states into
 * strip frames. Both take a button's place from CaptionButtonRect, so the picture and the area
 * that reacts stay together. Theme values and the drag state are shared by the windows, so
 * ReloadSettings has to run before Create, which sizes from them, and one drag runs at a time.
 */
#include "gui/vv_TWindow.h"

#include "gui/vv_LayoutMath.h"
#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TIniReader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::shared_ptr<platform::ImageFont> vv_TWindow::captionText_Font;
int vv_TWindow::captionText_Al = 0, vv_TWindow::captionText_XOff = 0, vv_TWindow::captionText_YOff = 0;
std::array<int, 3> vv_TWindow::captionText_Normal_Color{}, vv_TWindow::captionText_Selected_Color{};
int vv_TWindow::captionButton_Close_Al = 0, vv_TWindow::captionButton_Close_XOff = 0,
    vv_TWindow::captionButton_Close_YOff = 0;
std::array<int, 3> vv_TWindow::captionButton_Close_Color{};
int vv_TWindow::captionButton_Min_Al = 0, vv_TWindow::captionButton_Min_XOff = 0, vv_TWindow::captionButton_Min_YOff = 0;
std::array<int, 3> vv_TWindow::captionButton_Min_Color{};
int vv_TWindow::captionButton_Max_Al = 0, vv_TWindow::captionButton_Max_XOff = 0, vv_TWindow::captionButton_Max_YOff = 0;
std::array<int, 3> vv_TWindow::captionButton_Max_Color{};
int vv_TWindow::frame_W = 0, vv_TWindow::frame_H = 0;
std::shared_ptr<platform::Image> vv_TWindow::image_Frame;
std::shared_ptr<platform::Image> vv_TWindow::image_CaptionButtons;
int vv_TWindow::dragGrabX = 0, vv_TWindow::dragGrabY = 0, vv_TWindow::dragState = vv_TWindow::dragIdle;

namespace {

using platform::FloatToInt;

constexpr const char* section = "WINDOWS";

int CellHeight() { return platform::ImageHeight(vv_TWindow::image_Frame); }

void SetColour(const std::array<int, 3>& c) { platform::SetColor(c[0], c[1], c[2]); }

}  // namespace

std::shared_ptr<vv_TWindow> vv_TWindow::Create(const std::string& caption, int x, int y, int w, int h,
                                               vv_TGadget* parent, int flags) {
    auto window = vv_NewGadget<vv_TWindow>();
    const int cellH = CellHeight();
    // The inner height leaves out the bottom border and the caption: h 200, frame_H 4 and a cell
    // of 24 give 172, taken in 64 bits before the clamp.
    SetupBasic(window.get(), caption, x, y, w, h, {255, 255, 255, 1}, parent, frame_W, cellH,
               vv_WithoutBorders(w, frame_W), vv_ClampToInt(std::int64_t(h) - frame_H - cellH), 0);
    // KeepInside of a child reads these from its parent: cr counts both side borders and is halved
    // there, cb is the bottom border alone.
    window->cr = 2 * frame_W;
    window->cb = frame_H;
    window->captionButtonState = {0, 0};
    // Rows of the button strip: 0 for close, and 2 for minimise, which Update switches to 1 (3 -
    // 2) while the window is minimised and back to 2 (3 - 1) afterwards.
    window->captionButtonFrame = {0, 2};
    // Kept because minimising overwrites h.
    window->fullHeight = h;
    window->flags = flags;
    FinishCreate(window, false);  // a window keeps the top place of its construction
    return window;
}

std::shared_ptr<vv_TWindow> vv_CreateWindow(const std::string& caption, int x, int y, int w, int h,
                                            vv_TGadget* parent, int flags) {
    return vv_TWindow::Create(caption, x, y, w, h, parent, flags);
}

int vv_TWindow::ReloadSettings() {
    using V = vv_TVelvarn;
    const int size = V::ThemeInt(section, "WINDOW_CAPTIONTEXT_FONT_SIZE");
    captionText_Font = platform::LoadImageFont(vv_TIniReader::ReadValue(V::ThemeFile(), section, "WINDOW_CAPTIONTEXT_FONT"),
                                               size, platform::FontSmooth);
    captionText_Al = V::ThemeInt(section, "WINDOW_CAPTIONTEXT_AL");
    captionText_XOff = V::ThemePixels(section, "WINDOW_CAPTIONTEXT_XOFF");
    captionText_YOff = V::ThemePixels(section, "WINDOW_CAPTIONTEXT_YOFF");
    captionText_Normal_Color = V::ThemeColour(section, "WINDOW_CAPTIONTEXT_NORMAL_COLOR");
    captionText_Selected_Color = V::ThemeColour(section, "WINDOW_CAPTIONTEXT_SELECTED_COLOR");
    // An alignment outside 0-2 is stored as read; CaptionButtonRect then yields no rectangle and
    // the button is neither drawn nor reacts.
    captionButton_Close_Al = V::ThemeInt(section, "WINDOW_CAPTIONBUTTON_CLOSE_AL");
    captionButton_Close_XOff = V::ThemePixels(section, "WINDOW_CAPTIONBUTTON_CLOSE_XOFF");
    captionButton_Close_YOff = V::ThemePixels(section, "WINDOW_CAPTIONBUTTON_CLOSE_YOFF");
    captionButton_Close_Color = V::ThemeColour(section, "WINDOW_CAPTIONBUTTON_CLOSE_COLOR");
    captionButton_Min_Al = V::ThemeInt(section, "WINDOW_CAPTIONBUTTON_MIN_AL");
    captionButton_Min_XOff = V::ThemePixels(section, "WINDOW_CAPTIONBUTTON_MIN_XOFF");
    captionButton_Min_YOff = V::ThemePixels(section, "WINDOW_CAPTIONBUTTON_MIN_YOFF");
    captionButton_Min_Color = V::ThemeColour(section, "WINDOW_CAPTIONBUTTON_MIN_COLOR");
    captionButton_Max_Al = V::ThemeInt(section, "WINDOW_CAPTIONBUTTON_MAX_AL");
    captionButton_Max_XOff = V::ThemePixels(section, "WINDOW_CAPTIONBUTTON_MAX_XOFF");
    captionButton_Max_YOff = V::ThemePixels(section, "WINDOW_CAPTIONBUTTON_MAX_YOFF");
    captionButton_Max_Color = V::ThemeColour(section, "WINDOW_CAPTIONBUTTON_MAX_COLOR");
    frame_W = V::ThemePixels(section, "WINDOW_FRAME_W");
    frame_H = V::ThemePixels(section, "WINDOW_FRAME_H");
    // 27 cells make three frame sets of nine; the window draws set 0 or 1.
    image_Frame = vv_TGraphicsLoader::LoadAnimImage(V::ThemeImage("window_frame.png"), 3, 9);
    image_CaptionButtons = vv_TGraphicsLoader::LoadAnimImage(V::ThemeImage("window_captionbuttons.png"), 4, 3);
    return 0;
}

void vv_TWindow::ResetTheme() {
    captionText_Font.reset();
    captionText_Al = captionText_XOff = captionText_YOff = 0;
    captionText_Normal_Color = captionText_Selected_Color = {};
    captionButton_Close_Al = captionButton_Close_XOff = captionButton_Close_YOff = 0;
    captionButton_Min_Al = captionButton_Min_XOff = captionButton_Min_YOff = 0;
    captionButton_Max_Al = captionButton_Max_XOff = captionButton_Max_YOff = 0;
    captionButton_Close_Color = captionButton_Min_Color = captionButton_Max_Color = {};
    frame_W = frame_H = 0;
    image_Frame.reset();
    image_CaptionButtons.reset();
    dragGrabX = dragGrabY = 0;
    dragState = dragIdle;
}

std::optional<vv_TRect> vv_TWindow::CaptionButtonRect(int button) const {
    const bool close = button == closeButton;
    // The box is the caption inside the borders: it starts frame_H down and is that much shorter
    // than the cell, so its lower edge meets the cell's.
    return vv_TVelvarn::GetAlRect(
        FloatToInt(double(x) + frame_W), FloatToInt(double(y) + frame_H), vv_WithoutBorders(w, frame_W),
        CellHeight() - frame_H, platform::ImageWidth(image_CaptionButtons),
        platform::ImageHeight(image_CaptionButtons), close ? captionButton_Close_Al : captionButton_Max_Al,
        close ? captionButton_Close_XOff : captionButton_Max_XOff,
        close ? captionButton_Close_YOff : captionButton_Max_YOff);
}

void vv_TWindow::UpdateCaptionButton(int button, int mx, int my) {
    const auto rect = CaptionButtonRect(button);
    if (!rect || !rect->IsIn(mx, my, 0)) return;
    int& state = captionButtonState[std::size_t(button)];
    // Later tests override earlier ones. Update zeroes the states each frame, so a button the
    // mouse has left falls back to 0.
    state = STATE_CAPTIONBUTTON_OVER;
    if (IsMouseDown(1)) state = STATE_CAPTIONBUTTON_DOWN;
    if (IsMousePressed(1)) state = STATE_CAPTIONBUTTON_PRESSED;
}

int vv_TWindow::Update() {
    vv_TGadget::Update();
    // The base Update may have freed this window; the steps below must not run on it then.
    if (IsFreed()) return 0;
    const int mx = platform::MouseX(), my = platform::MouseY();
    const int cellH = CellHeight();
    captionButtonState = {0, 0};
    UpdateCaptionButton(closeButton, mx, my);
    if (flags & FLAGS_MINIMIZEBOX) UpdateCaptionButton(minimiseButton, mx, my);

    if (captionButtonState[closeButton] == STATE_CAPTIONBUTTON_PRESSED) {
        captionButtonState[closeButton] = STATE_CAPTIONBUTTON_OVER;
        // The drag steps below do not run again for this window: leave no grab behind.
        dragState = dragIdle;
        // The handler runs before this window is hidden and freed, so it can still read its state.
        vv_Fire(OnClose, this);
        visible = 0;
        Free();
        return 0;
    }
    if (captionButtonState[minimiseButton] == STATE_CAPTIONBUTTON_PRESSED) {
        gadgetState = 1 - gadgetState;
        captionButtonFrame[minimiseButton] = 3 - captionButtonFrame[minimiseButton];
        captionButtonState[minimiseButton] = STATE_CAPTIONBUTTON_OVER;
        if (gadgetState == 1) {
            HideChildren();
            h = cellH;
        } else {
            ShowChildren();
            h = fullHeight;
        }
    }

    // locked keeps overCaption false, so no new drag starts on a locked window.
    overCaption = vv_TRect::PointInRect(mx, my, FloatToInt(x), FloatToInt(y), w, cellH) && IsIn(mx, my) && !locked;

    // A press on a caption button must not grab the window, so the drag steps wait until neither
    // button is under the mouse.
    if (captionButtonState[0] == 0 && captionButtonState[1] == 0) {
        const bool down = platform::MouseDown(1);
        // dragState does not say which window was grabbed; the focus does, so the active window
        // alone follows the mouse.
        if (down && vv_TVelvarn::ActiveGadget.get() == this) {
            if (dragState == dragGrabbed || dragState == dragMoving) {
                // Keeps the grabbed point under the mouse: with a grab at 30, 8 inside the window,
                // a mouse at 230, 108 puts the corner at 200, 100.
                Move(mx - dragGrabX, my - dragGrabY);
                UpdateLocalRect();
                dragState = dragMoving;
            }
        } else if (!down && (dragState == dragMoving || dragState == dragGrabbed)) {
            dragState = dragIdle;
        }
        if (vv_TVelvarn::IsMouseHit(1) && overCaption) {
            dragGrabX = mouseLocalX;
            dragGrabY = mouseLocalY;
            dragState = dragGrabbed;
        }
    }
    // After the drag, so a window pulled past the edge is back inside within the same Update.
    if (flags & FLAGS_KEEPINPARENT) KeepInside();
    return 0;
}

void vv_TWindow::KeepInside() {
    // Each helper reads the other coordinate when called, so a correction already made on that
    // axis is kept.
    auto moveX = [this](double nx) { Move(FloatToInt(nx), FloatToInt(y)); };
    auto moveY = [this](double ny) { Move(FloatToInt(x), FloatToInt(ny)); };
    if (vv_TGadget* p = Parent()) {
        // With a parent at y 100, 300 high, cb 4 and a window 50 high, the largest y is 100 + 300
        // - 50 - 4 = 346.
        if (double(y) + h - p->y + p->cb > p->h) moveY(double(p->y) + p->h - h - p->cb);
        if (double(x) + w - p->x + p->cr / 2 > p->w) moveX(double(p->x) + p->w - w - p->cr / 2);
        // Left and top come last and win: a window too big for the room ends up flush with the
        // parent's client corner.
        if (x < float(p->clientRect.x)) moveX(p->clientRect.x);
        if (y < float(p->clientRect.y)) moveY(p->clientRect.y);
        return;
    }
    const int sw = vv_TVelvarn::ScreenWidth(), sh = vv_TVelvarn::ScreenHeight();
    if (double(x) + w > sw) moveX(sw - w);
    if (double(y) + h > sh) moveY(sh - h);
    // The same order on screen: w 900 on a width of 800 goes to x -100 first, then to 0.
    if (x < 0) moveX(0);
    if (y < 0) moveY(0);
}

int vv_TWindow::Render() {
    RenderIn();
    RenderCaption();
    if (gadgetState == 0) RenderBody();
    // The buttons follow the caption, or its frame cells would cover them.
    for (int button : {closeButton, minimiseButton}) {
        if (button == minimiseButton && !(flags & FLAGS_MINIMIZEBOX)) continue;
        const auto rect = CaptionButtonRect(button);
        if (!rect || !image_CaptionButtons) continue;
        // Four states to a row: row 2 in state 1 is frame 9.
        const int frame = captionButtonFrame[std::size_t(button)] * 4 + captionButtonState[std::size_t(button)];
        platform::DrawImage(image_CaptionButtons, float(rect->x), float(rect->y), frame);
    }
    RenderOut();
    return 0;
}

int vv_TWindow::RenderCaption() {
    const int set = active ? 1 : 0;
    const int cellW = platform::ImageWidth(image_Frame), cellH = CellHeight();
    if (image_Frame) {
        platform::DrawImage(image_Frame, x, y, 9 * set);
        platform::DrawImageRect(image_Frame, x + float(cellW), y, float(w - 2 * cellW), float(cellH), 9 * set + 1);
        platform::DrawImage(image_Frame, x + float(w - cellW), y, 9 * set + 2);
    }
    SetColour(active ? captionText_Selected_Color : captionText_Normal_Color);
    platform::SetImageFont(captionText_Font);
    vv_TVelvarn::DrawAlText(name, FloatToInt(double(x) + frame_W), FloatToInt(y),
                            vv_WithoutBorders(w, frame_W), cellH, captionText_Al, captionText_XOff,
                            captionText_YOff);
    // Back to the gadget's own colour, or body and buttons would be drawn in the caption text's
    // colour.
    platform::SetColor(FloatToInt(color[0]), FloatToInt(color[1]), FloatToInt(color[2]));
    return 0;
}

int vv_TWindow::RenderBody() {
    const int set = vv_TVelvarn::ActiveGadget.get() == this ? 1 : 0;
    // drawTop is 0 because RenderCaption has drawn the top row; the body starts one cell below y.
    vv_TVelvarn::DrawFrameRect(FloatToInt(x), FloatToInt(y), w, h, image_Frame, set, 0, 1);
    return 0;
}
