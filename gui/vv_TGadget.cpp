/*
 * Carries the behaviour gadgets share: parent and child links through which a subtree moves,
 * hides, disables and is freed together, and one flat list sorted by rising z. Creation places a
 * gadget, gives it the focus, links it to its parent and then lists it. Raising and sinking
 * rewrite the z values, and a separate sort brings the list into line with them. Drawing is
 * bracketed by RenderIn, which pushes the drawing state and clips to the parent, and RenderOut,
 * which pops it. Free undoes the links, the listing, the focus and the callbacks.
 */
#include "gui/vv_TGadget.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "gui/vv_TState.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::vector<vv_GadgetPtr> vv_TGadget::list;
int vv_TGadget::setClientView = 1;

namespace {

int Truncate(double value) { return platform::FloatToInt(value); }

// Removes the first entry that is this gadget.
void RemoveFrom(std::vector<vv_GadgetPtr>& gadgets, const vv_TGadget* gadget) {
    auto it = std::find_if(gadgets.begin(), gadgets.end(), [&](const vv_GadgetPtr& g) { return g.get() == gadget; });
    if (it != gadgets.end()) gadgets.erase(it);
}

bool ContainsPoint(const vv_TGadget& g, int px, int py) {
    return vv_TRect::PointInRect(px, py, Truncate(g.x), Truncate(g.y), g.w, g.h) != 0;
}

}  // namespace

// Activate uses shared_from_this, so a shared pointer must already own the gadget; this work
// cannot be done in a constructor.
void vv_TGadget::Construct() {
    BringToTop();
    Activate();
    clientRect = vv_TRect();
    if (vv_TVelvarn::gadgetDefaultFont_Normal) SetFont(vv_TVelvarn::gadgetDefaultFont_Normal, 12, platform::FontSmooth);
    peerList.clear();
}

std::string vv_TGadget::ToString() const {
    std::ostringstream out;
    out << "Ref = " << static_cast<const void*>(this) << "; x = " << x << "; y = " << y << "; w = " << w
        << "; h = " << h << "; z = " << z;
    if (vv_TGadget* p = Parent()) out << "\r\n Has Parent {" << p->ToString() << "}";
    return out.str();
}

int vv_TGadget::Move(int nx, int ny) {
    x = float(nx);
    y = float(ny);
    // A copy is walked, here and in the other calls that pass down the tree, so that a child list
    // changed on the way does not break the loop.
    const auto children = childList;
    // Children keep their offsets from the last UpdateLocalRect: one with lx 10 lands at x 110
    // when its parent moves to 100.
    for (const auto& child : children) child->Move(nx + child->lx, ny + child->ly);
    return 0;
}

int vv_TGadget::MouseOverChildren() {
    const int px = platform::MouseX(), py = platform::MouseY();
    for (const auto& child : childList) {
        if (child->IsIn(px, py)) return 1;
    }
    return 0;
}

// The point must lie in this gadget and under no higher sibling, and with recursion the same must
// hold for each ancestor. A sibling with an equal z does not cover it.
int vv_TGadget::PointInView_(int px, int py, int recursive) {
    if (!visible || !ContainsPoint(*this, px, py)) return 0;
    vv_TGadget* p = Parent();
    if (!p) return 1;
    for (const auto& sibling : p->childList) {
        if (sibling.get() != this && sibling->z > z && sibling->visible && ContainsPoint(*sibling, px, py)) return 0;
    }
    // Without recursion the answer is this level's alone.
    return recursive ? p->PointInView_(px, py, recursive) : 1;
}

vv_TGadget* vv_TGadget::FindTopMostAncestor(int includeSelf) {
    vv_TGadget* p = Parent();
    if (!p) return includeSelf ? this : nullptr;
    while (vv_TGadget* up = p->Parent()) p = up;
    return p;
}

int vv_TGadget::IsIn(int px, int py) {
    if (disabled) return 0;
    if (!PointInView_(px, py, 1)) return 0;
    // PointInView_ has settled the matter inside the tree; what remains is whether another tree
    // lies above, which the z of the top-level gadgets decides. A disabled one still covers what
    // is below it.
    const vv_TGadget* top = FindTopMostAncestor(1);
    for (const auto& other : list) {
        // A hidden top-level gadget covers nothing.
        if (other.get() != top && !other->HasParent() && other->visible && other->z > top->z &&
            ContainsPoint(*other, px, py)) {
            return 0;
        }
    }
    return 1;
}

