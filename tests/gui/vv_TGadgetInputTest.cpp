// Input delivery: which gadget gets which callback, in what order, as the pointer moves and clicks.
#include <gtest/gtest.h>

#include <utility>

#include "gui/vv_TGadget.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"

namespace {

class InputDelivery : public guitest::GuiTest {
  protected:
    std::vector<std::string> calls;

    static vv_GadgetPtr Widget(int x, int y, int w, int h, vv_TGadget* parent = nullptr) {
        auto g = vv_NewGadget<vv_TGadget>();
        vv_TGadget::SetupBasic(g.get(), "w", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
        vv_TGadget::AddToList(g);
        g->SendToBottom();
        vv_TVelvarn::UpdateAllLocalRects();
        return g;
    }

    // Logs every callback but the per-frame OnMouseOver, with the gadget's name.
    void Watch(vv_TGadget& g, const std::string& who) {
        auto log = [this, who](const std::string& what) {
            calls.push_back(what + " " + who);
            return 0;
        };
        g.OnMouseEnter = [log](vv_TGadget*, int, int) { return log("enter"); };
        g.OnMouseLeave = [log](vv_TGadget*, int, int) { return log("leave"); };
        g.OnMouseMove = [log](vv_TGadget*, int, int) { return log("move"); };
        g.OnMouseHit = [log](vv_TGadget*, int b) { return log("hit" + std::to_string(b)); };
        g.OnMouseDown = [log](vv_TGadget*, int b) { return log("down" + std::to_string(b)); };
        g.OnMouseClicked = [log](vv_TGadget*, int b) { return log("click" + std::to_string(b)); };
        g.OnFocusGain = [log](vv_TGadget*) { return log("focus"); };
        g.OnKeyHit = [log](vv_TGadget*, int k) { return log("keyhit" + std::to_string(k)); };
        g.OnKeyDown = [log](vv_TGadget*, int k) { return log("keydown" + std::to_string(k)); };
        g.OnKeyPressed = [log](vv_TGadget*, int k) { return log("keypressed" + std::to_string(k)); };
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(InputDelivery, APointerPathOverAParentAndItsChildGivesTheCallbacksInOrder) {
    auto parent = Widget(0, 0, 100, 100);
    auto child = Widget(20, 20, 40, 40, parent.get());
    Watch(*parent, "P");
    Watch(*child, "C");
    MoveMouse(300, 300);
    Frame();
    EXPECT_EQ(Take(), Calls{});

    MoveMouse(30, 30);
    Frame();
    EXPECT_EQ(Take(), (Calls{"enter P", "enter C"}));
    EXPECT_EQ(parent->IsMouseEntering(), 1);

    // The speed memories are shared: P's x query takes the x movement, C's y query the y movement.
    MoveMouse(35, 35);
    Press();
    Frame();
    EXPECT_EQ(Take(), (Calls{"move P", "hit1 P", "focus P", "down1 P", "move C", "hit1 C", "focus C", "down1 C"}));
    EXPECT_EQ(vv_TVelvarn::ActiveGadget, child);
    EXPECT_EQ(child->IsMouseDown(1), 0);  // hit this frame, not yet held

    Frame();
    EXPECT_EQ(Take(), (Calls{"down1 P", "down1 C"}));
    EXPECT_EQ(child->IsMouseDown(1), 1);

    Release();
    Frame();
    EXPECT_EQ(Take(), Calls{"click1 P"});  // only the first gadget of the walk clicks
    EXPECT_EQ(parent->mouseState[1], vv_TGadget::GADGET_KEYPRESSED);

    MoveMouse(300, 300);
    Frame();
    EXPECT_EQ(Take(), (Calls{"leave P", "leave C"}));
    Frame();  // over empty screen the leave repeats until the pointer is over a gadget again
    EXPECT_EQ(Take(), (Calls{"leave P", "leave C"}));
    EXPECT_EQ(child->IsMouseLeaving(), 1);
}

TEST_F(InputDelivery, APressThatBeganElsewhereOrATapBetweenFramesClicksNothing) {
    auto a = Widget(0, 0, 50, 50);
    auto b = Widget(200, 0, 50, 50);
    Watch(*a, "A");
    Watch(*b, "B");
    MoveMouse(10, 10);
    Frame();
    Press();
    Frame();
    Take();
    // Held onto B and released there: B clicks, because each held frame over B re-arms the press.
    MoveMouse(210, 10);
    Frame();
    Release();
    Frame();
    // B comes first in the walk: its move records the new place, so A sees no leave.
    EXPECT_EQ(Take(), (Calls{"enter B", "move B", "down1 B", "click1 B"}));

    Press();
    Release();
    Frame();
    EXPECT_EQ(Take(), (Calls{"hit1 B", "focus B"}));
    Frame();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(InputDelivery, KeysReachTheGadgetUnderThePointerNotTheFocusedOne) {
    auto under = Widget(0, 0, 50, 50);
    auto focused = Widget(200, 0, 50, 50);
    Watch(*under, "U");
    Watch(*focused, "F");
    focused->Activate();
    MoveMouse(10, 10);
    Frame();
    Take();
    KeyDown(65);
    KeyDown(3);  // codes below 8 never reach gadgets
    Frame();
    EXPECT_EQ(Take(), (Calls{"keyhit65 U", "keydown65 U"}));
    EXPECT_EQ(under->IsKeyHit(65), 0);  // the focus-gated query
    EXPECT_EQ(focused->IsKeyHit(65), 1);
    EXPECT_EQ(under->keyState[65], vv_TGadget::GADGET_KEYHIT);
    Frame();
    EXPECT_EQ(Take(), Calls{"keydown65 U"});
    EXPECT_EQ(under->keyState[65], vv_TGadget::GADGET_KEYDOWN);
    KeyUp(65);
    Frame();
    EXPECT_EQ(Take(), Calls{"keypressed65 U"});
    EXPECT_EQ(under->IsKeyUp(65), 0);
    EXPECT_EQ(under->keyState[65], vv_TGadget::GADGET_KEYPRESSED);
    Frame();
    EXPECT_EQ(under->IsKeyUp(65), 1);
}

TEST_F(InputDelivery, AGadgetFreedByItsCallbackStillTakesTheEventFromTheGadgetsAfterIt) {
    // Two gadgets of equal z both under the pointer: the first takes the release and frees itself.
    Widget(0, 0, 50, 50);
    Widget(0, 0, 50, 50);
    vv_TGadget::list[1]->z = vv_TGadget::list[0]->z;
    const vv_GadgetPtr first = vv_TGadget::list[0], second = vv_TGadget::list[1];
    Watch(*second, "S");
    first->OnKeyPressed = [&](vv_TGadget* g, int k) {
        calls.push_back("keypressed" + std::to_string(k) + " F");
        return g->Free();
    };
    MoveMouse(10, 10);
    Frame();
    KeyDown(65);
    Frames(2);
    Take();
    KeyUp(65);
    Frame();
    EXPECT_EQ(Take(), Calls{"keypressed65 F"});  // the release is reported once, as without the Free
    Frame();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(InputDelivery, DisabledGadgetsGetNothingAndQueriesOutOfRangeReadZero) {
    auto g = Widget(0, 0, 50, 50);
    Watch(*g, "G");
    g->Disable();
    MoveMouse(10, 10);
    Press();
    Frames(2);
    EXPECT_EQ(Take(), Calls{});
    for (int b : {-1, 4, 100}) EXPECT_EQ(g->IsMouseDown(b) + g->IsMouseUp(b), 0) << b;
    for (int k : {-1, 227, 1000}) EXPECT_EQ(g->IsKeyUp(k), 0) << k;
}

TEST_F(InputDelivery, MouseSpeedIsSharedBetweenGadgets) {
    auto a = Widget(0, 0, 50, 50);
    MoveMouse(10, 10);
    EXPECT_EQ(a->MouseXSpeed(), 0);
    MoveMouse(14, 17);
    EXPECT_EQ(a->MouseXSpeed(), 4);
    EXPECT_EQ(a->MouseXSpeed(), 0);
    EXPECT_EQ(a->MouseYSpeed(), 0);  // first call
    MoveMouse(14, 20);
    EXPECT_EQ(a->MouseYSpeed(), 3);
}

}  // namespace
