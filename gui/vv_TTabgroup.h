#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// One page of a tab group: an ordinary gadget holding the application's gadgets; draws nothing.
class vv_TTab : public vv_TGadget {
  public:
    std::string text;  // the caption on the page's tab

    // None when there is no tab group.
    static std::shared_ptr<vv_TTab> Create(const std::string& text, vv_TGadget* tabgroup);
    int Render() override;
    int Update() override { return vv_TGadget::Update(); }
};

// A strip of tabs over a framed page area; only the active tab's page is shown. Scroll buttons appear
// when the tabs do not fit. Tab hover, clicks and scrolling are handled while it draws.
class vv_TTabgroup : public vv_TGadget {
  public:
    using TabPtr = std::shared_ptr<vv_TTab>;

    std::vector<TabPtr> tabs;
    TabPtr activeTab;
    TabPtr overTab;
    int tabX = 0;
    std::array<int, 2> buttonStatus{};  // left, right: 0 normal, 1 hovered, 2 held
    int overButtons = 0;

    static std::shared_ptr<platform::Image> imageTabs;     // 9 x 1: normal, hovered, active bars
    static std::shared_ptr<platform::Image> imageFrame;    // 3 x 6
    static std::shared_ptr<platform::Image> imageButtons;  // 4 x 2

    static std::shared_ptr<vv_TTabgroup> Create(int x, int y, int w, int h, vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme();

    // Index -1 or an index naming no page appends; otherwise after the page at the index.
    virtual TabPtr AddTab(const std::string& caption, int index);
    virtual int RemoveTabIndex(int index);
    // None, or a page not in the group, does nothing (one debug line).
    virtual int RemoveTab(const TabPtr& tab);
    virtual int RemoveActiveTab() { return RemoveTab(activeTab); }
    virtual int SetTabIndexText(int index, const std::string& text);
    virtual int SetTabText(const TabPtr& tab, const std::string& text);
    virtual std::string GetTabIndexText(int index);
    virtual std::string GetTabText(const TabPtr& tab) { return tab ? tab->text : ""; }
    // None for an index naming no page.
    virtual TabPtr GetTab(int index);

    int Render() override;
    int Update() override { return vv_TGadget::Update(); }
};

std::shared_ptr<vv_TTabgroup> vv_CreateTabgroup(int x, int y, int w, int h, vv_TGadget* parent);