int vv_TGadget::UpdateLocalRect() {
    lx = Truncate(x);
    ly = Truncate(y);
    lw = w;
    lh = h;
    // Offsets count from the parent's own corner, not from its client corner: x 110 in a parent at
    // 100 gives lx 10.
    if (vv_TGadget* p = HasParent() ? Parent() : nullptr) {
        lx = Truncate(double(lx) - double(p->x));
        ly = Truncate(double(ly) - double(p->y));
    }
    return 0;
}

int vv_TGadget::ToggleAlwaysOnTop(int flag) {
    alwaysOnTop = flag;
    return 0;
}

int vv_TGadget::ToggleAlwaysOnBottom(int flag) {
    alwaysOnBottom = flag;
    return 0;
}

int vv_TGadget::Disable() {
    if (disabled) return 0;
    disabled = 1;
    const auto children = childList;
    for (const auto& child : children) child->Disable();
    return 0;
}

int vv_TGadget::Enable() {
    if (!disabled) return 0;
    // No gadget is enabled under a disabled parent. Enabling the parent later reaches the whole
    // subtree, including a child that had been disabled on its own before.
    if (vv_TGadget* p = Parent(); p && p->disabled) return 0;
    disabled = 0;
    const auto children = childList;
    for (const auto& child : children) child->Enable();
    return 0;
}

int vv_TGadget::Hide() {
    if (!visible) return 0;
    // The callback runs before the flag changes, so it still finds the gadget visible, and the
    // children's callbacks come after it.
    vv_Fire(OnHide, this);
    visible = 0;
    const auto children = childList;
    for (const auto& child : children) child->Hide();
    return 0;
}

int vv_TGadget::Show() {
    if (visible) return 0;
    vv_Fire(OnShow, this);
    visible = 1;
    const auto children = childList;
    for (const auto& child : children) child->Show();
    return 0;
}

int vv_TGadget::Activate() {
    if (active || freed_) return 0;
    active = 1;
    // The new holder is recorded before any callback runs. If OnFocusGain hands the focus on, the
    // comparisons with ActiveGadget below notice it and this call stops telling the others.
    vv_TVelvarn::ActiveGadget = shared_from_this();
    vv_TVelvarn::currentTabIndex = tabIndex;
    vv_Fire(OnFocusGain, this);
    // Only a focus-loss callback can change the list: the walk goes over the list itself up to the first
    // gadget that has one, and over a copy of the rest from there.
    std::size_t first = 0;
    for (; first < list.size(); ++first) {
        vv_TGadget* other = list[first].get();
        if (vv_TVelvarn::ActiveGadget.get() != this) return 0;
        if (other == this) continue;
        if (other->OnFocusLoss && !other->inFocusLoss_) break;
        other->active = 0;
    }
    if (first == list.size()) return 0;
    const std::vector<vv_GadgetPtr> rest(list.begin() + std::ptrdiff_t(first), list.end());
    for (const auto& other : rest) {
        // A callback gave the focus on: that Activate has told the others about the newer holder.
        if (vv_TVelvarn::ActiveGadget.get() != this) break;
        if (other.get() == this) continue;
        other->active = 0;
        // A focus-loss callback that makes or activates a gadget is not entered again by that
        // gadget's Activate: a new gadget takes the focus, so that would nest without end.
        if (other->inFocusLoss_) continue;
        other->inFocusLoss_ = true;
        // Whether the other gadget held the focus is not asked, so each one with such a callback
        // hears of the change, not just the last holder.
        vv_Fire(other->OnFocusLoss, this);
        other->inFocusLoss_ = false;
    }
    return 0;
}

int vv_TGadget::SetParent(vv_TGadget* p) {
    if (vv_TGadget* old = Parent()) RemoveFrom(old->childList, this);
    if (!p) {
        parent.reset();
        return 0;
    }
    // The parent is held weakly and the child strongly, so the two do not keep each other alive.
    parent = p->weak_from_this();
    p->childList.push_back(shared_from_this());
    z = p->z + 1;
    // Moving to its own position leaves the gadget where it is but puts its children back at their
    // offsets.
    Move(Truncate(x), Truncate(y));
    return 0;
}

