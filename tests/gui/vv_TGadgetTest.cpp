// The gadget tree: z order, parenting and geometry, clipping, focus, visibility, freeing.
#include "gui/vv_TGadget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "gui/vv_TState.h"
#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

// Each test builds small trees of plain gadgets and checks them through the static gadget list,
// the shared focus pointer and recorded draw calls.
class GadgetTree : public guitest::GuiTest {
  protected:
    // A gadget made the way every widget's Create makes one.
    static vv_GadgetPtr Widget(int x, int y, int w, int h, vv_TGadget* parent = nullptr, bool onBottom = false,
                               int cx = 0, int cy = 0) {
        auto g = vv_NewGadget<vv_TGadget>();
        // Set before the gadget is set up and listed, so that SendToBottom below already treats it
        // as an always-on-bottom one.
        if (onBottom) g->alwaysOnBottom = 1;
        // The client area starts at (cx, cy) inside the gadget and reaches its right and bottom
        // edges: a 100 x 100 gadget with offsets 4, 4 has a 96 x 96 client area.
        vv_TGadget::SetupBasic(g.get(), "w", x, y, w, h, {255, 0, 0, 1}, parent, cx, cy, w - cx, h - cy, 0);
        vv_TGadget::AddToList(g);
        g->SendToBottom();
        vv_TVelvarn::UpdateAllLocalRects();
        return g;
    }

    // Plain pointers, good for comparing order; they do not keep the gadgets alive.
    static std::vector<vv_TGadget*> ListOrder() {
        std::vector<vv_TGadget*> order;
        for (const auto& g : vv_TGadget::list) order.push_back(g.get());
        return order;
    }
};

TEST_F(GadgetTree, ANewWidgetEndsBelowEveryEarlierSiblingAndHoldsTheFocus) {
    auto a = Widget(0, 0, 10, 10);
    EXPECT_EQ(a->z, 0);
    auto b = Widget(0, 0, 10, 10);
    EXPECT_EQ(b->z, 0);
    EXPECT_EQ(a->z, 2);
    auto c = Widget(0, 0, 10, 10);
    EXPECT_EQ(c->z, 0);
    EXPECT_EQ(b->z, 2);
    // Sending c to the bottom raises its siblings in list order, b and then a. Each raised one
    // gets the list size, 3, and lowers the others by one, so b drops back to 2 when a is raised.
    EXPECT_EQ(a->z, 3);
    EXPECT_EQ(ListOrder(), (std::vector<vv_TGadget*>{c.get(), b.get(), a.get()}));
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, c);
    EXPECT_EQ(c->active, 1);
    EXPECT_EQ(a->active + b->active, 0);
}

TEST_F(GadgetTree, EachNewAlwaysOnBottomWidgetDrawsAboveTheEarlierOnes) {
    auto l1 = Widget(0, 0, 10, 10, nullptr, true);
    auto l2 = Widget(0, 0, 10, 10, nullptr, true);
    auto l3 = Widget(0, 0, 10, 10, nullptr, true);
    EXPECT_EQ(l1->z, 0);
    EXPECT_EQ(l2->z, 0);
    // Creating l3 raises l1 and l2 as its siblings, but a raise puts a parentless always-on-bottom
    // gadget at 0, so both end below l3.
    EXPECT_EQ(l3->z, 2);
    EXPECT_EQ(ListOrder(), (std::vector<vv_TGadget*>{l1.get(), l2.get(), l3.get()}));

    // Raising an always-on-bottom gadget without a parent changes no one else.
    l3->BringToTop();
    EXPECT_EQ(l3->z, 0);
    EXPECT_EQ(l1->z, 0);
}

TEST_F(GadgetTree, BringToTopRaisesTheSubtreeAndZNeverDropsBelowZero) {
    auto low = Widget(0, 0, 10, 10);
    auto parent = Widget(0, 0, 50, 50);
    auto child = Widget(1, 1, 5, 5, parent.get());
    auto grandchild = Widget(1, 1, 2, 2, child.get());
    low->BringToTop();
    parent->BringToTop();
    // Four gadgets are listed, so the raised parent and its whole subtree get 4, while low, raised
    // to 4 just before, is lowered to 3.
    EXPECT_EQ(parent->z, 4);
    EXPECT_EQ(child->z, 4);
    EXPECT_EQ(grandchild->z, 4);
    EXPECT_EQ(low->z, 3);
    // Every further raise lowers low by one: 2, 1, 0. The remaining raises would take it below
    // zero, but it stays at 0.
    for (int i = 0; i < 10; ++i) parent->BringToTop();
    EXPECT_EQ(low->z, 0);
    vv_TGadget::SortList();
    // Equal z keeps list order: the children still draw after their parent.
    EXPECT_EQ(ListOrder(), (std::vector<vv_TGadget*>{low.get(), parent.get(), child.get(), grandchild.get()}));
}

