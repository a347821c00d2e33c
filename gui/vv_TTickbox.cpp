/*
 * Implements tick boxes and radio boxes on a shared base that measures, draws and picks the image
 * frame. Each kind keeps its own theme of text colours and an image, filled by ReloadSettings.
 * Update handles the click and chooses imageState, which Render then draws beside the caption.
 * Clicking a radio box also clears the others of its group.
 */
#include "gui/vv_TTickbox.h"

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TState.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2D.h"

vv_BoxTheme vv_TTickbox::theme;
vv_BoxTheme vv_TRadiobox::theme;
// These references are other names for the fields of theme, so a reload that writes into theme is
// seen through both.
std::array<int, 3>& vv_TTickbox::text_Normal_Color = theme.text_Normal_Color;
std::array<int, 3>& vv_TTickbox::text_Over_Color = theme.text_Over_Color;
std::array<int, 3>& vv_TTickbox::text_Active_Color = theme.text_Active_Color;
std::array<int, 3>& vv_TTickbox::text_Disabled_Color = theme.text_Disabled_Color;
std::shared_ptr<platform::Image>& vv_TTickbox::image = theme.image;
std::array<int, 3>& vv_TRadiobox::text_Normal_Color = theme.text_Normal_Color;
std::array<int, 3>& vv_TRadiobox::text_Over_Color = theme.text_Over_Color;
std::array<int, 3>& vv_TRadiobox::text_Active_Color = theme.text_Active_Color;
std::array<int, 3>& vv_TRadiobox::text_Disabled_Color = theme.text_Disabled_Color;
std::shared_ptr<platform::Image>& vv_TRadiobox::image = theme.image;

namespace {

// Reads the colours from the given theme section and loads the image as one column of eight
// frames, which imageState selects from.
void LoadBoxTheme(vv_BoxTheme& theme, const std::string& section, const std::string& imageFile) {
    vv_TVelvarn::ThemeTextColours(section, section, theme.text_Normal_Color, theme.text_Over_Color,
                                  theme.text_Active_Color, theme.text_Disabled_Color);
    theme.image = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage(imageFile), 1, 8);
}

}  // namespace

// Measures with the font selected at the time, so callers must select it first. An image 16 wide
// and a caption 40 wide give 16 + 2 + 40 = 58; Render starts the caption after the same gap of 2.
void vv_TToggleBox::Measure() {
    w = platform::ImageWidth(Theme().image) + 2 + platform::TextWidth(name);
    h = platform::TextHeight(name);
}

// The name must be set before Measure, which reads it. Push and Pop keep the font chosen for
// measuring from leaking into the caller's drawing.
void vv_TToggleBox::Setup(vv_TToggleBox* box, const std::string& text, int x, int y, vv_TGadget* parent) {
    box->alwaysOnBottom = 1;
    box->name = text;
    vv_TState::Push();
    platform::SetImageFont(vv_TVelvarn::gadgetDefaultFont_Normal);
    box->Measure();
    vv_TState::Pop();
    SetupBasic(box, text, x, y, box->w, box->h, {255, 255, 255, 1}, parent, 0, 0, 0, 0, 0);
    box->font = vv_TVelvarn::gadgetDefaultFont_Normal;
}

int vv_TToggleBox::Render() {
    RenderIn();
    // Measured again on each draw, so the size follows a changed caption or theme image.
    Measure();
    const vv_BoxTheme& t = Theme();
    if (t.image) platform::DrawImage(t.image, x, y, imageState);
    // Later tests win: disabled over active, active over hovered, hovered over normal.
    std::array<int, 3> colour = t.text_Normal_Color;
    if (isMouseOver()) colour = t.text_Over_Color;
    if (active) colour = t.text_Active_Color;
    if (disabled) colour = t.text_Disabled_Color;
    platform::SetColor(colour[0], colour[1], colour[2]);
    platform::DrawText(name, x + float(platform::ImageWidth(t.image) + 2), y);
    RenderOut();
    return 0;
}

int vv_TToggleBox::Update() {
    const bool over = isMouseOver() != 0;
    imageState = frameOff;
    if (over) imageState = frameOff + 1;
    if (IsMouseDown(1)) imageState = frameOff + 2;
    // The click comes before the toggleState test, so a box switched on by it shows its on frame
    // at once. In both states held wins over hovered, and the disabled frames replace all of them
    // at the end.
    if (IsMousePressed(1)) Click();
    if (toggleState == 1) {
        imageState = frameOn;
        if (over) imageState = frameOn + 1;
        if (IsMouseDown(1)) imageState = frameOn + 2;
    }
    if (disabled) imageState = toggleState == 0 ? frameOffDisabled : frameOnDisabled;
    return vv_TGadget::Update();
}

// Clears every radio box with the same group number, whatever its parent, and this one with them.
// Its own state must therefore be set after the loop. Other kinds of gadget fail the cast and are
// skipped.
void vv_TRadiobox::Click() {
    for (const auto& g : list) {
        auto* other = dynamic_cast<vv_TRadiobox*>(g.get());
        if (other && other->group == group) other->toggleState = 0;
    }
    toggleState = 1;
}

std::shared_ptr<vv_TTickbox> vv_TTickbox::Create(const std::string& text, int x, int y, vv_TGadget* parent) {
    auto box = vv_NewGadget<vv_TTickbox>();
    Setup(box.get(), text, x, y, parent);
    FinishCreate(box);
    return box;
}

std::shared_ptr<vv_TRadiobox> vv_TRadiobox::Create(const std::string& text, int x, int y, vv_TGadget* parent,
                                                   int group) {
    auto box = vv_NewGadget<vv_TRadiobox>();
    box->group = group;
    Setup(box.get(), text, x, y, parent);
    FinishCreate(box);
    return box;
}

int vv_TTickbox::ReloadSettings() {
    LoadBoxTheme(theme, "TICKBOX", "tickbox.png");
    return 0;
}

// Fills the existing theme object in place, so the references bound to its fields stay valid.
int vv_TRadiobox::ReloadSettings() {
    LoadBoxTheme(theme, "RADIOBOX", "radiobox.png");
    return 0;
}

std::shared_ptr<vv_TTickbox> vv_CreateTickbox(const std::string& text, int x, int y, vv_TGadget* parent) {
    return vv_TTickbox::Create(text, x, y, parent);
}

std::shared_ptr<vv_TRadiobox> vv_CreateRadiobox(const std::string& text, int x, int y, vv_TGadget* parent,
                                                int group) {
    return vv_TRadiobox::Create(text, x, y, parent, group);
}
