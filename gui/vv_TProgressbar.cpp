/*
 * Shows a percentage as a bar stretched inside a themed frame. SetValue turns a value and its
 * maximum into percentValue, and Render scales that to the width between the frame's sides. The
 * maximum is not kept, so GetValue needs it again from the caller.
 */
#include "gui/vv_TProgressbar.h"

#include <cmath>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"

std::shared_ptr<platform::Image> vv_TProgressbar::imageFrame;
std::shared_ptr<platform::Image> vv_TProgressbar::imageBar;

std::shared_ptr<vv_TProgressbar> vv_TProgressbar::Create(int x, int y, int w, int h, vv_TGadget* parent) {
    auto bar = vv_NewGadget<vv_TProgressbar>();
    SetupBasic(bar.get(), "Progressbar", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    FinishCreate(bar);
    return bar;
}

std::shared_ptr<vv_TProgressbar> vv_CreateProgressbar(int x, int y, int w, int h, vv_TGadget* parent) {
    return vv_TProgressbar::Create(x, y, w, h, parent);
}

int vv_TProgressbar::ReloadSettings() {
    imageFrame = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("progressbar_back.png"), 3, 6);
    imageBar = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("progressbar_front.png"), 2, 1);
    return 0;
}

void vv_TProgressbar::ResetTheme() {
    imageFrame.reset();
    imageBar.reset();
}

int vv_TProgressbar::SetValue(int value, float maximum) {
    // 25 of 200 is stored as 12.5, and GetValue(200) gives 25 back. The check comes after the
    // narrowing to float, so it catches a division by 0 as well as a result too large for a float.
    const float percent = float(double(value) / double(maximum) * 100);
    if (!std::isfinite(percent)) {
        platform::DebugLog("vv_TProgressbar: " + std::to_string(value) + " of a maximum of 0 kept the old value");
        return 0;
    }
    percentValue = percent;
    return 0;
}

int vv_TProgressbar::GetValue(int maximum) { return platform::FloatToInt(double(percentValue) / 100 * maximum); }

int vv_TProgressbar::Render() {
    RenderIn();
    const int fw = platform::ImageWidth(imageFrame), fh = platform::ImageHeight(imageFrame);
    vv_TVelvarn::DrawFrameRect(platform::FloatToInt(x), platform::FloatToInt(y), w, h, imageFrame, disabled ? 1 : 0, 1, 1);
    // With w = 200 and a frame 10 wide, 50 percent fills 90 of the 180 pixels inside; 150 percent
    // gives 270, as nothing clamps it.
    const double fill = double(percentValue) / 100 * (w - 2 * fw);
    // A width no 32-bit integer holds draws no bar.
    const int width = platform::FloatToInt(fill);
    if (imageBar && width != INT32_MIN) {
        platform::DrawImageRect(imageBar, x + float(fw), y + float(fh), float(width), float(h - 2 * fh), disabled ? 1 : 0);
    }
    RenderOut();
    return 0;
}
