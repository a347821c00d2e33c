/*
 * Draws one line of text over an optional skinned frame, black outline and bevel. Render works
 * from back to front, and each text layer goes through DrawTextAt with its own colour and offset.
 * SetText changes only the name; with autoSize on, Update brings the size back in step with it.
 */
#include "gui/vv_TLabel.h"

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"

std::shared_ptr<platform::Image> vv_TLabel::imageFrame;

namespace {

int Channel(float value) { return platform::FloatToInt(value); }

void SetColour(float red, float green, float blue) { platform::SetColor(Channel(red), Channel(green), Channel(blue)); }

}  // namespace

std::shared_ptr<vv_TLabel> vv_TLabel::Create(const std::string& text, int x, int y, int w, int h, int al,
                                             vv_TGadget* parent) {
    auto label = vv_NewGadget<vv_TLabel>();
    label->alwaysOnBottom = 1;
    // The first measure uses whatever font is current here. A -1 for either size turns autoSize
    // on, and Update then sets both.
    if (w == -1) {
        w = platform::TextWidth(text);
        label->autoSize = 1;
    }
    if (h == -1) {
        h = platform::TextHeight(text);
        label->autoSize = 1;
    }
    label->al = al;
    SetupBasic(label.get(), text, x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, 0, 0, 0);
    FinishCreate(label);
    return label;
}

std::shared_ptr<vv_TLabel> vv_CreateLabel(const std::string& text, int x, int y, int w, int h, int al,
                                          vv_TGadget* parent) {
    return vv_TLabel::Create(text, x, y, w, h, al, parent);
}

int vv_TLabel::ReloadSettings() {
    imageFrame = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("textbox.png"), 3, 6);
    return 0;
}

void vv_TLabel::ResetTheme() { imageFrame.reset(); }

void vv_TLabel::DrawTextAt(int dx, int dy) {
    // Starting outlinewidth further right leaves room for the outline's leftmost copies.
    const double left = double(x) + outlinewidth + dx, top = double(y) + dy;
    vv_TVelvarn::DrawAlText(name, platform::FloatToInt(left), platform::FloatToInt(top), w, h, al, 0, 0);
}

int vv_TLabel::Render() {
    RenderIn();
    if (drawFrame) vv_TVelvarn::DrawFrameRect(Channel(x), Channel(y), w, h, imageFrame, disabled, 1, 1);
    SetColour(fColor[0], fColor[1], fColor[2]);
    platform::SetAlpha(fColor[3]);
    if (outline) {
        platform::SetColor(0, 0, 0);
        vv_TVelvarn::ForEachOutlineOffset(outlinewidth, [this](int dx, int dy) { DrawTextAt(dx, dy); });
    }
    if (bevel) {
        platform::SetBlend(platform::BlendLight);
        SetColour(fColor[0] + 150, fColor[1] + 150, fColor[2] + 150);
        DrawTextAt(-1, 0);
        platform::SetBlend(platform::BlendAlpha);
        SetColour(fColor[0] - 150, fColor[1] - 150, fColor[2] - 150);
        DrawTextAt(1, 0);
        platform::SetBlend(platform::BlendAlpha);
    }
    // The outline and bevel have changed the current colour, so the label's own is set again for
    // the top layer.
    SetColour(fColor[0], fColor[1], fColor[2]);
    DrawTextAt(0, 0);
    RenderOut();
    return 0;
}

int vv_TLabel::Update() {
    vv_TGadget::Update();
    if (autoSize && !IsFreed()) {
        // Measured in the label's own font.
        RenderIn();
        // Two outline widths are added on each side: text of 50 x 12 with outlinewidth 2 gives a
        // label of 58 x 20.
        w = platform::TextWidth(name) + 4 * outlinewidth;
        h = platform::TextHeight(name) + 4 * outlinewidth;
        RenderOut();
    }
    return 0;
}
