/*
 * Checks a tab group's layout, its scrolling tab row and the adding, removing and activating of
 * pages. The group keeps its pages in order in tabs and points to one of them, or none, through
 * activeTab; frames then show that page and hide the rest. Tests act by calls or mouse input, then
 * read fields or draws.
 */
#include "gui/vv_TTabgroup.h"

#include <gtest/gtest.h>

#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

using platform::DrawOp;

// Tabs 8 x 20, frame 6, buttons 16 (the fixture theme); a 300 x 200 tab group at (0, 0).
class TabGroups : public guitest::ThemedGuiTest {
  protected:
    std::shared_ptr<vv_TTabgroup> group;
    void SetUp() override {
        ThemedGuiTest::SetUp();
        group = vv_CreateTabgroup(0, 0, 300, 200, nullptr);
    }
    // Runs a frame each time, so it also applies changes still pending, and a second call can give
    // a different result.
    std::vector<platform::DrawRecord> Draws(const std::shared_ptr<platform::Image>& image) {
        platform::Draw2DRecorder recorder;
        Frame();
        std::vector<platform::DrawRecord> out;
        for (const auto& r : recorder.Records()) {
            if (r.image == image) out.push_back(r);
        }
        return out;
    }
    // A caption of about the width.
    static std::string CaptionOf(int width) {
        std::string text;
        while (platform::TextWidth(text + "i") <= width) text += "i";
        return text;
    }
};

TEST_F(TabGroups, PagesFrameAndTabsLieWhereTheImagesSay) {
    auto a = group->AddTab("A", -1);
    // The page leaves 8 at each side, 300 - 16 = 284, and 20 above and below, 200 - 40 = 160. The
    // frame starts 6 further up, at 20 - 6 = 14, and is 160 + 2 * 6 = 172 high.
    EXPECT_EQ(a->x, 8);
    EXPECT_EQ(a->y, 20);
    EXPECT_EQ(a->w, 284);
    EXPECT_EQ(a->h, 160);
    const auto frame = Draws(vv_TTabgroup::imageFrame);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0].x, 0);
    EXPECT_EQ(frame[0].y, 14);
    EXPECT_EQ(frame.back().y + 6, 14 + 172);
    auto b = group->AddTab("B", -1);
    const auto tabs = Draws(vv_TTabgroup::imageTabs);
    // Three pieces per tab: an 8-pixel end, the middle under the caption, and another end.
    ASSERT_EQ(tabs.size(), 6u);
    const int wa = 16 + platform::TextWidth("A");
    EXPECT_EQ(tabs[0].x, 0);
    EXPECT_EQ(tabs[3].x, wa);
    EXPECT_EQ(tabs[5].x + 8, wa + 16 + platform::TextWidth("B"));
}

TEST_F(TabGroups, TabsWiderThanTheGroupScrollByTheButtons) {
    std::vector<vv_TTabgroup::TabPtr> pages;
    for (int i = 0; i < 5; ++i) pages.push_back(group->AddTab(CaptionOf(54), -1));
    int total = 0;
    for (const auto& p : pages) total += 16 + platform::TextWidth(p->text);
    ASSERT_GT(total, 300);
    auto buttons = Draws(vv_TTabgroup::imageButtons);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].x, 268);
    EXPECT_EQ(buttons[1].x, 284);
    MoveMouse(290, 8);
    Frame();
    Press();
    Frames(400);
    // The two buttons take 32, so 268 pixels show tabs. With five tabs of 70 the total would be
    // 350 and the scroll would stop at 82; holding for 400 frames is enough to get there.
    EXPECT_EQ(group->tabX, total - (300 - 32));
    Release();
    MoveMouse(275, 8);
    Frame();
    Press();
    Frames(400);
    EXPECT_EQ(group->tabX, 0);
    Release();
    Frame();

    // Cut to fit while scrolled: back to 0 in the next Render, which still draws the buttons.
    group->tabX = 50;
    while (group->tabs.size() > 1) group->RemoveTabIndex(1);
    EXPECT_EQ(Draws(vv_TTabgroup::imageButtons).size(), 2u);
    EXPECT_EQ(group->tabX, 0);
    EXPECT_TRUE(Draws(vv_TTabgroup::imageButtons).empty());
}

TEST_F(TabGroups, AddAndRemoveKeepTheOrderAndActivateTheFirst) {
    auto a = group->AddTab("A", -1);
    auto b = group->AddTab("B", -1);
    // An index of -1 appends; the index of a page inserts after that page, so C lands behind A.
    auto c = group->AddTab("C", 0);
    EXPECT_EQ(group->GetTabIndexText(0), "A");
    EXPECT_EQ(group->GetTabIndexText(1), "C");
    EXPECT_EQ(group->GetTabIndexText(2), "B");
    EXPECT_EQ(group->GetTabIndexText(9), "");
    EXPECT_EQ(group->GetTab(9), nullptr);
    group->AddTab("D", 7);  // names no page: appended
    EXPECT_EQ(group->GetTabIndexText(3), "D");
    group->activeTab = b;
    group->RemoveTabIndex(1);
    // Removing C, a page that was not active, still makes the first page active instead of B.
    EXPECT_EQ(group->activeTab, a);
    EXPECT_TRUE(c->IsFreed());
    group->RemoveTabIndex(5);
    EXPECT_EQ(group->tabs.size(), 3u);
    group->RemoveTab(nullptr);
    group->RemoveActiveTab();
    EXPECT_EQ(group->activeTab, b);
    group->RemoveActiveTab();
    group->RemoveActiveTab();
    EXPECT_EQ(group->activeTab, nullptr);
    group->RemoveActiveTab();  // none active: nothing
}

TEST_F(TabGroups, ACallbackRemovingATabDuringRenderIsSafe) {
    auto a = group->AddTab("A", -1);
    auto b = group->AddTab("B", -1);
    group->activeTab = a;
    bool removed = false;
    // The capture holds the page after the local b is reset, and removed keeps later calls from
    // removing it again.
    a->OnHide = [&, victim = b](vv_TGadget*) {
        if (!removed) {
            removed = true;
            group->RemoveTab(victim);
        }
        return 0;
    };
    b.reset();
    Frames(3);
    EXPECT_EQ(group->tabs.size(), 1u);
    EXPECT_EQ(a->visible, 1);
}

TEST_F(TabGroups, AClickOnATabActivatesItsPage) {
    auto a = group->AddTab("A", -1);
    auto b = group->AddTab("B", -1);
    // Tab A is as wide as its caption plus two 8-pixel ends; 5 more lands inside tab B.
    const int bx = 16 + platform::TextWidth("A") + 5;
    MoveMouse(bx, 10);
    Frame();
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(group->activeTab, b);
    EXPECT_EQ(b->visible, 1);
    EXPECT_EQ(a->visible, 0);
}

}  // namespace