// Rewrites z values without sorting the list. The raised vector, shared by one whole BringToTop,
// lets each always-on-top gadget be raised again just once; without it two of them would raise
// each other without end.
void vv_TGadget::RaiseOnce(std::vector<vv_TGadget*>& raised) {
    vv_TGadget* p = Parent();
    // A gadget kept at the bottom does not rise by itself: it takes its parent's level and passes
    // the raise on to the parent.
    if (alwaysOnBottom == 1) {
        z = 0;
        if (p) {
            z = p->z;
            p->RaiseOnce(raised);
        }
        return;
    }
    // The parent goes first so that the child ends above it. With 5 gadgets listed the parent's
    // tree gets z 5; raising the child then gives it 5 again and lowers the parent and the
    // siblings to 4.
    if (p) p->RaiseOnce(raised);
    z = int(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        vv_TGadget* other = list[i].get();
        if (other == this) continue;
        if (other->z > 0) --other->z;
        if (other->alwaysOnTop && std::find(raised.begin(), raised.end(), other) == raised.end()) {
            raised.push_back(other);
            other->RaiseOnce(raised);
        }
    }
    // Comes last, so that the gadget's own children, lowered in the loop if they are listed, get
    // its level back.
    OrderChildren();
}

int vv_TGadget::BringToTop() {
    std::vector<vv_TGadget*> raised;
    RaiseOnce(raised);
    return 0;
}

// Sinks the gadget by raising the others above it. For a child these are its siblings; for a
// top-level gadget the result is computed in one pass if no listed gadget is always on top, and
// otherwise the others are raised one by one.
int vv_TGadget::SendToBottom() {
    if (vv_TGadget* p = Parent()) {
        const auto siblings = p->childList;
        for (const auto& sibling : siblings) {
            // Raising a sibling raises the parent too, so sinking a child also brings its parent's
            // tree forward.
            if (sibling.get() != this) sibling->BringToTop();
        }
        SortList();
        return 0;
    }
    static std::vector<int> sunk;  // kept between calls: nothing below calls back
    if (SinkBelowTopLevelSiblings(sunk)) {
        // The sinking walk knew every new z: the sort need not read the gadgets again.
        if (sunk.size() == list.size()) {
            SortListBy(sunk);
            return 0;
        }
    } else {
        const auto gadgets = list;
        for (const auto& other : gadgets) {
            if (other.get() != this && !other->HasParent()) other->BringToTop();
        }
    }
    SortList();
    return 0;
}

// Raising a top-level gadget sets its tree to the list's size and lowers every other listed gadget by one,
// never below 0; an always-on-bottom one only sinks to 0. Raised one after the other in list order, each
// raised tree thus ends at the list's size less the raises after it (its gadgets outside the list, which
// nothing lowers, at the list's size), and every other listed gadget lowered by all the raises.
bool vv_TGadget::SinkBelowTopLevelSiblings(std::vector<int>& zs) {
    static unsigned walk = 0;
    // Each call has its own number, so a stamp equal to it marks a gadget met in the list during
    // this pass, with no old stamps to clear.
    ++walk;
    int raises = 0;
    for (const auto& g : list) {
        // No z has been changed at this point, so the caller can still raise the gadgets one by
        // one from the old values.
        if (g->alwaysOnTop) return false;
        g->listWalk_ = walk;
        if (g.get() != this && !g->HasParent() && g->alwaysOnBottom != 1) ++raises;
    }
    // Kept between calls: nothing in here calls back.
    static std::vector<vv_TGadget*> raisedTrees;
    raisedTrees.clear();
    const int top = int(list.size());
    int later = raises;
    zs.clear();
    for (const auto& g : list) {
        if (g.get() == this || g->HasParent()) {
            // Lowering in one step with a floor of 0 equals lowering by one for each raise: with 3
            // raises, z 5 becomes 2 and z 2 becomes 0.
            if (g->z > 0) g->z = std::max(g->z - raises, 0);
        } else if (g->alwaysOnBottom == 1) {
            g->z = 0;
        } else {
            // With 6 gadgets listed and 3 raises, later runs 2, 1, 0 and the raised gadgets get z
            // 4, 5 and 6 in list order.
            g->z = top - --later;
            if (!g->childList.empty()) raisedTrees.push_back(g.get());
        }
        zs.push_back(g->z);
    }
    // A raised tree's children get their values below, after their entries were taken.
    if (!raisedTrees.empty()) zs.clear();
    // The children take their tree's value after every listed gadget was lowered.
    const auto setTree = [&](auto& self, vv_TGadget* g, int listed) -> void {
        for (const auto& child : g->childList) {
            child->z = child->listWalk_ == walk ? listed : top;
            self(self, child.get(), listed);
        }
    };
    for (vv_TGadget* g : raisedTrees) setTree(setTree, g, g->z);
    return true;
}

