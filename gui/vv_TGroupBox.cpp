/*
 * Draws a titled frame from nine pieces of a shared skin and keeps a client area inside its
 * border. ReloadSettings fills the static colours and picture that the group boxes share, and
 * ResetTheme drops them. Create works the client area out from the picture as it is at that
 * moment, so the theme has to be loaded first, while Render measures the picture again on each
 * call.
 */
#include "gui/vv_TGroupBox.h"

#include <algorithm>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TState.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2D.h"

std::array<int, 3> vv_TGroupBox::text_Normal_Color{};
std::array<int, 3> vv_TGroupBox::text_Over_Color{};
std::array<int, 3> vv_TGroupBox::text_Active_Color{};
std::array<int, 3> vv_TGroupBox::text_Disabled_Color{};
std::shared_ptr<platform::Image> vv_TGroupBox::image;

std::shared_ptr<vv_TGroupBox> vv_TGroupBox::Create(const std::string& text, int x, int y, int w, int h,
                                                   vv_TGadget* parent) {
    auto box = vv_NewGadget<vv_TGroupBox>();
    const int fw = platform::ImageWidth(image), fh = platform::ImageHeight(image);
    vv_TState::Push();
    // The title's height depends on the current font, so the box's own is set for measuring; Pop
    // then restores the caller's state.
    platform::SetImageFont(box->font);
    const int th = platform::TextHeight(text);
    // With w 200, h 100, frames of 8 x 8 and a title 12 high, the client area is 184 x 80 at (8,
    // 12).
    SetupBasic(box.get(), text, x, y, w, h, {255, 255, 255, 1}, parent, fw, th, w - 2 * fw, h - (fh + th), 0);
    vv_TState::Pop();
    FinishCreate(box);
    return box;
}

std::shared_ptr<vv_TGroupBox> vv_CreateGroupbox(const std::string& text, int x, int y, int w, int h,
                                                vv_TGadget* parent) {
    return vv_TGroupBox::Create(text, x, y, w, h, parent);
}

int vv_TGroupBox::ReloadSettings() {
    vv_TVelvarn::ThemeTextColours("GROUPBOX", "GROUPBOX", text_Normal_Color, text_Over_Color, text_Active_Color,
                                  text_Disabled_Color);
    image = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("groupbox.png"), 3, 6);
    return 0;
}

void vv_TGroupBox::ResetTheme() {
    text_Normal_Color = text_Over_Color = text_Active_Color = text_Disabled_Color = {};
    image.reset();
}

int vv_TGroupBox::Render() {
    RenderIn();
    const int fw = platform::ImageWidth(image), fh = platform::ImageHeight(image);
    const int th = platform::TextHeight(name), tw = platform::TextWidth(name);
    // The border starts half a title height down, so its top edge runs through the middle of the
    // title; height loses the same amount to keep the bottom edge at y + h.
    const float top = y + float(th / 2);
    const int height = h - th / 2;
    const int b = disabled ? 9 : 0;
    if (image) {
        auto at = [&](int frame, float px, float py) { platform::DrawImage(image, px, py, frame); };
        auto stretched = [&](int frame, float px, float py, int sw, int sh) {
            platform::DrawImageRect(image, px, py, float(sw), float(sh), frame);
        };
        at(b, x, top);
        at(b + 1, x + float(fw), top);
        // A title wider than the top edge leaves it no width.
        stretched(b + 1, x + float(2 * fw + tw), top, std::max(w - 3 * fw - tw, 0), fh);
        at(b + 2, x + float(w - fw), top);
        stretched(b + 3, x, top + float(fh), fw, height - 2 * fh);
        stretched(b + 4, x + float(fw), top + float(fh), w - 2 * fw, height - 2 * fh);
        stretched(b + 5, x + float(w - fw), top + float(fh), fw, height - 2 * fh);
        at(b + 6, x, top + float(height - fh));
        stretched(b + 7, x + float(fw), top + float(height - fh), w - 2 * fw, fh);
        at(b + 8, x + float(w - fw), top + float(height - fh));
    }
    std::array<int, 3> colour = text_Normal_Color;
    // The later test wins: disabled over active, active over hovered.
    if (isMouseOver()) colour = text_Over_Color;
    if (active) colour = text_Active_Color;
    if (disabled) colour = text_Disabled_Color;
    platform::SetColor(colour[0], colour[1], colour[2]);
    platform::DrawText(name, x + float(2 * fw), y);
    RenderOut();
    return 0;
}
