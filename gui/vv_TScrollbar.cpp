/*
 * Runs a scroll bar in either direction with one set of code: vertical_ chooses the axis, and
 * Images() supplies the skin of the concrete class. The thumb's position scrollbarX is the leading
 * state. In each Update the step buttons and the drag move it, the clamps then keep it on the
 * track, and value is worked out from it last, so a value stored from outside does not move the
 * thumb. Render draws from the button states and thumb that Update left.
 */
#include "gui/vv_TScrollbar.h"

#include <cmath>
#include <cstdint>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::shared_ptr<platform::Image> vv_THScrollbar::imageButtons;
std::shared_ptr<platform::Image> vv_THScrollbar::imageBar;
std::shared_ptr<platform::Image> vv_TVScrollbar::imageButtons;
std::shared_ptr<platform::Image> vv_TVScrollbar::imageBar;

namespace {

using platform::FloatToInt;
using platform::ImageHeight;
using platform::ImageWidth;

// Frames of the bar image.
constexpr int trackFrame = 0, disabledTrackFrame = 10, disabledThumbFrame = 11;
// Frames of the buttons image: the second button's row starts here.
constexpr int secondButtonFrames = 4, disabledButtonFrame = 3;

}  // namespace

void vv_TScrollbar::Setup(vv_TScrollbar* bar, int x, int y, int length, int maximum, vv_TGadget* parent) {
    const Skin skin = bar->Images();
    const int bw = ImageWidth(skin.buttons), bh = ImageHeight(skin.buttons);
    const int w = bar->vertical_ ? bw : length, h = bar->vertical_ ? length : bh;
    SetupBasic(bar, ".", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    // A length of 200 with buttons of 16 and a maximum of 100 leaves a thumb of 68.
    bar->scrollbarW = float(length - 2 * (bar->vertical_ ? bh : bw) - maximum);
    bar->maxValue = float(maximum);
    // One click moves the thumb by its own starting length; Update does not change this step when
    // the thumb's length changes.
    bar->valueStep = bar->scrollbarW;
}

int vv_TScrollbar::Update() {
    vv_TGadget::Update();
    // The base update can leave the gadget freed, and then nothing more may be done with it.
    if (IsFreed()) return 0;
    const Skin skin = Images();
    const int bw = ImageWidth(skin.buttons), bh = ImageHeight(skin.buttons);
    const int length = vertical_ ? h : w, button = vertical_ ? bh : bw;
    const int tile = vertical_ ? ImageHeight(skin.bar) : ImageWidth(skin.bar);
    const int mx = platform::MouseX(), my = platform::MouseY(), along = vertical_ ? my : mx;
    const int left = FloatToInt(x), top = FloatToInt(y);

    scrollW = length - 2 * button;
    scrollbarW = float(scrollW) - maxValue;
    // The thumb never gets shorter than three tiles. On a track of 168 with tiles of 8, a maximum
    // of 160 would leave 8, so it becomes 24 and the 144 pixels of travel cover 160 units. The
    // negated test also replaces NaN.
    if (!(scrollbarW >= float(3 * tile))) scrollbarW = float(3 * tile);

    // The step buttons act on release over them: one click, one step.
    auto stepButton = [&](int& state, int bx, int by, float step) {
        // Cleared in each Update, so the state tells only where the mouse is now.
        state = 0;
        if (!vv_TRect::PointInRect(mx, my, bx, by, bw, bh)) return;
        state = 1;
        if (IsMouseDown(1)) state = 2;
        if (IsMousePressed(1)) scrollbarX += step;
    };
    stepButton(ButtonState[0], left, top, -valueStep);
    if (vertical_) {
        stepButton(ButtonState[1], left, top + h - bh, valueStep);
    } else {
        stepButton(ButtonState[1], left + w - bw, top, valueStep);
    }

    ButtonState[2] = 0;
    // scrollbarX counts from the end of the first button, so the button's length is added to reach
    // screen coordinates. It already includes a step made just above.
    const int thumbAt = FloatToInt(double(vertical_ ? y : x) + button + scrollbarX);
    const int thumbLength = FloatToInt(scrollbarW);
    const bool overThumb = vertical_ ? vv_TRect::PointInRect(mx, my, left, thumbAt, bw, thumbLength)
                                     : vv_TRect::PointInRect(mx, my, thumbAt, top, thumbLength, bh);
    if (overThumb) {
        ButtonState[2] = 1;
        if (IsMouseDown(1)) {
            ButtonState[2] = 2;
            if (!drag) {
                // Taken once per drag, so the thumb keeps its distance to the mouse: grabbed at
                // 250 with the thumb at 30, sbm is 220, and moving to 260 puts the thumb at 40.
                sbm = FloatToInt(double(along) - scrollbarX);
                drag = 1;
            }
        }
    }
    // Outside the hover test on purpose: the drag goes on when the mouse slips off the thumb, and
    // ends when the button is up.
    if (drag) {
        scrollbarX = float(along - sbm);
        if (!platform::MouseDown(1)) drag = 0;
    }

    // Steps and drags above move the thumb without limits; here it is brought back to the track.
    // Written as a negated test, it also turns NaN into 0.
    if (!(scrollbarX >= 0)) scrollbarX = 0;
    // The farthest thumb position. With a track of 168 and a thumb of 68 it is 100, so a thumb at
    // 50 gives half the maximum.
    const float upper = float(length) - scrollbarW - float(2 * button);
    if (!(scrollbarX <= upper)) scrollbarX = upper;
    // Zero travel gives 0 / 0: NaN, which owners test for.
    value = float(double(scrollbarX) / (double(scrollW) - double(scrollbarW)) * 100 / 100 * double(maxValue));
    return 0;
}

int vv_TScrollbar::Render() {
    RenderIn();
    const Skin skin = Images();
    const int bw = ImageWidth(skin.buttons), bh = ImageHeight(skin.buttons);
    const int tw = ImageWidth(skin.bar), th = ImageHeight(skin.bar);
    const bool enabled = disabled == 0;
    const int first = enabled ? ButtonState[0] : disabledButtonFrame;
    // The second button's frames follow the first's four: hovered is 4 + 1 = 5, disabled 4 + 3 =
    // 7.
    const int second = secondButtonFrames + (enabled ? ButtonState[1] : disabledButtonFrame);
    const int track = enabled ? trackFrame : disabledTrackFrame;
    // Each state has three thumb frames after the track's frame 0, so normal, hovered and held
    // start at 1, 4 and 7.
    const int thumb = enabled ? 3 * ButtonState[2] + 1 : disabledThumbFrame;
    if (skin.buttons) {
        platform::DrawImage(skin.buttons, x, y, first);
        if (vertical_) {
            platform::DrawImage(skin.buttons, x, y + float(h - bh), second);
        } else {
            platform::DrawImage(skin.buttons, x + float(w - bw), y, second);
        }
    }
    if (skin.bar && DrawsTrack()) {
        const int thumbLength = FloatToInt(scrollbarW);
        if (vertical_) {
            platform::DrawImageRect(skin.bar, x, y + float(bh), float(tw), float(h - 2 * bh), track);
            // The same sum as thumbAt in Update; if the two differed, the thumb would be grabbed
            // somewhere other than where it is drawn.
            vv_TVelvarn::DrawImageBar(skin.bar, FloatToInt(x), FloatToInt(double(y) + bh + scrollbarX), tw,
                                      thumbLength, thumb, 1);
        } else {
            platform::DrawImageRect(skin.bar, x + float(bw), y, float(w - 2 * bw), float(th), track);
            vv_TVelvarn::DrawImageBar(skin.bar, FloatToInt(double(x) + bw + scrollbarX), FloatToInt(y), thumbLength,
                                      th, thumb, 0);
        }
    }
    RenderOut();
    return 0;
}

int vv_THScrollbar::ReloadSettings() {
    imageButtons = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("hscrollbar_buttons.png"), 4, 2);
    imageBar = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("hscrollbar_bar.png"), 14, 1);
    return 0;
}

