/*
 * Holds a number between two limits, shown in a child text box and changed by an up and a down
 * button. Update lays out the text box, applies clicks to value and then writes value into the
 * text box, in that order, so the text shows a click at once. Render draws only the buttons, from
 * the states Update left. valueChanged reports clicks, not calls to SetValue, and is cleared at
 * the start of the next Update, so owners have to read it in between.
 */
#include "gui/vv_TSpinner.h"

#include <cmath>
#include <cstdio>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"

std::shared_ptr<platform::Image> vv_TSpinner::imageButtons;

namespace {

constexpr int up = 0, down = 1, disabledColumn = 3, downRow = 4;

// NaN has to be stopped before it is stored: both comparisons in SetValue are false for it, so the
// limits would let it through.
bool Refused(double v, const char* what) {
    if (!std::isnan(v)) return false;
    platform::DebugLog(std::string("vv_TSpinner: a ") + what + " that is not a number is refused");
    return true;
}

}  // namespace

std::shared_ptr<vv_TSpinner> vv_TSpinner::Create(int x, int y, int w, double step, double maximum, double minimum,
                                                 vv_TGadget* parent) {
    auto spinner = vv_NewGadget<vv_TSpinner>();
    const int bw = platform::ImageWidth(imageButtons), bh = platform::ImageHeight(imageButtons);
    SetupBasic(spinner.get(), "Spinner", x, y, w, 2 * bh, {255, 255, 255, 1}, parent, 0, 0, w, 2 * bh, 0);
    spinner->valueStep = step;
    spinner->maxValue = maximum;
    spinner->minValue = minimum;
    FinishCreate(spinner);
    // The spinner is the text box's parent, so it is set up and finished first.
    spinner->textbox = vv_CreateTextbox("", 0, 0, w - bw, 2 * bh, 0, spinner.get());
    spinner->textbox->drawEnd = 0;
    // The spinner takes over the height the text box ended up with, which need not be the 2 * bh
    // asked for; Update does the same.
    spinner->h = spinner->textbox->h;
    spinner->peerList.push_back(spinner->textbox);
    spinner->LockTextbox();
    return spinner;
}

std::shared_ptr<vv_TSpinner> vv_CreateSpinner(int x, int y, int w, double step, double maximum, double minimum,
                                              vv_TGadget* parent) {
    return vv_TSpinner::Create(x, y, w, step, maximum, minimum, parent);
}

int vv_TSpinner::ReloadSettings() {
    imageButtons = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("spinner.png"), 4, 2);
    return 0;
}

int vv_TSpinner::SetValue(double v) {
    if (Refused(v, "value")) return 0;
    value = v;
    // The minimum is applied last and wins if the limits cross: 7 with a maximum of 5 and a
    // minimum of 10 becomes 5, then 10.
    if (value > maxValue) value = maxValue;
    if (value < minValue) value = minValue;
    return 0;
}

int vv_TSpinner::SetValueStep(double step) {
    if (!Refused(step, "step")) valueStep = step;
    return 0;
}

int vv_TSpinner::SetValueMax(double maximum) {
    // The present value is not clamped to the new limit here; that waits for the next SetValue or
    // a click towards it.
    if (!Refused(maximum, "maximum")) maxValue = maximum;
    return 0;
}

int vv_TSpinner::SetValueMin(double minimum) {
    if (!Refused(minimum, "minimum")) minValue = minimum;
    return 0;
}

std::string vv_TSpinner::ValueText() const {
    if (valueInt != 1) return platform::DoubleToText(value);
    // Truncated in plain decimal, whatever its size: no 32-bit cast.
    char text[400];
    // The largest double has 309 digits before the point, so 400 characters hold any finite value
    // with its sign.
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value));
    // Truncating -0.4 gives a negative zero, which prints as "-0".
    return std::string(text) == "-0" ? "0" : text;
}

int vv_TSpinner::Update() {
    vv_TGadget::Update();
    if (IsFreed()) return 0;
    valueChanged = 0;
    const int bw = platform::ImageWidth(imageButtons), bh = platform::ImageHeight(imageButtons);
    if (textbox) {
        textbox->x = x;
        textbox->y = y;
        textbox->setSize(w - bw, 2 * bh);
        h = textbox->h;
    }
    buttonStatus = {0, 0};
    if (isMouseOver()) {
        const int mx = platform::MouseX(), my = platform::MouseY();
        const int left = platform::FloatToInt(double(x) + w - bw), top = platform::FloatToInt(y);
        auto button = [&](int which, int buttonTop, double step) {
            if (!vv_TRect(left, buttonTop, bw, bh).IsIn(mx, my, 0)) return;
            buttonStatus[std::size_t(which)] = 1;
            if (IsMouseDown(1)) buttonStatus[std::size_t(which)] = 2;
            if (IsMousePressed(1)) {
                value += step;
                // With a positive step each button can pass only the limit it moves towards: 9
                // plus 2 with a maximum of 10 becomes 10. The negated test also replaces NaN, as
                // from adding opposite infinities.
                if (which == up && !(value <= maxValue)) value = maxValue;
                if (which == down && !(value >= minValue)) value = minValue;
                // Set even when the limit kept the value where it was.
                valueChanged = 1;
            }
        };
        button(up, top, valueStep);
        button(down, platform::FloatToInt(double(y) + bh), -valueStep);
    }
    // Comes after the hover tests so that it overrides them; Render then draws frames 3 and 4 + 3
    // = 7.
    if (disabled) buttonStatus = {disabledColumn, disabledColumn};
    if (textbox) {
        // Rewritten in each Update, so value stays the source and the text box only mirrors it.
        textbox->SetLineText(0, ValueText());
        const vv_TGadget* focus = vv_TVelvarn::ActiveGadget.get();
        if (focus != this && focus != textbox.get()) h = textbox->h;
    }
    return 0;
}

int vv_TSpinner::Render() {
    RenderIn();
    if (imageButtons) {
        const int bw = imageButtons->Width(), bh = imageButtons->Height();
        platform::DrawImage(imageButtons, x + float(w - bw), y, buttonStatus[up]);
        platform::DrawImage(imageButtons, x + float(w - bw), y + float(bh), downRow + buttonStatus[down]);
    }
    RenderOut();
    return 0;
}