int vv_TGadget::OrderChildren() {
    for (const auto& child : childList) {
        child->z = z;
        child->OrderChildren();
    }
    return 0;
}

int vv_TGadget::Free() {
    if (freed_) return 0;
    // Set before anything else, so that a second Free returns at once. A gadget that is both child
    // and peer, like the parts of a combo box, is reached twice below.
    freed_ = true;
    // Whoever called may hold the last reference only through the lists this takes the gadget out of.
    const vv_GadgetPtr self = weak_from_this().lock();
    const auto children = childList;
    for (const auto& child : children) child->Free();
    childList.clear();
    const auto peers = peerList;
    for (const auto& peer : peers) peer->Free();
    peerList.clear();
    SortList();
    RemoveFrom(list, this);
    if (vv_TGadget* p = Parent()) RemoveFrom(p->childList, this);
    if (vv_TVelvarn::ActiveGadget.get() == this) vv_TVelvarn::ActiveGadget.reset();
    if (vv_TVelvarn::OverGadget.get() == this) vv_TVelvarn::OverGadget.reset();
    // Dropping the callbacks also lets go of what they captured, which might include a pointer
    // back to this gadget.
    OnHide = OnShow = nullptr;
    OnMouseHit = OnMouseClicked = OnMouseDown = nullptr;
    OnMouseOver = OnMouseMove = OnMouseEnter = OnMouseLeave = nullptr;
    OnKeyHit = OnKeyDown = OnKeyPressed = nullptr;
    OnFocusGain = OnFocusLoss = nullptr;
    return 0;
}

// Leaves in renderRect and clientRect the visible parts in screen coordinates. The parent's
// clientRect is read here, so the parent must have gone through its own RenderIn first, and each
// call needs a matching RenderOut.
int vv_TGadget::RenderIn() {
    vv_TState::Push();
    platform::SetScale(scalex, scaley);
    platform::SetRotation(rotation);
    float ox = 0, oy = 0;
    // The drawing origin is added because a gadget may be drawn while the origin is moved, as a
    // canvas does for its paint callback.
    platform::GetOrigin(ox, oy);
    const double sx = double(x) + ox, sy = double(y) + oy;
    clientRect.Set(Truncate(sx + cx), Truncate(sy + cy), cw, ch);
    renderRect.Set(Truncate(sx), Truncate(sy), w, h);
    if (vv_TGadget* p = Parent()) renderRect = renderRect.InterRect(p->clientRect);
    clientRect = clientRect.InterRect(renderRect);
    if (setClientView) platform::SetViewport(renderRect.x, renderRect.y, renderRect.w, renderRect.h);
    platform::SetBlend(platform::BlendAlpha);
    platform::SetColor(Truncate(color[0]), Truncate(color[1]), Truncate(color[2]));
    platform::SetAlpha(color[3]);
    platform::SetImageFont(font);
    return 0;
}

int vv_TGadget::RenderOut() { return vv_TState::Pop(); }

int vv_TGadget::Render() {
    RenderIn();
    platform::DrawRect(x, y, float(w), float(h));
    RenderOut();
    return 0;
}

void vv_TGadget::Place(const std::string& text, int nx, int ny, int nw, int nh) {
    name = text;
    x = float(nx);
    y = float(ny);
    w = nw;
    h = nh;
    UpdateLocalRect();
}

