/*
 * Drives themed windows with a scripted mouse and checks where they draw and how they drag, close,
 * minimise and stay inside their bounds. The drag state is static, shared by all windows, so it
 * must be back at idle before another window is used. A drag takes separate frames for the hover,
 * the press and each move, because the window reacts only when a frame runs. Many expected
 * positions follow from a client area set in by 4 at the sides and 24 at the top.
 */
#include "gui/vv_TWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/vv_TLabel.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

using platform::DrawOp;

class Windows : public guitest::ThemedGuiTest {
  protected:
    // Left button down at the point, held one frame, then moved in steps, then up.
    static void PressAt(int x, int y) {
        // The first frame lets the window see the pointer before the press. The button is still
        // down on return, so the caller has to move and release it.
        MoveMouse(x, y);
        Frame();
        Press();
        Frame();
    }
};

struct Placed {
    int frame;
    float x, y, w, h;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "frame " << p.frame << " (" << p.x << ", " << p.y << ") " << p.w << "x" << p.h;
}

TEST_F(Windows, TheCaptionBodyAndButtonsLieWhereTheThemeSays) {
    auto window = vv_CreateWindow("Title", 10, 20, 200, 150, nullptr, vv_TWindow::FLAGS_MINIMIZEBOX);
    EXPECT_EQ(window->cx, 4);
    EXPECT_EQ(window->cy, 24);
    platform::Draw2DRecorder recorder;
    Frame();
    // The origin is 10 + 4 and 20 + 24, the width 200 - 8 = 192, and the height 150 less 24 at the
    // top and 4 at the bottom, 122.
    EXPECT_EQ(window->clientRect, vv_TRect(14, 44, 192, 122));
    std::vector<Placed> frames, buttons;
    for (const auto& r : recorder.Records()) {
        if (r.op == DrawOp::Text) continue;
        (r.image == vv_TWindow::image_Frame ? frames : buttons).push_back({r.frame, r.x, r.y, r.width, r.height});
    }
    // Focused: frame set 1.
    EXPECT_EQ(frames, (std::vector<Placed>{{9, 10, 20, 24, 24},
                                           {10, 34, 20, 152, 24},
                                           {11, 186, 20, 24, 24},
                                           {12, 10, 44, 24, 102},
                                           {13, 34, 44, 152, 102},
                                           {14, 186, 44, 24, 102},
                                           {15, 10, 146, 24, 24},
                                           {16, 34, 146, 152, 24},
                                           {17, 186, 146, 24, 24}}));
    // Close comes first, 6 pixels in from the right and the top: 10 + 200 - 6 - 16 = 188. Minimise
    // starts 18 further left, which leaves a gap of 2.
    EXPECT_EQ(buttons, (std::vector<Placed>{{0, 188, 26, 16, 16}, {8, 170, 26, 16, 16}}));
}

TEST_F(Windows, DraggingByTheCaptionMovesFromTheFrameAfterTheGrabAndPausesOnAButton) {
    auto window = vv_CreateWindow("W", 10, 20, 200, 150, nullptr, vv_TWindow::FLAGS_MINIMIZEBOX);
    auto child = vv_CreateLabel("c", 5, 5, 20, 10, 1, window.get());
    PressAt(50, 30);  // the grab
    EXPECT_EQ(window->x, 10);
    EXPECT_EQ(vv_TWindow::dragState, vv_TWindow::dragGrabbed);
    // The grab point is 40, 10 inside the window, so the pointer at 60, 35 puts the corner at 20,
    // 25.
    MoveMouse(60, 35);
    Frame();
    EXPECT_EQ(window->x, 20);
    EXPECT_EQ(window->y, 25);
    EXPECT_EQ(child->x, 29);  // children follow
    // Over the close button (now at 198, 31) the drag pauses.
    MoveMouse(205, 38);
    Frame();
    EXPECT_EQ(window->x, 20);
    // The grab offset is kept through the pause: 100 - 40 = 60 and 40 - 10 = 30.
    MoveMouse(100, 40);
    Frame();
    EXPECT_EQ(window->x, 60);
    EXPECT_EQ(window->y, 30);
    Release();
    Frame();
    EXPECT_EQ(vv_TWindow::dragState, vv_TWindow::dragIdle);
    MoveMouse(150, 100);
    Frame();
    EXPECT_EQ(window->x, 60);
}

TEST_F(Windows, AQuickClickOnTheCaptionMovesNothingAndALockedWindowStays) {
    auto window = vv_CreateWindow("W", 10, 20, 200, 150, nullptr, 0);
    MoveMouse(50, 30);
    Frame();
    // Down and up fall between two polls; this must not leave a grab behind that a later press
    // would turn into a drag.
    Press();
    Release();
    Frame();
    Frame();
    EXPECT_EQ(vv_TWindow::dragState, vv_TWindow::dragIdle);
    // A later press on the body drags nothing.
    MoveMouse(50, 100);
    Press();
    Frames(2);
    MoveMouse(80, 120);
    Frame();
    Release();
    Frame();
    EXPECT_EQ(window->x, 10);

    window->Lock();
    PressAt(50, 30);
    MoveMouse(90, 60);
    Frames(2);
    Release();
    Frame();
    EXPECT_EQ(window->x, 10);
    EXPECT_EQ(window->y, 20);
}

