#pragma once

#include <array>
#include <memory>
#include <string>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// A titled frame: a skinned border whose top edge leaves a gap for the title, with a client area for
// children.
class vv_TGroupBox : public vv_TGadget {
  public:
    static std::array<int, 3> text_Normal_Color, text_Over_Color, text_Active_Color, text_Disabled_Color;
    static std::shared_ptr<platform::Image> image;  // 3 x 6: enabled set, disabled set

    static std::shared_ptr<vv_TGroupBox> Create(const std::string& text, int x, int y, int w, int h,
                                                vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme();

    // The title; the client area stays.
    virtual int SetText(const std::string& text) {
        name = text;
        return 0;
    }
    virtual std::string GetText() { return name; }
    int Render() override;
    int Update() override { return vv_TGadget::Update(); }
};

std::shared_ptr<vv_TGroupBox> vv_CreateGroupbox(const std::string& text, int x, int y, int w, int h,
                                                vv_TGadget* parent);