vv_GadgetPtr vv_TGadget::CreateBasic(const std::string& name, int x, int y, int w, int h, vv_TGadget* parent) {
    auto g = vv_NewGadget<vv_TGadget>();
    g->Place(name, x, y, w, h);
    // The client area lies inside a border of one pixel: a gadget of 100 by 50 has one of 98 by 48
    // at 1, 1.
    g->cx = 1;
    g->cy = 1;
    g->cw = w - 2;
    g->ch = h - 2;
    g->color = {255, 255, 255, 1};
    g->renderRect = vv_TRect(x, y, w, h);
    if (parent) {
        g->SetParent(parent);
        // The given place counts from the parent's client corner and becomes a screen place here:
        // x 10 in a parent at 200 with cx 1 gives 211.
        g->x = float(double(g->x) + parent->x + parent->cx);
        g->y = float(double(g->y) + parent->y + parent->cy);
    }
    g->visible = 1;
    g->BringToTop();
    g->Activate();
    list.push_back(g);
    return g;
}

vv_GadgetPtr vv_TCreateBasic(int x, int y, int w, int h, vv_TGadget* parent) {
    return vv_TGadget::CreateBasic("", x, y, w, h, parent);
}

int vv_TGadget::HideChildren() {
    const auto children = childList;
    for (const auto& child : children) child->Hide();
    return 0;
}

int vv_TGadget::ShowChildren() {
    const auto children = childList;
    for (const auto& child : children) child->Show();
    return 0;
}

int vv_TGadget::SetFont(const std::shared_ptr<platform::ImageFont>& newFont, int size, int style) {
    for (const auto& peer : peerList) peer->SetFont(newFont, size, style);
    // An empty pointer leaves the current font in place.
    if (newFont) font = newFont;
    return 0;
}

// Builds the name of the styled font file by putting a suffix before the extension, taken to be
// the last four characters. In bold, "fonts/body.ttf" splits into "fonts/", "body" and ".ttf" and
// loads "fonts/bodybd.ttf"; bold and italic together give "fonts/bodybi.ttf".
int vv_TGadget::SetFont(const std::string& path, int size, int style) {
    for (const auto& peer : peerList) peer->SetFont(path, size, style);
    if (path.empty()) return 0;
    // A path shorter than an extension is all extension.
    const std::size_t extAt = path.size() >= 4 ? path.size() - 4 : 0;
    const std::string ext = path.substr(extAt);
    const std::size_t slash = path.find_last_of("/\\", extAt == 0 ? std::string::npos : extAt - 1);
    const std::size_t baseAt = slash == std::string::npos || extAt == 0 ? 0 : slash + 1;
    const std::string folder = path.substr(0, baseAt);
    const std::string base = path.substr(baseAt, extAt - baseAt);
    const bool bold = style & platform::FontBold, italic = style & platform::FontItalic;
    const char* suffix = italic && bold ? "bi" : italic ? "i" : bold ? "bd" : "";
    const std::string file = folder + base + suffix + ext;
    std::printf("%s\n", file.c_str());
    font = platform::LoadImageFont(file, size, style);
    return 0;
}

int vv_TGadget::SetupBasic(vv_TGadget* g, const std::string& name, int x, int y, int w, int h,
                           const std::array<float, 4>& colour, vv_TGadget* parent, int cx, int cy, int cw, int ch,
                           int group) {
    g->Place(name, x, y, w, h);
    g->cx = cx;
    g->cy = cy;
    g->cw = cw;
    g->ch = ch;
    g->color = colour;
    g->fColor = {0, 0, 0, 1};
    g->renderRect = vv_TRect(x, y, w, h);
    g->clientRect.Set(cx, cy, cw, ch);
    g->Activate();
    g->group = group;
    if (parent) {
        g->SetParent(parent);
        // Turns the place within the parent into a screen place, as CreateBasic does, but through
        // Move, so that children already attached follow.
        g->Move(Truncate(double(x) + parent->x + parent->cx), Truncate(double(y) + parent->y + parent->cy));
    }
    g->visible = 1;
    if (vv_TVelvarn::gadgetDefaultFont_Normal) g->SetFont(vv_TVelvarn::gadgetDefaultFont_Normal, 12, platform::FontSmooth);
    return 0;
}

int vv_TGadget::SetColor(float red, float green, float blue) {
    color[0] = red;
    color[1] = green;
    color[2] = blue;
    // Colours and alpha pass to peers alone; a child that is not a peer keeps its own.
    for (const auto& peer : peerList) peer->SetColor(red, green, blue);
    return 0;
}

