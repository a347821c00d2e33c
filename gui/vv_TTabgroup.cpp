/*
 * Draws a strip of tabs over a framed page area and handles hover, clicks and scrolling in the
 * same pass. Each page is a child gadget of the group, and Render hides or shows it according to
 * activeTab. The scroll offset tabX and the flag overButtons live on between frames: tabs are
 * tested before the scroll buttons, so they rely on the button result of the frame before.
 */
#include "gui/vv_TTabgroup.h"

#include <algorithm>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"

std::shared_ptr<platform::Image> vv_TTabgroup::imageTabs;
std::shared_ptr<platform::Image> vv_TTabgroup::imageFrame;
std::shared_ptr<platform::Image> vv_TTabgroup::imageButtons;

namespace {

using platform::FloatToInt;

// First frames of the tab bars.
constexpr int tabNormal = 0, tabOver = 3, tabActive = 6;
// Left button frames start at 0 and right button frames at 4, the second row of the 4 x 2 image;
// the button's status is added to that.
constexpr int rightButtonFrames = 4;

}  // namespace

// Insets the page by one tab cell on every side. A 200 x 150 group with 8 x 20 cells gets a page
// at 8, 20 that measures 184 x 110. The sizes are taken once, here, from the tab image loaded at
// that moment.
std::shared_ptr<vv_TTab> vv_TTab::Create(const std::string& text, vv_TGadget* tabgroup) {
    if (!tabgroup) return nullptr;
    auto tab = vv_NewGadget<vv_TTab>();
    tab->text = text;
    const int tw = platform::ImageWidth(vv_TTabgroup::imageTabs), th = platform::ImageHeight(vv_TTabgroup::imageTabs);
    const int pw = tabgroup->w - 2 * tw, ph = tabgroup->h - 2 * th;
    SetupBasic(tab.get(), "Tabpage", tw, th, pw, ph, {255, 255, 255, 1}, tabgroup, 0, 0, pw, ph, 0);
    FinishCreate(tab);
    return tab;
}

int vv_TTab::Render() {
    RenderIn();
    RenderOut();
    return 0;
}

std::shared_ptr<vv_TTabgroup> vv_TTabgroup::Create(int x, int y, int w, int h, vv_TGadget* parent) {
    auto group = vv_NewGadget<vv_TTabgroup>();
    group->tabs.clear();
    SetupBasic(group.get(), "Tabgroup", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    FinishCreate(group);
    return group;
}

std::shared_ptr<vv_TTabgroup> vv_CreateTabgroup(int x, int y, int w, int h, vv_TGadget* parent) {
    return vv_TTabgroup::Create(x, y, w, h, parent);
}

int vv_TTabgroup::ReloadSettings() {
    imageTabs = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("tabgroup_tab.png"), 9, 1);
    imageFrame = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("tabgroup_frame.png"), 3, 6);
    imageButtons = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("tabgroup_buttons.png"), 4, 2);
    return 0;
}

void vv_TTabgroup::ResetTheme() {
    imageTabs.reset();
    imageFrame.reset();
    imageButtons.reset();
}

// With pages A, B, C, index 0 gives A, new, B, C. The new page is not made active, so it stays
// hidden until its tab is clicked or activeTab is set to it.
vv_TTabgroup::TabPtr vv_TTabgroup::AddTab(const std::string& caption, int index) {
    auto tab = vv_TTab::Create(caption, this);
    if (index <= -1 || index >= int(tabs.size())) {
        tabs.push_back(tab);
    } else {
        tabs.insert(tabs.begin() + index + 1, tab);
    }
    return tab;
}

int vv_TTabgroup::RemoveTab(const TabPtr& tab) {
    auto it = std::find(tabs.begin(), tabs.end(), tab);
    if (!tab || it == tabs.end()) {
        platform::DebugLog("vv_TTabgroup: no such tab to remove");
        return 0;
    }
    const TabPtr keep = tab;  // the caller may hand in activeTab itself
    keep->Free();
    tabs.erase(it);
    // The first remaining page becomes active whichever page was removed; an emptied group has no
    // active page.
    activeTab = tabs.empty() ? nullptr : tabs.front();
    if (overTab == keep) overTab.reset();
    return 0;
}

int vv_TTabgroup::RemoveTabIndex(int index) {
    if (index < 0 || index >= int(tabs.size())) return 0;
    // Passes its own copy of the pointer, because erasing from tabs would change the element that
    // a reference points to.
    return RemoveTab(TabPtr(tabs[std::size_t(index)]));
}

int vv_TTabgroup::SetTabIndexText(int index, const std::string& text) {
    if (auto tab = GetTab(index)) tab->text = text;
    return 0;
}