int vv_TVScrollbar::ReloadSettings() {
    imageButtons = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("vscrollbar_buttons.png"), 4, 2);
    imageBar = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("vscrollbar_bar.png"), 1, 14);
    return 0;
}

void vv_THScrollbar::ResetTheme() {
    imageButtons.reset();
    imageBar.reset();
}

void vv_TVScrollbar::ResetTheme() {
    imageButtons.reset();
    imageBar.reset();
}

namespace {

// Takes Setup as a pointer because it is protected: this free function may not name it, but the
// Create methods that call it may.
template <class Bar>
std::shared_ptr<Bar> MakeBar(int x, int y, int length, int maximum, vv_TGadget* parent,
                             void (*setup)(vv_TScrollbar*, int, int, int, int, vv_TGadget*)) {
    auto bar = vv_NewGadget<Bar>();
    setup(bar.get(), x, y, length, maximum, parent);
    vv_TGadget::FinishCreate(bar);
    return bar;
}

}  // namespace

std::shared_ptr<vv_THScrollbar> vv_THScrollbar::Create(int x, int y, int length, int maximum, vv_TGadget* parent) {
    return MakeBar<vv_THScrollbar>(x, y, length, maximum, parent, &vv_TScrollbar::Setup);
}

std::shared_ptr<vv_TVScrollbar> vv_TVScrollbar::Create(int x, int y, int length, int maximum, vv_TGadget* parent) {
    return MakeBar<vv_TVScrollbar>(x, y, length, maximum, parent, &vv_TScrollbar::Setup);
}

std::shared_ptr<vv_TVScrollbar> vv_TVScrollbar::CreateFor(vv_TGadget* owner) {
    auto bar = Create(owner->w - ImageWidth(imageButtons), 0, owner->h, 100, owner);
    // Replaces the thumb-long step that Setup stored.
    bar->valueStep = 1;
    owner->peerList.push_back(bar);
    return bar;
}

void vv_TVScrollbar::FollowRightEdgeOf(const vv_TGadget& owner) {
    // Adds the owner's own position, which CreateFor leaves out of the coordinates it passes.
    x = owner.x + float(owner.w - ImageWidth(imageButtons));
    y = owner.y;
    setSize(w, owner.h);
}

bool vv_TScrollbar::ValueFitsAnInt() const {
    // Compared as double because a float cannot hold INT32_MAX: it would round up to 2147483648
    // and let that value through.
    return std::isfinite(value) && double(value) >= double(INT32_MIN) && double(value) <= double(INT32_MAX);
}

void vv_TScrollbar::ResetUnusableValue() {
    if (ValueFitsAnInt()) return;
    // The next Update works value out anew and can make it NaN again, so the reset has to be
    // repeated after each Update.
    SetMaxValue(0);
    value = 0;
}

void vv_TScrollbar::EnableWhenScrollable() {
    if (maxValue == 0) {
        Disable();
    } else {
        Enable();
    }
}

std::shared_ptr<vv_THScrollbar> vv_CreateHScrollbar(int x, int y, int length, int maximum, vv_TGadget* parent) {
    return vv_THScrollbar::Create(x, y, length, maximum, parent);
}

std::shared_ptr<vv_TVScrollbar> vv_CreateVScrollbar(int x, int y, int length, int maximum, vv_TGadget* parent) {
    return vv_TVScrollbar::Create(x, y, length, maximum, parent);
}