TEST_F(GadgetTree, SendToBottomRaisesTheSiblingsInTheirOrder) {
    auto parent = Widget(0, 0, 100, 100);
    auto a = Widget(0, 0, 10, 10, parent.get());
    auto b = Widget(0, 0, 10, 10, parent.get());
    auto c = Widget(0, 0, 10, 10, parent.get());
    // Puts c above its siblings first, so that sending a to the bottom has to keep an existing
    // order and not merely the order of creation.
    c->BringToTop();
    a->SendToBottom();
    // Children share their parent's z once it is raised; the sorted list order ranks them.
    EXPECT_LE(a->z, b->z);
    EXPECT_LE(b->z, c->z);
    auto at = [](const vv_GadgetPtr& g) {
        return std::find(vv_TGadget::list.begin(), vv_TGadget::list.end(), g) - vv_TGadget::list.begin();
    };
    // Strict comparisons here, because drawing follows the list: the parent must come before its
    // children even where the z values are equal.
    EXPECT_LT(at(parent), at(a));
    EXPECT_LT(at(a), at(b));
    EXPECT_LT(at(b), at(c));
}

TEST_F(GadgetTree, AlwaysOnTopGadgetsStayAboveARaisedOneWithoutEndlessRaising) {
    auto x = Widget(0, 0, 10, 10);
    auto t1 = Widget(0, 0, 10, 10);
    auto t2 = Widget(0, 0, 10, 10);
    t1->ToggleAlwaysOnTop(1);
    t2->ToggleAlwaysOnTop(1);
    // Raising x makes the always-on-top gadgets go up again after it. With two of them, each could
    // set off a raise of the other without end, so merely returning from this call is part of the
    // test.
    x->BringToTop();
    EXPECT_GT(t1->z, x->z);
    EXPECT_GT(t2->z, x->z);
}

TEST_F(GadgetTree, ChildrenArePlacedInTheParentsClientAreaAndFollowItsMoves) {
    auto parent = Widget(10, 20, 100, 100, nullptr, false, 5, 6);
    auto child = Widget(3, 4, 20, 20, parent.get());
    auto grandchild = Widget(1, 2, 5, 5, child.get());
    // Parent position plus client offset plus requested place: 10 + 5 + 3 = 18 across and 20 + 6 +
    // 4 = 30 down. The local place lx, ly includes the client offset, hence 8 and 10.
    EXPECT_EQ(child->x, 18);
    EXPECT_EQ(child->y, 30);
    EXPECT_EQ(child->lx, 8);
    EXPECT_EQ(child->ly, 10);
    EXPECT_EQ(grandchild->x, 19);
    EXPECT_EQ(grandchild->y, 32);
    parent->Move(100, 200);
    // 100 + 8 and 200 + 10: the child keeps its local place, and the grandchild follows through
    // the child.
    EXPECT_EQ(child->x, 108);
    EXPECT_EQ(child->y, 210);
    EXPECT_EQ(grandchild->x, 109);
    EXPECT_EQ(grandchild->y, 212);
    EXPECT_EQ(parent->lx, 10);  // a Move leaves the moved gadget's own local place
    EXPECT_EQ(child->Parent(), parent.get());
    ASSERT_EQ(parent->childList.size(), 1u);
    EXPECT_EQ(parent->childList[0], child);
}

