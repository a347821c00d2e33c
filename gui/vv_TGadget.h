#pragma once

// The base of every widget: geometry relative to the parent, the parent/child tree and peer gadgets,
// z order, hit testing, focus, visibility, font and colours, the drawing bracket, freeing (this file's
// vv_TGadget.cpp), and the per-frame input delivery with its callbacks (vv_TGadgetInput.cpp).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/vv_TRect.h"
#include "platform/ImageFont.h"
#include "platform/Object.h"

class vv_TGadget;
using vv_GadgetPtr = std::shared_ptr<vv_TGadget>;

class vv_TGadget : public platform::Object, public std::enable_shared_from_this<vv_TGadget> {
  public:
    // Per-gadget key and button states.
    static constexpr int GADGET_KEYHIT = 1;
    static constexpr int GADGET_KEYDOWN = 2;
    static constexpr int GADGET_KEYPRESSED = 4;
    static constexpr int GADGET_KEYUP = 8;

    // Callback slots take the gadget first; their results are ignored, an unset slot is skipped.
    using GadgetCallback = std::function<int(vv_TGadget*)>;
    using CodeCallback = std::function<int(vv_TGadget*, int)>;        // a button or a key code
    using PointCallback = std::function<int(vv_TGadget*, int, int)>;  // a pointer position

    // What the walks over the whole list read of every gadget (raising, sinking, sorting, the focus change,
    // the local rectangles) stands first and together, so that a walk touches few cache lines per gadget:
    // every widget's creation walks the list several times.
    int z = 0;
    int active = 0;
    int alwaysOnTop = 0;
    int alwaysOnBottom = 0;

  protected:
    bool freed_ = false;
    // Whether this gadget's OnFocusLoss is running.
    bool inFocusLoss_ = false;
    unsigned listWalk_ = 0;  // the last SinkBelowTopLevelSiblings that found the gadget in the list

  public:
    std::weak_ptr<vv_TGadget> parent;
    std::vector<vv_GadgetPtr> childList;  // in the order the children were attached
    float x = 0, y = 0;                   // absolute top-left corner
    int w = 0, h = 0;
    int lx = 0, ly = 0, lw = 0, lh = 0;  // relative to the parent's top-left corner
    GadgetCallback OnFocusLoss;          // given the gadget that takes the focus

    std::string name;
    std::string superName;
    int tabIndex = 0;
    std::vector<vv_GadgetPtr> peerList;  // sub-gadgets of a compound widget, freed with it
    int cx = 0, cy = 0, cw = 0, ch = 0;  // client area: offset from (x, y) and size
    int cl = 0, cr = 0, ct = 0, cb = 0;  // frame margins of framed widgets
    int group = 0;
    vv_TRect renderRect;            // visible rectangle as of the last RenderIn
    vv_TRect clientRect;            // visible client rectangle as of the last RenderIn
    std::array<float, 4> color{};   // red, green, blue 0-255, alpha 0-1
    std::array<float, 4> fColor{};  // text colour, same ranges
    std::shared_ptr<platform::ImageFont> font;
    float rotation = 0;
    float scalex = 1, scaley = 1;
    int disabled = 0;
    int visible = 0;
    int tabHidden = 0;

    GadgetCallback OnHide;
    GadgetCallback OnShow;
    CodeCallback OnMouseHit;
    CodeCallback OnMouseClicked;
    CodeCallback OnMouseDown;
    PointCallback OnMouseOver;   // relative to the gadget's top-left corner
    PointCallback OnMouseMove;   // absolute
    PointCallback OnMouseEnter;  // absolute
    PointCallback OnMouseLeave;  // absolute
    CodeCallback OnKeyHit;
    CodeCallback OnKeyDown;
    CodeCallback OnKeyPressed;
    GadgetCallback OnFocusGain;

    int gadgetState = 0;
    std::array<int, 227> keyState{};
    std::array<int, 4> mouseState{};
    int mouseMoved = 0, mouseOver = 0, mouseEnter = 0, mouseLeave = 0;
    int mouseMoveX = 0, mouseMoveY = 0;
    int mouseLocalX = 0, mouseLocalY = 0;
    int IsInChecked = 0;

    // Every live gadget, sorted by z (stable): the drawing and input order.
    static std::vector<vv_GadgetPtr> list;
    // While non-zero every gadget clips its drawing to its render rectangle.
    static int setClientView;

    // A gadget with the fields at their start values; vv_NewGadget then runs the construction steps.
    vv_TGadget() = default;
    virtual ~vv_TGadget() = default;
    vv_TGadget(const vv_TGadget&) = delete;
    vv_TGadget& operator=(const vv_TGadget&) = delete;

    // The construction every gadget runs once it is owned: raised to the top, focused, default font.
    void Construct();

    virtual std::string ToString() const;

    // Polled queries (vv_TGadgetInput.cpp). Key queries read the manager's table and need the focus.
    virtual int IsKeyHit(int key);
    virtual int IsKeyPressed(int key);
    virtual int IsKeyDown(int key);
    virtual int IsKeyUp(int key);
    virtual int IsMouseHit(int button);
    virtual int IsMousePressed(int button);
    virtual int IsMouseDown(int button);
    virtual int IsMouseUp(int button);
    virtual int IsMouseMoved();
    virtual int IsMouseEntering();
    virtual int IsMouseLeaving();
    virtual int MouseXSpeed();
    virtual int MouseYSpeed();
    virtual int isMouseOver();