int vv_TTabgroup::SetTabText(const TabPtr& tab, const std::string& text) {
    if (tab) tab->text = text;
    return 0;
}

std::string vv_TTabgroup::GetTabIndexText(int index) {
    auto tab = GetTab(index);
    return tab ? tab->text : "";
}

vv_TTabgroup::TabPtr vv_TTabgroup::GetTab(int index) {
    return index >= 0 && index < int(tabs.size()) ? tabs[std::size_t(index)] : nullptr;
}

int vv_TTabgroup::Render() {
    RenderIn();
    const int tw = platform::ImageWidth(imageTabs), th = platform::ImageHeight(imageTabs);
    const int fh = platform::ImageHeight(imageFrame);
    const int bw = platform::ImageWidth(imageButtons), bh = platform::ImageHeight(imageButtons);
    const int left = FloatToInt(x), top = FloatToInt(y);
    // The frame reaches one frame cell beyond the page above and below. With h 150, th 20 and fh 6
    // it runs from y + 14 to y + 136, around a page from y + 20 to y + 130.
    vv_TVelvarn::DrawFrameRect(left, FloatToInt(double(y) + th - fh), w, h - 2 * th + 2 * fh, imageFrame,
                               disabled ? 1 : 0, 1, 1);
    overTab.reset();
    int p = 0;
    bool overflow = false;
    const int mx = platform::MouseX(), my = platform::MouseY();
    // OnHide and OnShow may remove tabs: walk a snapshot.
    const std::vector<TabPtr> pages = tabs;
    for (const TabPtr& t : pages) {
        if (t->IsFreed()) continue;
        const int tabW = tw + platform::TextWidth(t->text) + tw;
        const int tx = FloatToInt(double(x) + p - tabX);
        // overButtons still holds the last frame's result here, which keeps a click on a scroll
        // button from also choosing the tab beneath it.
        if (isMouseOver() && overButtons == 0 && vv_TRect::PointInRect(mx, my, tx, top, tabW, th)) {
            overTab = t;
            if (IsMouseHit(1)) activeTab = t;
        }
        // Every page is hidden first and only the active one is shown again, so a change of
        // activeTab needs no other bookkeeping.
        t->Hide();
        t->ToggleTabHideChildren(1);
        if (t == activeTab) {
            vv_TVelvarn::DrawImageBar(imageTabs, tx, top, tabW, th, tabActive, 0);
            t->ToggleTabHideChildren(0);
            t->Show();
        } else {
            vv_TVelvarn::DrawImageBar(imageTabs, tx, top, tabW, th, t == overTab ? tabOver : tabNormal, 0);
        }
        platform::SetColor(FloatToInt(fColor[0]), FloatToInt(fColor[1]), FloatToInt(fColor[2]));
        platform::SetAlpha(fColor[3]);
        vv_TVelvarn::DrawAlText(t->text, tx, top, tabW, th, vv_TVelvarn::TEXT_AL_CENTER, 0, 0);
        platform::SetColor(FloatToInt(color[0]), FloatToInt(color[1]), FloatToInt(color[2]));
        platform::SetAlpha(color[3]);
        p += tabW;
        if (p > w) overflow = true;
    }
    overButtons = 0;
    // A strip that is already scrolled keeps its buttons even when the tabs fit again, and the
    // limits below then bring tabX back to 0.
    if (overflow || tabX > 0) {
        buttonStatus = {0, 0};
        if (isMouseOver()) {
            auto button = [&](int which, int bx, int step) {
                if (!vv_TRect(bx, top, bw, bh).IsIn(mx, my, 0)) return;
                buttonStatus[std::size_t(which)] = 1;
                overButtons = 1;
                if (IsMouseDown(1)) {
                    buttonStatus[std::size_t(which)] = 2;
                    // Scrolls by one pixel for each frame the button is held.
                    tabX += step;
                }
            };
            button(0, FloatToInt(double(x) + w - 2 * bw), -1);
            button(1, FloatToInt(double(x) + w - bw), 1);
        }
        if (imageButtons) {
            platform::DrawImage(imageButtons, x + float(w - 2 * bw), y, buttonStatus[0]);
            platform::DrawImage(imageButtons, x + float(w - bw), y, buttonStatus[1] + rightButtonFrames);
        }
        // Leaves room for both buttons: tabs 260 wide in a group 200 wide with buttons of 16
        // scroll at most 260 - 168 = 92. The test for 0 must come second, as this limit is
        // negative when the tabs fit.
        if (tabX > p - (w - 2 * bw)) tabX = p - (w - 2 * bw);
        if (tabX < 0) tabX = 0;
    }
    RenderOut();
    return 0;
}