TEST_F(GadgetTree, AChildIsClippedToItsParentsClientRectangle) {
    auto parent = Widget(10, 10, 100, 100, nullptr, false, 4, 4);
    auto child = Widget(80, 20, 50, 30, parent.get());
    auto outside = Widget(200, 20, 10, 10, parent.get());
    platform::Draw2DRecorder recorder;
    Frame();
    ASSERT_EQ(recorder.Records().size(), 3u);
    struct Seen {
        int vx, vy, vw, vh;
    };
    // Keyed by the x each gadget is drawn at, so the check does not depend on draw order. The
    // parent's client area ends at 110, which leaves the child at 14 + 80 = 94 only 16 of its 50
    // pixels. The gadget at 214 lies wholly outside and gets width 0, yet is still recorded.
    const std::map<float, Seen> seen = {{10.f, {10, 10, 100, 100}}, {94.f, {94, 34, 16, 30}}, {214.f, {214, 34, 0, 10}}};
    for (const platform::DrawRecord& r : recorder.Records()) {
        ASSERT_EQ(seen.count(r.x), 1u) << r.x;
        const Seen& s = seen.at(r.x);
        EXPECT_EQ(r.state.viewportX, s.vx) << r.x;
        EXPECT_EQ(r.state.viewportY, s.vy) << r.x;
        EXPECT_EQ(r.state.viewportWidth, s.vw) << r.x;
        EXPECT_EQ(r.state.viewportHeight, s.vh) << r.x;
    }
    EXPECT_EQ(child->ClientWidth(), 16);
    EXPECT_TRUE(vv_TState::list.empty());

    // Without clipping the viewport stays as it was, while the rectangles are still worked out.
    vv_TGadget::setClientView = 0;
    // Width 3 matches none of the gadgets' rectangles, so a viewport set during the frame would
    // show up.
    platform::SetViewport(1, 2, 3, 4);
    recorder.Clear();
    Frame();
    for (const auto& r : recorder.Records()) EXPECT_EQ(r.state.viewportWidth, 3);
    EXPECT_EQ(child->renderRect, vv_TRect(94, 34, 16, 30));
}

TEST_F(GadgetTree, HitTestsFollowVisibilityZAndEdges) {
    auto a = Widget(0, 0, 50, 50);
    auto b = Widget(20, 20, 50, 50);
    a->BringToTop();
    // The point (30, 30) lies in both gadgets, a covering 0 to 50 and b 20 to 70, so z decides;
    // (60, 60) lies in b alone.
    EXPECT_EQ(a->IsIn(30, 30), 1);
    EXPECT_EQ(b->IsIn(30, 30), 0);  // covered by the higher top-level gadget
    EXPECT_EQ(b->IsIn(60, 60), 1);
    EXPECT_EQ(a->IsIn(0, 10), 0);  // the left edge is outside
    EXPECT_EQ(a->IsIn(10, 0), 0);
    a->Hide();
    EXPECT_EQ(b->IsIn(30, 30), 1);  // a hidden gadget covers nothing
    EXPECT_EQ(a->IsIn(30, 30), 0);
    b->Disable();
    EXPECT_EQ(b->IsIn(60, 60), 0);

    // A parent is not covered by its child; siblings of equal z both pass.
    auto p = Widget(200, 200, 100, 100);
    auto c1 = Widget(10, 10, 40, 40, p.get());
    auto c2 = Widget(20, 20, 40, 40, p.get());
    // Gives both children the same z, one above the parent. The point (235, 235) is inside all
    // three gadgets, so only the z values and visibility can change the answers below.
    c1->z = c2->z = p->z + 1;
    EXPECT_EQ(p->IsIn(235, 235), 1);
    EXPECT_EQ(c1->IsIn(235, 235), 1);
    EXPECT_EQ(c2->IsIn(235, 235), 1);
    c2->z += 1;
    EXPECT_EQ(c1->IsIn(235, 235), 0);
    c2->Hide();
    EXPECT_EQ(c1->IsIn(235, 235), 1);
}

TEST_F(GadgetTree, ActivateMovesTheFocusAndTellsEveryOtherGadget) {
    auto a = Widget(0, 0, 10, 10);
    auto b = Widget(0, 0, 10, 10);
    auto c = Widget(0, 0, 10, 10);
    std::vector<std::string> calls;
    a->OnFocusGain = [&](vv_TGadget*) {
        calls.push_back("gain a");
        return 0;
    };
    for (auto* g : {b.get(), c.get()}) {
        // The callback receives the gadget that takes the focus, not the one that loses it. The
        // loop variable g is captured by value because the callback runs after the loop has ended.
        g->OnFocusLoss = [&, g](vv_TGadget* taker) {
            calls.push_back(std::string(g == b.get() ? "b" : "c") + " loses to " + (taker == a.get() ? "a" : "?"));
            return 0;
        };
    }
    // Set before Activate, which copies the taker's tab index into the shared current one.
    a->SetTabIndex(7);
    a->Activate();
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, a);
    EXPECT_EQ(vv_TVelvarn::currentTabIndex, 7);
    EXPECT_EQ(a->active, 1);
    EXPECT_EQ(b->active + c->active, 0);
    // One gain and two losses: b is told as well, although c, the last one created, held the
    // focus. The gain comes before both losses.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "gain a");
    a->Activate();  // already focused: nothing
    EXPECT_EQ(calls.size(), 3u);
}