TEST_F(Windows, PressOnTheBodyReleaseOnCloseClosesOnceAndTheWindowIsGone) {
    auto window = vv_CreateWindow("W", 10, 20, 200, 150, nullptr, 0);
    int closes = 0;
    window->OnClose = [&](vv_TWindow* w) {
        ++closes;
        w->Free();  // a second Free from the callback is harmless
        return 0;
    };
    PressAt(100, 100);
    // The button acts on a release over it, wherever the press was; 195, 33 lies within 188 to 204
    // by 26 to 42.
    MoveMouse(195, 33);
    Frame();
    Release();
    platform::Draw2DRecorder recorder;
    Frame();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(window->IsFreed());
    EXPECT_TRUE(vv_TGadget::list.empty());
    EXPECT_FALSE(recorder.Records().empty());  // drawn once more in the frame of the press
    recorder.Clear();
    Frames(2);
    EXPECT_TRUE(recorder.Records().empty());
    EXPECT_EQ(closes, 1);
}

TEST_F(Windows, MinimiseAndRestore) {
    auto window = vv_CreateWindow("W", 10, 20, 200, 150, nullptr, vv_TWindow::FLAGS_MINIMIZEBOX);
    auto a = vv_CreateLabel("a", 5, 5, 20, 10, 1, window.get());
    auto b = vv_CreateLabel("b", 5, 25, 20, 10, 1, window.get());
    b->Hide();
    ClickAt(178, 33);
    EXPECT_EQ(window->gadgetState, vv_TVelvarn::WINDOWSTATE_MINIMIZED);
    // Minimised, the window shrinks to the caption's 24 pixels. The button does not move, so the
    // same click restores it.
    EXPECT_EQ(window->h, 24);
    EXPECT_EQ(a->visible, 0);
    EXPECT_EQ(window->captionButtonFrame[1], 1);
    EXPECT_EQ(window->captionButtonState[1], vv_TWindow::STATE_CAPTIONBUTTON_OVER);
    ClickAt(178, 33);
    EXPECT_EQ(window->gadgetState, vv_TVelvarn::WINDOWSTATE_MAXIMZED);
    EXPECT_EQ(window->h, 150);
    EXPECT_EQ(a->visible, 1);
    EXPECT_EQ(b->visible, 1);  // also the one hidden before
    EXPECT_EQ(window->captionButtonFrame[1], 2);
}

TEST_F(Windows, KeptInsideTheScreenOrTheParent) {
    // Past the screen's right and bottom edges (the screen is 0 x 0 without graphics): held on them,
    // and the left and top edges win for a window larger than the screen.
    const int sw = vv_TVelvarn::ScreenWidth(), sh = vv_TVelvarn::ScreenHeight();
    auto free = vv_CreateWindow("W", sw - 100, sh - 50, 200, 150, nullptr, vv_TWindow::FLAGS_KEEPINPARENT);
    auto wide = vv_CreateWindow("W", 10, 20, sw + 100, 150, nullptr, vv_TWindow::FLAGS_KEEPINPARENT);
    Frame();
    // On a screen 1920 wide the start at 1820 is pulled back to 1720; with a width of 0 the
    // maximum keeps it at 0.
    EXPECT_EQ(free->x, std::max(sw - 200, 0));
    EXPECT_EQ(free->y, std::max(sh - 150, 0));
    EXPECT_EQ(wide->x, 0);

    auto parent = vv_CreateWindow("P", 100, 100, 300, 200, nullptr, 0);
    // The position counts from the parent's client area, so the child would lie at 354, 274 and
    // has to be pulled back.
    auto child = vv_CreateWindow("C", 250, 150, 100, 80, parent.get(), vv_TWindow::FLAGS_KEEPINPARENT);
    Frames(2);
    // Right: 100 + 300 - 100 - 8 / 2; bottom: 100 + 200 - 80 - 4.
    EXPECT_EQ(child->x, 296);
    EXPECT_EQ(child->y, 216);
    child->Move(50, 50);
    Frame();
    EXPECT_EQ(child->x, 104);  // the parent's client area at the left and top
    EXPECT_EQ(child->y, 124);
}

TEST_F(Windows, ACaptionButtonAlignedOutsideTheRangeDoesNotExistButTheDragWorks) {
    vv_TWindow::captionButton_Close_Al = 3;
    auto window = vv_CreateWindow("W", 10, 20, 200, 150, nullptr, 0);
    platform::Draw2DRecorder recorder;
    // With no close button, a press at its usual place grabs the caption, 185, 13 inside the
    // window. The pointer at 205, 43 then moves the window to 20, 30, and the release closes
    // nothing.
    PressAt(195, 33);
    for (const auto& r : recorder.Records()) EXPECT_NE(r.image, vv_TWindow::image_CaptionButtons);
    EXPECT_EQ(window->captionButtonState[0], 0);
    MoveMouse(205, 43);
    Frame();
    Release();
    Frame();
    EXPECT_FALSE(window->IsFreed());
    EXPECT_EQ(window->x, 20);
}

TEST_F(Windows, ClosingTheOnlyWindowMidDragLeavesANewWindowInPlace) {
    auto window = vv_CreateWindow("W", 10, 20, 200, 150, nullptr, 0);
    PressAt(50, 30);
    MoveMouse(60, 30);
    Frame();
    ASSERT_EQ(vv_TWindow::dragState, vv_TWindow::dragMoving);
    // The close button's press arrives while the drag is on.
    MoveMouse(205, 33);
    Frame();
    Release();
    Frame();
    ASSERT_TRUE(window->IsFreed());
    // This state outlives the window that was being dragged. If it did not return to idle on
    // closing, a press on the body of the next window could drag it.
    EXPECT_EQ(vv_TWindow::dragState, vv_TWindow::dragIdle);
    auto next = vv_CreateWindow("N", 300, 300, 100, 100, nullptr, 0);
    MoveMouse(350, 350);
    Press();
    Frames(3);
    MoveMouse(380, 390);
    Frames(2);
    EXPECT_EQ(next->x, 300);
    EXPECT_EQ(next->y, 300);
}

}  // namespace