    virtual int Move(int nx, int ny);
    virtual int MouseOverChildren();
    virtual int PointInView_(int px, int py, int recursive);
    virtual vv_TGadget* FindTopMostAncestor(int includeSelf);
    // The hit test of all input: enabled, in view, and not covered by a higher visible top-level tree.
    virtual int IsIn(int px, int py);
    virtual int UpdateLocalRect();
    virtual int ToggleAlwaysOnTop(int flag);
    virtual int ToggleAlwaysOnBottom(int flag);
    virtual int Disable();
    virtual int Enable();
    virtual int Hide();
    virtual int Show();
    virtual int Activate();
    virtual int SetParent(vv_TGadget* p);
    virtual int BringToTop();
    virtual int SendToBottom();
    virtual int OrderChildren();
    static int CompareGadget(const vv_TGadget& a, const vv_TGadget& b) { return a.z - b.z; }
    // Frees the children and peers and takes the gadget out of the list; a second call does nothing.
    virtual int Free();
    virtual int RenderIn();
    virtual int RenderOut();
    virtual int Render();
    // The per-frame input delivery (vv_TGadgetInput.cpp); widgets replace it and call it first.
    virtual int Update();
    static vv_GadgetPtr CreateBasic(const std::string& name, int x, int y, int w, int h, vv_TGadget* parent);
    virtual int HideChildren();
    virtual int ShowChildren();
    // An image font is taken as it is (a null one changes nothing); a non-empty path is printed and
    // loaded at the size with the style's file-name suffix (1 "bd", 2 "i", 3 "bi").
    virtual int SetFont(const std::shared_ptr<platform::ImageFont>& newFont, int size, int style);
    virtual int SetFont(const std::string& path, int size, int style);
    static int SetupBasic(vv_TGadget* g, const std::string& name, int x, int y, int w, int h,
                          const std::array<float, 4>& colour, vv_TGadget* parent, int cx, int cy, int cw,
                          int ch, int group);
    virtual int SetColor(float red, float green, float blue);
    virtual int SetAlpha(float alpha);
    virtual int SetTextColor(float red, float green, float blue);
    virtual int SetTextAlpha(float alpha);
    virtual int ClientX() { return clientRect.x; }
    virtual int ClientY() { return clientRect.y; }
    virtual int ClientWidth() { return renderRect.w; }
    virtual int ClientHeight() { return renderRect.h; }
    virtual int setSize(int nw, int nh);
    virtual int ToggleTabHideChildren(int flag);
    virtual int SetTabIndex(int index) {
        tabIndex = index;
        return 0;
    }
    virtual int GetTabIndex() { return tabIndex; }
    virtual int SetRotation(float angle) {
        rotation = angle;
        return 0;
    }
    virtual int SetScale(float sx, float sy) {
        scalex = sx;
        scaley = sy;
        return 0;
    }
    virtual int SetName(const std::string& text) {
        name = text;
        return 0;
    }
    virtual std::string GetName() { return name; }

    // The parent, or null.
    vv_TGadget* Parent() const { return parent.lock().get(); }
    // Whether it has a parent, told without taking a reference to it.
    bool HasParent() const { return !parent.expired(); }
    // Whether Free has run: the manager's walk skips such gadgets.
    bool IsFreed() const { return freed_; }

    // Appends a set-up gadget to the list (what every widget's Create does after SetupBasic).
    static void AddToList(const vv_GadgetPtr& g);
    // The end of every widget's Create: into the list, below its siblings (every widget but the
    // window), and every local rectangle renewed.
    static void FinishCreate(const vv_GadgetPtr& g, bool sendToBottom = true);
    // Sorts the list by z, ascending and stable.
    static void SortList();
    // The shared input state and the list back to their start values (the module reset).
    static void ResetState();

  protected:
    // Name, position and size as given, and the local rectangle from them: the first steps of set-up.
    void Place(const std::string& text, int nx, int ny, int nw, int nh);
    // Raises the gadget; always-on-top gadgets are raised at most once per outer call.
    void RaiseOnce(std::vector<vv_TGadget*>& raised);
    // SendToBottom of a top-level gadget: every other top-level gadget raised in list order, in two walks
    // over the list; false, with no value changed, when a listed gadget is always on top. zs gets every
    // listed gadget's new z in list order, or stays empty when the raised trees' children change after.
    bool SinkBelowTopLevelSiblings(std::vector<int>& zs);
    // SortList with each listed gadget's z given, in list order.
    static void SortListBy(const std::vector<int>& zs);
};

// Calls a callback slot when it is set, through a copy: the callback may free its gadget, which unsets
// the slot while it runs.
template <class Slot, class... Args>
void vv_Fire(const Slot& slot, Args... args) {
    if (!slot) return;
    const Slot call = slot;
    call(args...);
}

// A gadget of type T, constructed: the way every widget is made.
template <class T>
std::shared_ptr<T> vv_NewGadget() {
    auto gadget = std::make_shared<T>();
    gadget->Construct();
    return gadget;
}

// A plain gadget with an empty name (CreateBasic).
vv_GadgetPtr vv_TCreateBasic(int x, int y, int w, int h, vv_TGadget* parent);