// The others are told in list order, each when its turn comes: a callback sees the gadgets before it
// told and those after it not yet.
TEST_F(GadgetTree, ActivateTellsTheOthersInListOrder) {
    // Each new widget goes below the others.
    auto after = Widget(0, 0, 10, 10);
    auto taker = Widget(0, 0, 10, 10);
    auto watcher = Widget(0, 0, 10, 10);
    auto before = Widget(0, 0, 10, 10);
    ASSERT_EQ(ListOrder(), (std::vector<vv_TGadget*>{before.get(), watcher.get(), taker.get(), after.get()}));
    // Marks every gadget active by hand, so that the moment each flag is cleared can be seen from
    // inside the callback.
    for (const auto& g : vv_TGadget::list) g->active = 1;
    int beforeSeen = -1, afterSeen = -1;
    watcher->OnFocusLoss = [&](vv_TGadget*) {
        beforeSeen = before->active;
        afterSeen = after->active;
        return 0;
    };
    // Cleared again, so that the 1 found on the taker at the end can only come from Activate.
    taker->active = 0;
    taker->Activate();
    EXPECT_EQ(beforeSeen, 0);
    EXPECT_EQ(afterSeen, 1);
    for (const auto& g : vv_TGadget::list) EXPECT_EQ(g->active, g == taker ? 1 : 0);
}

// A focus-loss callback that changes the gadget tree ends, and afterwards the gadget that holds the
// focus is the only one marked active.
TEST_F(GadgetTree, AFocusLossCallbackThatChangesTheTreeEnds) {
    // Holds the gadget the first row creates and stays null in the other rows, where it stands for
    // no focus.
    vv_GadgetPtr made;
    struct Row {
        const char* what;
        std::function<void(const vv_GadgetPtr& other)> onLoss;
        std::size_t gadgetsAfter;
        bool otherEndsFocused;  // else the gadget made by the callback, or none
    };
    const std::vector<Row> rows = {
        {"creates a gadget", [&](const vv_GadgetPtr&) { made = Widget(0, 0, 5, 5); }, 4, false},
        {"frees every gadget",
         [](const vv_GadgetPtr&) {
             // Works on a copy, because Free takes gadgets out of the list being walked.
             const auto all = vv_TGadget::list;
             for (const auto& g : all) g->Free();
         },
         0, false},
        {"activates another", [](const vv_GadgetPtr& other) { other->Activate(); }, 3, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row counts on exactly three gadgets at its start, so those of the row before must
        // be gone, along with the reference in made.
        vv_ResetModule();
        made.reset();
        auto watcher = Widget(0, 0, 10, 10);
        auto taker = Widget(0, 0, 10, 10);
        auto other = Widget(0, 0, 10, 10);
        int calls = 0;
        // Bounded, so that a callback entered again fails here instead of overflowing the stack.
        watcher->OnFocusLoss = [&](vv_TGadget*) {
            if (++calls < 100) row.onLoss(other);
            return 0;
        };
        // The focus is on other, the last one created, so this call starts the round of loss
        // callbacks. Whatever the callback does to the focus must win over the taker.
        taker->Activate();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(vv_TGadget::list.size(), row.gadgetsAfter);
        EXPECT_EQ(vv_TVelvarn::ActiveGadget, row.otherEndsFocused ? other : made);
        for (const auto& g : vv_TGadget::list) EXPECT_EQ(g->active, g == vv_TVelvarn::ActiveGadget ? 1 : 0);
    }
}

TEST_F(GadgetTree, HideShowDisableEnableWalkTheChildren) {
    auto p = Widget(0, 0, 100, 100);
    auto c = Widget(0, 0, 10, 10, p.get());
    int hides = 0;
    c->OnHide = [&](vv_TGadget*) { return ++hides; };
    c->Hide();
    p->Hide();
    // The child was hidden already, so hiding its parent does not report it a second time.
    EXPECT_EQ(hides, 1);
    p->Show();
    EXPECT_EQ(c->visible, 1);  // shown again with its parent
    c->Hide();
    // Show on a visible gadget stops there and does not reach the children, unlike the Show above,
    // which followed a Hide.
    p->Show();
    EXPECT_EQ(c->visible, 0);  // the parent was visible already

    p->Disable();
    c->Enable();
    EXPECT_EQ(c->disabled, 1);  // not inside a disabled parent
    p->Enable();
    EXPECT_EQ(c->disabled, 0);

    p->ToggleTabHideChildren(1);
    // The flag goes to the children only; the parent itself stays as it was.
    EXPECT_EQ(c->tabHidden, 1);
    EXPECT_EQ(p->tabHidden, 0);
}

TEST_F(GadgetTree, FreeingAParentFreesItsChildrenAndLeavesNoDanglingFocus) {
    auto other = Widget(300, 300, 10, 10);
    auto p = Widget(0, 0, 100, 100);
    auto c = Widget(10, 10, 20, 20, p.get());
    auto gc = Widget(2, 2, 5, 5, c.get());
    MoveMouse(15, 15);
    Frame();
    // The newest gadget still holds the focus, so freeing its parent c below has to clear a
    // pointer to a grandchild and not just to the freed gadget itself.
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, gc);
    // Set by hand so that the free has a second shared pointer to clear.
    vv_TVelvarn::OverGadget = gc;
    c->Free();
    EXPECT_TRUE(p->childList.empty());
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, nullptr);
    EXPECT_EQ(vv_TVelvarn::OverGadget, nullptr);
    EXPECT_TRUE(gc->IsFreed());
    p->Free();
    p->Free();  // a second Free does nothing more
    EXPECT_EQ(ListOrder(), std::vector<vv_TGadget*>{other.get()});
    std::weak_ptr<vv_TGadget> gone = gc;
    // The test's own references go last; if the list, the focus or a child list still held the
    // gadget, the weak pointer would not expire.
    gc.reset();
    c.reset();
    EXPECT_TRUE(gone.expired());
}

