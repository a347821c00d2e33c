#pragma once

// The tick box and the radio box: one implementation. A strip icon of eight looks followed by the text;
// a release of the left button over the box flips a tick box, or turns a radio box on and the others
// of its group off.

#include <array>
#include <memory>
#include <string>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// The theme a box class reads: its section and strip image, and its four text colours.
struct vv_BoxTheme {
    std::array<int, 3> text_Normal_Color{}, text_Over_Color{}, text_Active_Color{}, text_Disabled_Color{};
    std::shared_ptr<platform::Image> image;  // 1 x 8
};

class vv_TToggleBox : public vv_TGadget {
  public:
    // Frames of the strip.
    static constexpr int frameOff = 0, frameOn = 3, frameOffDisabled = 6, frameOnDisabled = 7;

    int imageState = 0;
    int toggleState = 0;

    virtual int GetToggleState() { return toggleState; }
    // Sets the state only: a radio box leaves the others of its group alone.
    virtual int SetToggleState(int state) {
        toggleState = state;
        return 0;
    }
    virtual int SetText(const std::string& text) {
        name = text;
        return 0;
    }
    virtual std::string GetText() { return name; }

    int Render() override;
    int Update() override;

  protected:
    virtual const vv_BoxTheme& Theme() const = 0;
    virtual void Click() = 0;
    // The set-up of both Creates.
    static void Setup(vv_TToggleBox* box, const std::string& text, int x, int y, vv_TGadget* parent);
    // Width and height from the strip and the text in the current font.
    void Measure();
};

class vv_TTickbox : public vv_TToggleBox {
  public:
    static vv_BoxTheme theme;
    // The theme's parts under their own names.
    static std::array<int, 3> &text_Normal_Color, &text_Over_Color, &text_Active_Color, &text_Disabled_Color;
    static std::shared_ptr<platform::Image>& image;

    static std::shared_ptr<vv_TTickbox> Create(const std::string& text, int x, int y, vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme() { theme = vv_BoxTheme(); }

  protected:
    const vv_BoxTheme& Theme() const override { return theme; }
    void Click() override { toggleState = 1 - toggleState; }
};

class vv_TRadiobox : public vv_TToggleBox {
  public:
    // The radio group, apart from the gadget's own group (which stays 0).
    int group = 0;

    static vv_BoxTheme theme;
    // The theme's parts under their own names.
    static std::array<int, 3> &text_Normal_Color, &text_Over_Color, &text_Active_Color, &text_Disabled_Color;
    static std::shared_ptr<platform::Image>& image;

    static std::shared_ptr<vv_TRadiobox> Create(const std::string& text, int x, int y, vv_TGadget* parent,
                                                int group);
    static int ReloadSettings();
    static void ResetTheme() { theme = vv_BoxTheme(); }
    virtual int SetGroup(int g) {
        group = g;
        return 0;
    }
    virtual int GetGroup() { return group; }

  protected:
    const vv_BoxTheme& Theme() const override { return theme; }
    void Click() override;
};

std::shared_ptr<vv_TTickbox> vv_CreateTickbox(const std::string& text, int x, int y, vv_TGadget* parent);
std::shared_ptr<vv_TRadiobox> vv_CreateRadiobox(const std::string& text, int x, int y, vv_TGadget* parent, int group);
