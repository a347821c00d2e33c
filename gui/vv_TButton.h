#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// An icon given to SetImage: a file path, an image, or nothing (the slot stays as it was).
using vv_ImageArg = std::variant<std::monostate, std::string, std::shared_ptr<platform::Image>>;

// A skinned push button with a text and optional icons: plain, popup (looks pressed until the pointer
// is over it) or toggle (stays down once clicked and releases the other toggles of its group).
class vv_TButton : public vv_TGadget {
  public:
    // Looks: the frame set and the icon slot.
    static constexpr int lookNormal = 0, lookOver = 1, lookDown = 2, lookActive = 3, lookDisabled = 4;

    int drawFrame = 1;  // 0: only the icon, and the button takes its size
    int ButtonState = 0;
    int toggleState = 0;
    int style = 0;  // BUTTONSTYLE_NORMAL, BUTTONSTYLE_POPUP or BUTTONSTYLE_TOGGLE
    std::array<std::shared_ptr<platform::Image>, 5> imageIcon;
    int outline = 0;
    int outlinewidth = 0;

    static int text_Al, text_XOff, text_YOff;
    static std::array<int, 3> text_Normal_Color, text_Over_Color, text_Active_Color, text_Disabled_Color;
    static std::shared_ptr<platform::Image> image;  // 3 x 15: a frame set per look

    // A width or height of -1 is the screen's.
    static std::shared_ptr<vv_TButton> Create(const std::string& text, int x, int y, int w, int h, int style,
                                              vv_TGadget* parent, int group);
    static int ReloadSettings();
    static void ResetTheme();

    int Render() override;
    int Update() override;
    // The pointer is over the button and the left button came up this frame.
    virtual int IsPressed();
    virtual int SetImage(const vv_ImageArg& normal, const vv_ImageArg& over, const vv_ImageArg& down,
                         const vv_ImageArg& active, const vv_ImageArg& disabledIcon, int frame);
    // None, with a debug line, outside 0-4.
    virtual std::shared_ptr<platform::Image> GetImage(int index);
    virtual int SetText(const std::string& text) {
        name = text;
        return 0;
    }
    virtual std::string GetText() { return name; }
    virtual int SetGroup(int g) {
        group = g;
        return 0;
    }
    virtual int GetGroup() { return group; }
    virtual int SetStyle(int s) {
        style = s;
        return 0;
    }
    virtual int GetStyle() { return style; }
    virtual int SetToggleState(int state) {
        toggleState = state;
        return 0;
    }
    virtual int GetToggleState() { return toggleState; }

  private:
    // The frame set and icon slot of this frame's look.
    void ChooseLook(int& frameSet, int& icon);
    bool HasIcon(int index) const { return index >= 0 && index < 5 && imageIcon[std::size_t(index)] != nullptr; }
};

std::shared_ptr<vv_TButton> vv_CreateButton(const std::string& text, int x, int y, int w, int h, int style,
                                            vv_TGadget* parent, int group);