int vv_TGadget::SetAlpha(float alpha) {
    color[3] = alpha;
    for (const auto& peer : peerList) peer->SetAlpha(alpha);
    return 0;
}

int vv_TGadget::SetTextColor(float red, float green, float blue) {
    fColor[0] = red;
    fColor[1] = green;
    fColor[2] = blue;
    for (const auto& peer : peerList) peer->SetTextColor(red, green, blue);
    return 0;
}

int vv_TGadget::SetTextAlpha(float alpha) {
    fColor[3] = alpha;
    for (const auto& peer : peerList) peer->SetTextAlpha(alpha);
    return 0;
}

int vv_TGadget::setSize(int nw, int nh) {
    w = nw;
    h = nh;
    // The client size follows from the outer size on every call, so values of cw and ch set
    // otherwise are overwritten.
    cw = w - cr;
    ch = h - cb;
    return 0;
}

int vv_TGadget::ToggleTabHideChildren(int flag) {
    // Marks the descendants at every depth, but not this gadget.
    for (const auto& child : childList) {
        child->tabHidden = flag;
        child->ToggleTabHideChildren(flag);
    }
    return 0;
}

void vv_TGadget::AddToList(const vv_GadgetPtr& g) { list.push_back(g); }

void vv_TGadget::FinishCreate(const vv_GadgetPtr& g, bool sendToBottom) {
    // The gadget must be listed before it can be sunk, since sinking works on the list. The local
    // rectangles are refreshed last, so that a later Move of the parent finds the right offsets.
    AddToList(g);
    if (sendToBottom) g->SendToBottom();
    vv_TVelvarn::UpdateAllLocalRects();
}

void vv_TGadget::SortList() {
    if (list.size() < 2) return;
    // Each gadget is read once; the sort works on the values alone.
    static std::vector<int> zs;
    zs.clear();
    for (const auto& g : list) zs.push_back(g->z);
    SortListBy(zs);
}

// Sorts by rising z, keeping the order of equal values. The vector must hold one value for each
// list entry, in the same order and equal to its z, because the comparison sort reads the gadgets
// themselves.
void vv_TGadget::SortListBy(const std::vector<int>& zs) {
    if (list.size() < 2) return;
    int lowest = zs.front(), highest = lowest;
    bool sorted = true;
    for (std::size_t i = 1; i < zs.size(); ++i) {
        const int z = zs[i];
        sorted = sorted && z >= zs[i - 1];
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    if (sorted) return;
    // Formed in 64 bits, because the difference of two int values can exceed the int range.
    const long long range = (long long)highest - lowest + 1;
    // Keeps the counting table in proportion to the list: ten gadgets with z from 0 to 1000 span
    // 1001 values, more than 40, and go to the comparison sort.
    if (range > 4 * (long long)list.size()) {
        std::stable_sort(list.begin(), list.end(),
                         [](const vv_GadgetPtr& a, const vv_GadgetPtr& b) { return CompareGadget(*a, *b) < 0; });
        return;
    }
    // The z values lie within a few times the list's length: counted, equal values keep their list order
    // in one pass where a comparison sort needs log n of them. The buffers stay for the next sort.
    static std::vector<std::size_t> next;
    static std::vector<vv_GadgetPtr> into;
    next.assign(std::size_t(range) + 1, 0);
    // Counts are stored one place up, so that the running sum turns them into start positions. For
    // z 2, 0, 2, 1 the table becomes 0, 1, 1, 2 and then 0, 1, 2, 4: value 0 starts at 0, value 1
    // at 1 and value 2 at 2.
    for (const int z : zs) ++next[std::size_t(z - lowest) + 1];
    for (std::size_t i = 1; i < next.size(); ++i) next[i] += next[i - 1];
    into.resize(list.size());
    // Taking a position moves it on by one, so the next gadget with the same z lands right behind.
    for (std::size_t i = 0; i < list.size(); ++i) into[next[std::size_t(zs[i] - lowest)]++] = std::move(list[i]);
    // The pointers left in the buffer were moved from and are empty, so it keeps no gadget alive
    // until the next sort.
    list.swap(into);
}
