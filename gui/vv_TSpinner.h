#pragma once

#include <array>
#include <memory>

#include "gui/vv_TGadget.h"
#include "gui/vv_TTextbox.h"
#include "platform/Image.h"

// A locked text box showing a number, with up and down buttons at its right end that step the number
// within a minimum and a maximum.
class vv_TSpinner : public vv_TGadget {
  public:
    std::shared_ptr<vv_TTextbox> textbox;
    std::array<int, 2> buttonStatus{};  // up, down: 0 normal, 1 hovered, 2 held, 3 disabled
    double value = 0;
    double valueStep = 0;
    double maxValue = 0;
    double minValue = 0;
    int valueChanged = 0;
    int valueInt = 1;  // 1: shown truncated to an integer; 0: in full

    static std::shared_ptr<platform::Image> imageButtons;  // spinner.png, 4 x 2

    static std::shared_ptr<vv_TSpinner> Create(int x, int y, int w, double step, double maximum, double minimum,
                                               vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme() { imageButtons.reset(); }

    virtual int LockTextbox() { return textbox ? textbox->Lock() : 0; }
    virtual int UnlockTextbox() { return textbox ? textbox->Unlock() : 0; }
    virtual double GetValue() { return value; }
    // Limited to the range; NaN is refused, as by the three setters below.
    virtual int SetValue(double v);
    virtual int SetValueStep(double step);
    virtual double GetValueStep() { return valueStep; }
    virtual int SetValueMax(double maximum);
    virtual double GetValueMax() { return maxValue; }
    virtual int SetValueMin(double minimum);
    virtual double GetValueMin() { return minValue; }
    virtual int ToggleValueInt(int flag) {
        valueInt = flag;
        return 0;
    }
    virtual int GetValueInt() { return valueInt; }
    // The value as the box shows it.
    std::string ValueText() const;

    int Render() override;
    int Update() override;
};

std::shared_ptr<vv_TSpinner> vv_CreateSpinner(int x, int y, int w, double step, double maximum, double minimum,
                                              vv_TGadget* parent);
