/*
 * Updates and draws a themed button. ReloadSettings loads the skin, text placement and colours
 * that the buttons share. Each frame, Update turns focus, pointer and disabled state into
 * ButtonState, and Render asks ChooseLook to turn that into a frame set of the skin and an icon
 * slot, so Update has to run first for the picture to match the input. Toggle buttons also keep
 * toggleState, which a click sets on one button and clears on the others of its group.
 */
#include "gui/vv_TButton.h"

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"

int vv_TButton::text_Al = 0;
int vv_TButton::text_XOff = 0;
int vv_TButton::text_YOff = 0;
std::array<int, 3> vv_TButton::text_Normal_Color{};
std::array<int, 3> vv_TButton::text_Over_Color{};
std::array<int, 3> vv_TButton::text_Active_Color{};
std::array<int, 3> vv_TButton::text_Disabled_Color{};
std::shared_ptr<platform::Image> vv_TButton::image;

namespace {

using platform::FloatToInt;

void SetColour(const std::array<int, 3>& c) { platform::SetColor(c[0], c[1], c[2]); }

}  // namespace

std::shared_ptr<vv_TButton> vv_TButton::Create(const std::string& text, int x, int y, int w, int h, int style,
                                               vv_TGadget* parent, int group) {
    auto button = vv_NewGadget<vv_TButton>();
    button->style = style;
    if (w == -1) w = vv_TVelvarn::ScreenWidth();
    if (h == -1) h = vv_TVelvarn::ScreenHeight();
    SetupBasic(button.get(), text, x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, 0, 0, group);
    FinishCreate(button);
    return button;
}

std::shared_ptr<vv_TButton> vv_CreateButton(const std::string& text, int x, int y, int w, int h, int style,
                                            vv_TGadget* parent, int group) {
    return vv_TButton::Create(text, x, y, w, h, style, parent, group);
}

int vv_TButton::ReloadSettings() {
    text_Al = vv_TVelvarn::ThemeInt("BUTTONS", "BUTTON_TEXT_AL");
    text_XOff = vv_TVelvarn::ThemePixels("BUTTONS", "BUTTON_TEXT_XOFF");
    text_YOff = vv_TVelvarn::ThemePixels("BUTTONS", "BUTTON_TEXT_YOFF");
    vv_TVelvarn::ThemeTextColours("BUTTONS", "BUTTON", text_Normal_Color, text_Over_Color, text_Active_Color,
                                  text_Disabled_Color);
    // The sheet's 3 by 15 grid has 45 cells, which comes to nine for each of the five looks.
    image = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("button.png"), 3, 15);
    return 0;
}

void vv_TButton::ResetTheme() {
    text_Al = text_XOff = text_YOff = 0;
    text_Normal_Color = text_Over_Color = text_Active_Color = text_Disabled_Color = {};
    image.reset();
}

int vv_TButton::Update() {
    vv_TGadget::Update();
    // Ends here once the button has been freed, so that a freed toggle no longer releases the
    // others of its group.
    if (IsFreed()) return 0;
    // Later tests override earlier ones: a focused button under the pointer with the left button
    // held ends as lookDown, and disabled beats everything.
    ButtonState = active ? lookActive : lookNormal;
    if (isMouseOver()) {
        ButtonState = active ? lookActive : lookOver;
        if (IsMouseDown(1)) ButtonState = lookDown;
        // A toggle's pressed look comes from toggleState alone, so holding the mouse on it counts
        // as hovering.
        if (style == vv_TVelvarn::BUTTONSTYLE_TOGGLE && ButtonState == lookDown) ButtonState = lookOver;
    }
    if (disabled) ButtonState = lookDisabled;
    if (style == vv_TVelvarn::BUTTONSTYLE_TOGGLE && IsMouseHit(1)) {
        // A click only ever sets the state. Clicking a toggle that is down leaves it down; another
        // toggle of the group or SetToggleState lets it go.
        toggleState = 1;
        // The whole gadget list is searched, not just the siblings, so two toggles of group 2
        // under different parents release each other.
        for (const auto& g : list) {
            auto* other = dynamic_cast<vv_TButton*>(g.get());
            if (other && other != this && other->style == vv_TVelvarn::BUTTONSTYLE_TOGGLE && other->group == group) {
                other->toggleState = 0;
            }
        }
    }
    return 0;
}

