/*
 * Checks views without drawing: which cameras they hide and show, the rectangles they assign, how
 * sub-views get keys and are walked, and how the free camera follows mouse and keys. A view keeps
 * its sub-views as keys into the state's GameViews, so it must belong to a state before it can
 * have any. Entering a view shows its cameras with their rectangles, leaving hides them and puts
 * the recorded viewports back. Engine, toolkit and input keep global state, so the fixture resets
 * them on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/TFramerate.h"
#include "framework/TFreeCameraGameView.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TOrthogonalGameView.h"
#include "framework/TSplitView.h"
#include "framework/ValueTypes.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Input.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using Log = std::vector<std::string>;
using SharedLog = std::shared_ptr<Log>;

// Logs "<key> 3D" from its 3D hook.
class LoggingView : public TGameView {
  public:
    explicit LoggingView(SharedLog log) : log_(std::move(log)) {}
    int OnRender3D() override {
        // The key is read when the hook runs, so a view made without one logs the key it was given
        // on being added.
        log_->push_back(obj_key + " 3D");
        return 0;
    }

  private:
    SharedLog log_;
};

class Views : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        InitEngineModule();
        ClearWorld(1, 0, 0);
        vv_ResetModule();
        platform::ResetInput();
        game = TGame::New();
        game->screenRect = _RECTI(0, 0, 800, 600);
        game->_SetClsColor(_SCOLOR(10, 20, 30, 255).get());
        state = std::make_shared<TGameState>();
        TGame::AddGameState("ring", state);
    }
    void TearDown() override {
        ClearWorld(1, 0, 0);
        vv_ResetModule();
        platform::ResetInput();
        FrameworkTest::TearDown();
    }

    // The camera's rectangle as CameraViewport was given it: x, y from the top, width, height.
    static std::string Rect(TCamera* camera) {
        using platform::IntToText;
        // The engine stores y from the bottom, so this turns it back. With a height of 600, a
        // rectangle at y 0 that is 300 high is stored as vy 300, and 600 - 300 - 300 gives 0
        // again.
        return IntToText(camera->vx) + " " + IntToText(TGlobal::height - camera->vheight - camera->vy) + " " +
               IntToText(camera->vwidth) + " " + IntToText(camera->vheight);
    }

    std::shared_ptr<LoggingView> View(const std::string& key) {
        auto view = std::make_shared<LoggingView>(log);
        state->AddGameView(key, view);
        return view;
    }

    std::shared_ptr<TGame> game;
    std::shared_ptr<TGameState> state;
};

TEST_F(Views, CamerasAreShownWithTheirRectanglesOnlyWhileCurrent) {
    TCamera* a = CreateCamera(nullptr);
    TCamera* b = CreateCamera(nullptr);
    auto view = View("main");
    view->AddCamera(a, nullptr);
    // Applies to cameras added from here on: a keeps its colour clearing, and b, added next, gets
    // none. Both still clear the depth buffer.
    view->SetClsMode(0, 1);
    view->AddCamera(b, _RECTI(0, 0, 400, 300));
    // The flags are 0 or 1, so a sum of 2 means both are hidden and 0 means both are shown.
    EXPECT_EQ(a->hide + b->hide, 2);
    EXPECT_EQ(a->cls_color, 1);
    EXPECT_EQ(b->cls_color, 0);
    EXPECT_EQ(a->cls_zbuffer + b->cls_zbuffer, 2);
    state->SetGameView("main");
    EXPECT_EQ(a->hide + b->hide, 0);
    EXPECT_EQ(Rect(a), "0 0 800 600");
    EXPECT_EQ(Rect(b), "0 0 400 300");
    // Changes the camera directly and not the rectangle stored with the view, which is why
    // entering again brings back 400 by 300.
    view->SetViewport(b, _RECTI(10, 10, 20, 20));  // until the next entry
    EXPECT_EQ(Rect(b), "10 10 20 20");
    state->SetGameView("main");  // re-entered: restore, then the stored rectangles again
    EXPECT_EQ(Rect(b), "0 0 400 300");
    EXPECT_EQ(b->hide, 0);
    state->SetGameView("");
    EXPECT_EQ(a->hide + b->hide, 2);
    // Neither had rendered when added: the recorded viewport was (0, 0, 0, 0).
    EXPECT_EQ(a->vx + a->vwidth + a->vheight + b->vx + b->vwidth + b->vheight, 0);
    EXPECT_EQ(view->GetCameraCount(), 2);
}

TEST_F(Views, CameraAddedBeforeAScreenTakesTheScreenOnEntering) {
    game->screenRect = nullptr;
    TCamera* camera = CreateCamera(nullptr);
    camera->CameraViewport(1, 2, 3, 4);
    auto view = View("v");
    // With neither a rectangle nor a screen there is nothing to assign, so the camera keeps its
    // own viewport for now. The screen is looked up on entering, so a later screenRect still
    // counts.
    view->AddCamera(camera, nullptr);
    EXPECT_EQ(Rect(camera), "1 2 3 4");
    game->screenRect = _RECTI(0, 0, 640, 480);
    state->SetGameView("v");
    EXPECT_EQ(Rect(camera), "0 0 640 480");
}

TEST_F(Views, SubViewKeysAndCounts) {
    auto main = View("main");
    // A new sub-view's key is the parent's key, "_subview_", the number of sub-views before it and
    // a fixed 1. The first is 01, the second 11 and the eleventh 101.
    for (int i = 0; i < 11; ++i) main->AddView(std::make_shared<LoggingView>(log));
    auto cam2 = View("cam2");
    // This view already has a key from the state, so it keeps it and is not renamed after its
    // parent.
    main->AddView(cam2);
    auto it = main->views.begin();
    EXPECT_EQ(*it++, "main_subview_01");
    EXPECT_EQ(*it++, "main_subview_11");
    EXPECT_EQ(main->views.back(), "cam2");
    EXPECT_EQ(*std::prev(main->views.end(), 2), "main_subview_101");
    EXPECT_EQ(state->GetGameView("main_subview_01")->state_key, "ring");

    auto top = View("top");
    auto left = std::make_shared<LoggingView>(log);
    top->AddView(left);
    top->AddView(std::make_shared<LoggingView>(log));
    // left must be below top already, since the keys of its own sub-views are built from the key
    // it got there.
    for (int i = 0; i < 3; ++i) left->AddView(std::make_shared<LoggingView>(log));
    // With 1 the whole tree counts, 2 direct and 3 below left; with 0 just the 2 direct ones.
    EXPECT_EQ(top->GetViewCount(1), 5);
    EXPECT_EQ(top->GetViewCount(0), 2);

    log->clear();
    top->Render3D();
    // A view comes before its sub-views, and a branch is finished before the next one starts, in
    // the order of adding.
    EXPECT_EQ(*log, (Log{"top 3D", "top_subview_01 3D", "top_subview_01_subview_01 3D", "top_subview_01_subview_11 3D",
                         "top_subview_01_subview_21 3D", "top_subview_11 3D"}));
}

TEST_F(Views, CyclesAreRefusedAndARegisteredCycleRendersOnce) {
    auto a = View("a");
    auto b = std::make_shared<LoggingView>(log);
    a->AddView(a);  // itself
    EXPECT_TRUE(a->views.empty());
    a->AddView(b);
    // Refused because a already leads to b, so the check has to look through the levels below and
    // not just at the two views themselves.
    b->AddView(a);  // a already has b below it
    EXPECT_TRUE(b->views.empty());
    // A cycle made behind AddView's back: b's sub-view key comes to name a.
    b->views.push_back("loop");
    // Now a leads to b and b back to a. A walk must remember the views it has visited, or the
    // calls below would never return.
    state->GameViews["loop"] = a;
    log->clear();
    a->Render3D();
    EXPECT_EQ(*log, (Log{"a 3D", "a_subview_01 3D"}));
    a->OnSetGameView(nullptr);
    a->OnLeaveGameView(nullptr);
    // One for b and one for the entry that leads back to a, whose own sub-views are not counted
    // again.
    EXPECT_EQ(a->GetViewCount(1), 2);
    b->views.push_back("nothing here");  // skipped
    a->Render3D();
    TGameView loose;  // no state: nothing added, walks skip sub-views
    loose.AddView(b);
    EXPECT_TRUE(loose.views.empty());
    // Must also cope with a being registered under two keys and with the loop between the views
    // while they are destroyed.
    state->ClearGameViews();
    EXPECT_TRUE(state->GameViews.empty());
}

TEST_F(Views, DestroyRemovesTheSubViews) {
    auto main = View("main");
    main->AddView(std::make_shared<LoggingView>(log));
    main->AddView(std::make_shared<LoggingView>(log));
    state->RemoveGameView("main");
    EXPECT_TRUE(state->GameViews.empty());
    EXPECT_EQ(main->views.size(), 2u);  // the keys stay
}

TEST_F(Views, OrthogonalAndSplitViews) {
    TCamera* ortho = CreateCamera(nullptr);
    auto top = std::make_shared<TOrthogonalGameView>();
    top->AddCamera(ortho, nullptr);
    // Adding the camera is enough to change its projection; the view need not be current or in a
    // state.
    EXPECT_EQ(ortho->proj_mode, TCamera::projOrthographic);
    // 601 / 2 drops the fraction, so an odd height gives the same halves as 600, rows 0 to 299 and
    // 300 to 599, and the last row belongs to neither.
    for (int height : {600, 601}) {
        game->screenRect = _RECTI(0, 0, 800, height);
        TCamera* one = CreateCamera(nullptr);
        TCamera* two = CreateCamera(nullptr);
        auto split = TSplitView::Create(one, two);
        EXPECT_EQ(split->viewports[one]->ToString(), "0|0|800|300") << height;
        EXPECT_EQ(split->viewports[two]->ToString(), "0|300|800|300") << height;
    }
}

// Holds a key down in the toolkit's table, as two refreshes see it.
void HoldKeys(std::initializer_list<int> keys) {
    for (int key : keys) platform::InjectKey(key, true);
    vv_TVelvarn::UpdateGUIKeys();
    vv_TVelvarn::UpdateGUIKeys();
}

TEST_F(Views, FreeViewTurnsByThePointerAndMovesByKeys) {
    platform::InjectMouseMove(10, 10);
    auto free = std::make_shared<TFreeCameraGameView>();
    EXPECT_EQ(platform::MouseX(), 400);  // made: the pointer goes to the centre
    EXPECT_EQ(platform::MouseY(), 300);
    free->Reset();  // without cameras: only the pointer
    TCamera* camera = CreateCamera(nullptr);
    RotateEntity(camera, 5, 40, 0, 0);
    free->AddCamera(camera, nullptr);
    // Adding takes over the camera's direction, so the first mouse movement turns it from where it
    // looks and not from zero.
    EXPECT_EQ(free->mouselook->yaw, EntityYaw(camera, 0));
    const float yaw = free->mouselook->yaw;
    const float pitch = free->mouselook->pitch;
    // 30 pixels right and 15 down of the centre at (400, 300). At 15 pixels per degree that is yaw
    // -2 and pitch +1. The pointer then returns to the centre, so the next frame measures from
    // there.
    platform::InjectMouseMove(430, 315);
    free->OnPreRender3D();
    EXPECT_NEAR(EntityYaw(camera, 0), yaw - 2, 1e-3);
    EXPECT_NEAR(EntityPitch(camera, 0), pitch + 1, 1e-3);
    EXPECT_EQ(platform::MouseX(), 400);
    EXPECT_EQ(platform::MouseY(), 300);

    RotateEntity(camera, 0, 0, 0, 0);
    // The camera is turned from these angles, so they must be zeroed with it, or the next frame
    // would turn it back and B would no longer move along x.
    free->mouselook->pitch = free->mouselook->yaw = 0;
    HoldKeys({70, 86});  // F and V: no move
    free->OnPreRender3D();
    EXPECT_NEAR(EntityZ(camera, 1), 0, 1e-5);
    // Injected keys stay down until released, so F and V must go up before B is tried alone.
    platform::InjectKey(70, false);
    platform::InjectKey(86, false);
    HoldKeys({66});  // B: one unit along +x per frame, whatever the frame rate
    for (float factor : {2.0f, 1.0f}) {
        TGame::timer->speedfactor = factor;
        const float x = EntityX(camera, 1);
        free->OnPreRender3D();
        EXPECT_NEAR(EntityX(camera, 1), x + 1, 1e-4);
    }
}

// The pointer is 15 pixels right of the centre, which gives a yaw of -1. The angle is updated and
// the pointer put back although there is no camera to turn.
TEST_F(Views, FreeViewWithoutACameraOnlyPollsTheMouse) {
    auto free = std::make_shared<TFreeCameraGameView>();
    platform::InjectMouseMove(415, 300);
    free->OnPreRender3D();
    EXPECT_NEAR(free->mouselook->yaw, -1, 1e-5);
    EXPECT_EQ(platform::MouseX(), 400);
}

}  // namespace