TEST_F(GadgetTree, CallbacksFreeingAndMakingGadgetsDuringRenderAreSafe) {
    auto self = Widget(0, 0, 50, 50);
    auto later = Widget(100, 0, 50, 50);
    // Places later after self in the walk, so it is freed before its turn has come.
    later->BringToTop();
    vv_TGadget::SortList();
    vv_GadgetPtr made;
    vv_TGadget* laterGadget = later.get();  // the list keeps it alive
    self->OnMouseEnter = [&](vv_TGadget* g, int, int) {
        laterGadget->Free();
        g->Free();
        made = Widget(200, 0, 10, 10);
        return 0;
    };
    int hits = 0;
    self->OnMouseHit = [&](vv_TGadget*, int) { return ++hits; };
    MoveMouse(10, 10);
    // The press arrives in the same frame as the enter, so the hit would be due right after the
    // callback that frees the gadget.
    Press();
    platform::Draw2DRecorder recorder;
    std::weak_ptr<vv_TGadget> watch = self;
    // With the test's references gone, the frame has to keep self alive while its own callback
    // runs, and let go of it afterwards.
    self.reset();
    later.reset();
    Frame();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(hits, 0);  // nothing more is delivered to a freed gadget
    ASSERT_EQ(recorder.Records().size(), 1u);  // the freed later gadget is not drawn
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, made);
    EXPECT_EQ(ListOrder(), std::vector<vv_TGadget*>{made.get()});
    // A second frame shows that the walk works on the changed list, with the new gadget alone in
    // it.
    Frame();
}

TEST_F(GadgetTree, SetFontPicksTheStyleFileAndKeepsShortPathsSafe) {
    auto g = Widget(0, 0, 10, 10);
    testing::internal::CaptureStdout();
    g->SetFont("fonts/face.ttf", 12, 3);
    g->SetFont("face.ttf", 12, 1);
    g->SetFont("x\\face.ttf", 12, 2);
    g->SetFont("f.t", 12, 4);
    g->SetFont("", 12, 4);
    // Style 3 adds bi, 1 adds bd and 2 adds i in front of the four-character extension, while 4
    // leaves the name alone. The three-character path is shorter than such an extension and comes
    // out unchanged; the empty one prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "fonts/facebi.ttf\nfacebd.ttf\nx\\facei.ttf\nf.t\n");
    EXPECT_EQ(g->font, nullptr);
    auto font = platform::DefaultImageFont();
    g->SetFont(font, 99, 99);
    // A ready font is taken as it is, whatever size and style come with it.
    EXPECT_EQ(g->font, font);
    g->SetFont(std::shared_ptr<platform::ImageFont>(), 12, 4);
    // A null font pointer leaves the current font in place.
    EXPECT_EQ(g->font, font);
}

}  // namespace