void vv_TButton::ChooseLook(int& frameSet, int& icon) {
    auto iconOr0 = [this](int index) { return HasIcon(index) ? index : 0; };
    switch (style) {
        case vv_TVelvarn::BUTTONSTYLE_NORMAL:
            frameSet = ButtonState;
            // The icon falls back step by step. A focused button under the pointer with icons in
            // slots 0 and 1 alone has ButtonState 3, finds slot 3 empty and shows slot 1; with the
            // pointer elsewhere it shows slot 0.
            if (ButtonState > 0 && HasIcon(ButtonState)) {
                icon = ButtonState;
            } else if (ButtonState == lookActive && isMouseOver() && HasIcon(lookOver)) {
                icon = lookOver;
            } else {
                icon = 0;
            }
            break;
        case vv_TVelvarn::BUTTONSTYLE_POPUP:
            // ButtonState is not consulted, so focus does not change a popup's frame. Holding the
            // mouse button over it brings the pressed look back.
            frameSet = isMouseOver() && !IsMouseDown(1) ? lookOver : lookDown;
            icon = iconOr0(frameSet);
            break;
        case vv_TVelvarn::BUTTONSTYLE_TOGGLE:
            // toggleState is asked first, so a toggle that is down keeps the pressed frame even
            // while disabled.
            frameSet = toggleState ? lookDown : ButtonState;
            icon = ButtonState > 0 || toggleState ? iconOr0(frameSet) : 0;
            break;
        default:
            frameSet = 0;
            icon = 0;
    }
}

int vv_TButton::Render() {
    int frameSet = 0, icon = 0;
    ChooseLook(frameSet, icon);
    const auto& iconImage = imageIcon[std::size_t(icon)];
    // Has to come before RenderIn, which takes the clipping rectangle from w and h.
    if (!drawFrame && iconImage) setSize(iconImage->Width(), iconImage->Height());
    RenderIn();
    const int left = FloatToInt(x), top = FloatToInt(y);
    if (drawFrame) {
        vv_TVelvarn::DrawFrameRect(left, top, w, h, image, frameSet, 1, 1);
        if (iconImage) vv_TVelvarn::DrawAlImage(iconImage, 0, left, top, w, h, vv_TVelvarn::TEXT_AL_CENTER, 0, 0);
    } else if (iconImage) {
        // Top-left corner at the button's place, whatever the image's handle.
        platform::DrawImageRect(iconImage, x, y, float(iconImage->Width()), float(iconImage->Height()), 0);
    }
    auto drawText = [&](int dx, int dy) {
        vv_TVelvarn::DrawAlText(name, FloatToInt(double(x) + dx), FloatToInt(double(y) + dy), w, h, text_Al, text_XOff,
                                text_YOff);
    };
    // The black copies are drawn first so that the coloured text at offset 0 lies on top of them.
    if (outline) {
        platform::SetColor(0, 0, 0);
        vv_TVelvarn::ForEachOutlineOffset(outlinewidth, drawText);
    }
    platform::SetAlpha(fColor[3]);
    // Three times -1 asks for the theme's colours. SetupBasic stores 0, 0, 0, so a new button has
    // black text until SetTextColor is called with -1 for all three.
    if (fColor[0] == -1 && fColor[1] == -1 && fColor[2] == -1) {
        // The last matching line wins: disabled over active, active over hovered.
        std::array<int, 3> colour = text_Normal_Color;
        if (isMouseOver()) colour = text_Over_Color;
        if (active) colour = text_Active_Color;
        if (disabled) colour = text_Disabled_Color;
        SetColour(colour);
    } else {
        platform::SetColor(FloatToInt(fColor[0]), FloatToInt(fColor[1]), FloatToInt(fColor[2]));
    }
    // The text is not clipped to the button or its parent.
    platform::SetViewport(0, 0, vv_TVelvarn::ScreenWidth(), vv_TVelvarn::ScreenHeight());
    drawText(0, 0);
    RenderOut();
    return 0;
}

int vv_TButton::IsPressed() { return isMouseOver() && IsMousePressed(1) ? 1 : 0; }

int vv_TButton::SetImage(const vv_ImageArg& normal, const vv_ImageArg& over, const vv_ImageArg& down,
                         const vv_ImageArg& activeIcon, const vv_ImageArg& disabledIcon, int frame) {
    const vv_ImageArg* args[] = {&normal, &over, &down, &activeIcon, &disabledIcon};
    // An empty path or an empty image pointer also leaves its slot alone, so this call can replace
    // an icon but not clear one that way.
    for (std::size_t i = 0; i < 5; ++i) {
        if (const auto* path = std::get_if<std::string>(args[i]); path && !path->empty()) {
            imageIcon[i] = platform::LoadImage(*path);
        } else if (const auto* img = std::get_if<std::shared_ptr<platform::Image>>(args[i]); img && *img) {
            imageIcon[i] = *img;
        }
    }
    // Overwritten on every call, even when no icon was given.
    drawFrame = frame;
    return 0;
}

std::shared_ptr<platform::Image> vv_TButton::GetImage(int index) {
    if (index < 0 || index > 4) {
        platform::DebugLog("vv_TButton: no icon slot " + std::to_string(index));
        return nullptr;
    }
    return imageIcon[std::size_t(index)];
}
