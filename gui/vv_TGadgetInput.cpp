// The input side of the gadget: the per-frame Update that turns the polled pointer, buttons and keys
// into callbacks and per-gadget states, and the polled queries.
#include <optional>

#include "gui/vv_TGadget.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Input.h"

namespace {

// Shared by all gadgets; made by the first Update of any gadget.
struct SharedInput {
    bool created = false;
    int lastMouseX = 0, lastMouseY = 0;
    int mouseHeld = 0;   // 2 while a press waits for its release
    int heldButton = 0;  // the button last seen held over a gadget under the pointer, -1 after a leave
    int keyHeld = 0;     // 2 after a key was seen held over a gadget under the pointer
    std::vector<std::string> heldKeys;
    std::optional<int> speedX, speedY;  // the pointer at the previous speed query
};

SharedInput shared;

constexpr int firstGadgetKey = 8;
constexpr int lastGadgetKey = 226;

int PointerOffset(int pointer, float origin) { return platform::FloatToInt(double(pointer) - double(origin)); }

}  // namespace

void vv_TGadget::ResetState() {
    list.clear();
    setClientView = 1;
    shared = SharedInput();
}

int vv_TGadget::Update() {
    using platform::MouseX;
    using platform::MouseY;
    auto over = [this] { return IsIn(MouseX(), MouseY()) != 0; };
    // A callback may free this gadget (menus do on every click). Free unsets the slots, so nothing more
    // is delivered to it, but the shared steps still run: a release taken by a gadget that freed itself
    // is not reported again to the gadgets after it. The gadget stays alive until the end.
    const vv_GadgetPtr self = shared_from_this();

    if (over()) vv_TVelvarn::OverGadget = self;
    if (!shared.created) {
        shared.created = true;
        shared.lastMouseX = MouseX();
        shared.lastMouseY = MouseY();
        shared.heldKeys.clear();
    }
    const int wasOver = mouseOver;
    mouseEnter = mouseLeave = mouseOver = mouseMoved = 0;

    if (!wasOver && over()) {
        vv_Fire(OnMouseEnter, this, MouseX(), MouseY());
        shared.keyHeld = 0;
        shared.mouseHeld = 0;
        mouseEnter = 1;
    }

    if (!over()) {
        if (IsIn(shared.lastMouseX, shared.lastMouseY)) {
            mouseLeave = 1;
            vv_Fire(OnMouseLeave, this, MouseX(), MouseY());
            shared.heldButton = -1;
            mouseState[1] = mouseState[2] = mouseState[3] = GADGET_KEYUP;
        }
        return 0;
    }

    vv_Fire(OnMouseOver, this, PointerOffset(MouseX(), x), PointerOffset(MouseY(), y));
    mouseOver = 1;
    mouseLocalX = PointerOffset(MouseX(), x);
    mouseLocalY = PointerOffset(MouseY(), y);
    if (MouseXSpeed() != 0 || MouseYSpeed() != 0) {
        mouseMoved = 1;
        vv_Fire(OnMouseMove, this, MouseX(), MouseY());
        shared.lastMouseX = MouseX();
        shared.lastMouseY = MouseY();
    }

    for (int k = firstGadgetKey; k <= lastGadgetKey; ++k) {
        keyState[k] = GADGET_KEYUP;
        if (vv_TVelvarn::KeyInStack(k, vv_TVelvarn::keyStack)) {
            vv_Fire(OnKeyHit, this, k);
            keyState[k] = GADGET_KEYHIT;
        }
        if (platform::KeyDown(k)) {
            vv_Fire(OnKeyDown, this, k);
            shared.keyHeld = 2;
            if (!vv_TVelvarn::KeyInStack(k, shared.heldKeys)) shared.heldKeys.push_back(std::to_string(k));
            if (keyState[k] != GADGET_KEYHIT) keyState[k] = GADGET_KEYDOWN;
        } else if (shared.keyHeld == 2 && vv_TVelvarn::KeyInStack(k, shared.heldKeys)) {
            vv_Fire(OnKeyPressed, this, k);
            shared.keyHeld = 0;
            vv_TVelvarn::RemoveKeyFromStack(k, shared.heldKeys);
            keyState[k] = GADGET_KEYPRESSED;
        }
    }

    mouseState[1] = mouseState[2] = mouseState[3] = GADGET_KEYUP;
    for (int b = 1; b <= 3; ++b) {
        if (vv_TVelvarn::mouseState[b] == 1) {
            vv_Fire(OnMouseHit, this, b);
            Activate();
            mouseState[b] = GADGET_KEYHIT;
        }
    }
    for (int b = 1; b <= 3; ++b) {
        if (!platform::MouseDown(b)) continue;
        vv_Fire(OnMouseDown, this, b);
        shared.mouseHeld = 2;
        shared.heldButton = b;
        if (mouseState[b] != GADGET_KEYHIT) mouseState[b] = GADGET_KEYDOWN;
        break;
    }
    for (int b = 1; b <= 3; ++b) {
        if (platform::MouseDown(b) || shared.mouseHeld != 2 || shared.heldButton != b) continue;
        shared.mouseHeld = 0;
        mouseState[b] = GADGET_KEYPRESSED;
        vv_Fire(OnMouseClicked, this, b);
        break;
    }
    return 0;
}

int vv_TGadget::IsKeyHit(int key) {
    return vv_TVelvarn::ActiveGadget.get() == this ? vv_TVelvarn::IsKeyHit(key) : 0;
}

int vv_TGadget::IsKeyPressed(int key) {
    return vv_TVelvarn::ActiveGadget.get() == this ? vv_TVelvarn::IsKeyPressed(key) : 0;
}

int vv_TGadget::IsKeyDown(int key) {
    return vv_TVelvarn::ActiveGadget.get() == this ? vv_TVelvarn::IsKeyDown(key) : 0;
}

int vv_TGadget::IsKeyUp(int key) {
    return key >= 0 && key < int(keyState.size()) && keyState[key] == GADGET_KEYUP ? 1 : 0;
}

int vv_TGadget::IsMouseHit(int button) { return isMouseOver() ? vv_TVelvarn::IsMouseHit(button) : 0; }

int vv_TGadget::IsMousePressed(int button) { return isMouseOver() ? vv_TVelvarn::IsMousePressed(button) : 0; }

int vv_TGadget::IsMouseDown(int button) {
    return button >= 0 && button < int(mouseState.size()) && mouseState[button] == GADGET_KEYDOWN ? 1 : 0;
}

int vv_TGadget::IsMouseUp(int button) {
    return button >= 0 && button < int(mouseState.size()) && mouseState[button] == GADGET_KEYUP ? 1 : 0;
}

int vv_TGadget::IsMouseMoved() { return mouseMoved; }
int vv_TGadget::IsMouseEntering() { return mouseEnter; }
int vv_TGadget::IsMouseLeaving() { return mouseLeave; }

int vv_TGadget::MouseXSpeed() {
    const int now = platform::MouseX();
    const int speed = shared.speedX ? now - *shared.speedX : 0;
    shared.speedX = now;
    return speed;
}

int vv_TGadget::MouseYSpeed() {
    const int now = platform::MouseY();
    const int speed = shared.speedY ? now - *shared.speedY : 0;
    shared.speedY = now;
    return speed;
}

int vv_TGadget::isMouseOver() { return IsIn(platform::MouseX(), platform::MouseY()); }
