#pragma once

#include <memory>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// A fraction shown as a horizontal bar inside a skinned frame; kept as a percentage.
class vv_TProgressbar : public vv_TGadget {
  public:
    float percentValue = 0;  // not clamped

    static std::shared_ptr<platform::Image> imageFrame;  // 3 x 6: enabled set, disabled set
    static std::shared_ptr<platform::Image> imageBar;    // 2 x 1: enabled, disabled

    static std::shared_ptr<vv_TProgressbar> Create(int x, int y, int w, int h, vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme();

    // A percentage that is no finite float (a maximum of 0) is not stored.
    virtual int SetValue(int value, float maximum);
    virtual int GetValue(int maximum);
    int Render() override;
    int Update() override { return vv_TGadget::Update(); }
};

std::shared_ptr<vv_TProgressbar> vv_CreateProgressbar(int x, int y, int w, int h, vv_TGadget* parent);
