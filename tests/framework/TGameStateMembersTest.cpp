/*
 * Pins down how a state holds its objects, animators and views: by key, looked up anew when asked,
 * so a removal or replacement shows at once. An object gets its state_key on joining and loses it
 * on leaving, and without one it cannot find its neighbours. Passes have to stand changes made by
 * the hooks they call, so several tests add, remove or queue members in the middle of one. Queued
 * deletions wait for PostUpdateObjects, direct ones act immediately. The recorders share one log,
 * often cleared after the set-up so that just the calls of interest are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/TGame.h"
#include "framework/TGameStateTimeoutAnimator.h"
#include "framework/TGUIGameObject.h"
#include "framework/TPlayerGameObject.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/RecordingMembers.h"

namespace {

using Log = std::vector<std::string>;

class StateMembers : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterRecordingMembers();
        state = std::make_shared<TGameState>();
        TGame::AddGameState("ring", state);
    }

    // Returns a second owner next to the state's map, so a test can still inspect the object after
    // its removal.
    std::shared_ptr<RecordingObject> Add(const std::string& key) {
        auto object = std::make_shared<RecordingObject>(log);
        state->AddGameObject(key, object);
        return object;
    }

    std::vector<std::string> Keys(const std::vector<std::shared_ptr<TGameObject>>& objects) {
        std::vector<std::string> keys;
        for (const auto& o : objects) keys.push_back(o->obj_key);
        return keys;
    }

    std::shared_ptr<TGameState> state;
};

// Adds nothing of its own; it exists so that a search for a class with its subclasses and a search
// for the exact class give different results.
class SubController : public RecordingController {
  public:
    using RecordingController::RecordingController;
};

TEST_F(StateMembers, SelectionByClassName) {
    // The base has to be registered along with the class, since selection by "recordingcontroller"
    // finds this object through it.
    platform::RegisterClass<SubController>("SubController").Base<RecordingController>();
    // Added in the order c, a, b, d, while the expected rows are sorted, so the result follows the
    // keys and not the order of adding.
    state->AddGameObject("c", std::make_shared<RecordingController>(log));
    state->AddGameObject("a", std::make_shared<SubController>(log));
    state->AddGameObject("b", std::make_shared<RecordingObject>(log));
    state->AddGameObject("d", std::make_shared<TGUIGameObject>());
    struct Row {
        const char* name;
        std::vector<std::string> keys;
    };
    // The spelling picks the kind of match. "SubController" in its registered case gives that
    // class alone, a name in other letter case also takes subclasses, and an unknown name gives an
    // empty list. The empty name and "TGameObject" both select everything.
    const Row rows[] = {
        {"", {"a", "b", "c", "d"}},
        {"TGameObject", {"a", "b", "c", "d"}},
        {"TNoSuchClass", {}},
        {"tmovablegameobjectcontroller", {"a", "c"}},  // letter case: the class and its subclasses
        {"recordingcontroller", {"a", "c"}},
        {"SubController", {"a"}},  // exact
        {"TGUIGameObject", {"d"}},
    };
    for (const Row& row : rows) EXPECT_EQ(Keys(state->GetGameObjects(row.name)), row.keys) << row.name;
}

TEST_F(StateMembers, AddUnderAUsedKeyRemovesTheOldOneFirst) {
    auto old = Add("boxer1");
    auto fresh = std::make_shared<RecordingObject>(log);
    // Runs while the new object is being added. The old one must be fully detached by then, so
    // that two objects never claim the same key in the state.
    fresh->onHook = [&](RecordingObject&, const std::string& hook) {
        if (hook == "add") {
            EXPECT_EQ(old->state_key, "");
        }
    };
    log->clear();
    state->AddGameObject("boxer1", fresh);
    // The destroy hook still sees state_key "ring"; the key is cleared after it, so cleanup code
    // can reach the state.
    EXPECT_EQ(*log, (Log{"boxer1 remove", "boxer1 destroy (state_key ring)", "boxer1 add"}));
    EXPECT_EQ(state->GetGameObject("boxer1"), fresh);
    EXPECT_EQ(fresh->state_key, "ring");
    EXPECT_EQ(old->obj_key, "boxer1");  // kept after removal
}

TEST_F(StateMembers, KeyQueuedTwiceIsRemovedOnceAfterEveryPostUpdate) {
    Add("a");
    Add("b");
    state->QueueGameObjectForDeletion("a");
    // The duplicate must do no harm: the first removal takes the object out, and the second entry
    // has nothing left to remove.
    state->QueueGameObjectForDeletion("a");
    log->clear();
    state->PostUpdateObjects();
    EXPECT_EQ(*log, (Log{"a post-update", "b post-update", "a remove", "a destroy (state_key ring)"}));
    EXPECT_TRUE(state->GameObjectDeleteQueue.empty());
}

TEST_F(StateMembers, ObjectQueuingItselfGetsItsPostUpdateAndIsGoneNextFrame) {
    auto self = Add("self");
    self->onHook = [this](RecordingObject& o, const std::string& hook) {
        if (hook == "update") state->QueueGameObjectForDeletion(o.obj_key);
    };
    log->clear();
    state->UpdateObjects();
    state->PostUpdateObjects();
    // This second update logs nothing, which shows that the object left in the post-update pass
    // before it.
    state->UpdateObjects();
    EXPECT_EQ(*log, (Log{"self update", "self post-update", "self remove", "self destroy (state_key ring)"}));
}

// What a pass calls is what was registered when it began and is still registered under the same key
// when its turn comes: the same object removed and added again is called, an object added or put in
// another's place during the pass is not. The update pass takes the other objects after the controllers.
TEST_F(StateMembers, APassCallsTheObjectsOfItsBeginningThatAreStillRegistered) {
    auto a = Add("a");
    auto b = Add("b");
    Add("c");
    auto controller = std::make_shared<RecordingController>(log);
    state->AddGameObject("ctl", controller);
    // Controllers are updated before the list of the other objects is taken, so this newcomer
    // still gets its update in the same pass.
    controller->onHook = [this](RecordingController&, const std::string& hook) {
        if (hook == "update") Add("added_by_the_controller");
    };
    // Three cases in one hook: b goes and comes back as the same object and keeps its turn, bb is
    // new and waits for the next pass, and c is replaced by a different object, so neither the old
    // nor the new c is updated.
    a->onHook = [&](RecordingObject&, const std::string& hook) {
        if (hook != "update") return;
        state->RemoveGameObject("b");
        state->AddGameObject("b", b);
        Add("bb");
        Add("c");
    };
    log->clear();
    state->UpdateObjects();
    EXPECT_EQ(*log, (Log{"ctl update", "added_by_the_controller add", "a update", "b remove",
                         "b destroy (state_key ring)", "b add", "bb add", "c remove",
                         "c destroy (state_key ring)", "c add", "added_by_the_controller update", "b update"}));
    a->onHook = nullptr;
    controller->onHook = nullptr;
    log->clear();
    // This pass has no controllers-first rule: it follows plain key order, so ctl comes last, and
    // bb and the new c now take part.
    state->OnPreRender();
    EXPECT_EQ(*log, (Log{"a pre-render", "added_by_the_controller pre-render", "b pre-render",
                         "bb pre-render", "c pre-render", "ctl pre-render"}));
}

// A pass begun inside another one takes the objects registered when it begins, also those added since
// the outer one began; the outer one goes on with its own, and the next pass sees every change.
TEST_F(StateMembers, APassInsideAnotherTakesTheObjectsOfItsOwnBeginning) {
    auto a = Add("a");
    auto b = Add("b");
    Add("c");
    // The outer pass began with a, b and c. The inner post-render already sees a, ab and b; back
    // in the outer pass ab is not on its list and c is no longer registered, so only b is left to
    // update.
    a->onHook = [&](RecordingObject&, const std::string& hook) {
        if (hook != "update") return;
        state->OnPreRender();  // nothing changed yet
        Add("ab");
        state->RemoveGameObject("c");
        state->OnPostRender();
    };
    log->clear();
    state->UpdateObjects();
    EXPECT_EQ(*log, (Log{"a update", "a pre-render", "b pre-render", "c pre-render", "ab add", "c remove",
                         "c destroy (state_key ring)", "a post-render", "ab post-render", "b post-render",
                         "b update"}));
    a->onHook = nullptr;
    log->clear();
    state->OnPreRender();
    EXPECT_EQ(*log, (Log{"a pre-render", "ab pre-render", "b pre-render"}));
}

TEST_F(StateMembers, ObjectAnimatorEndingItsPassStopsOnlyItsOwn) {
    auto first = Add("a");
    auto second = Add("b");
    auto stop = std::make_shared<RecordingObjectAnimator>(log, "a");
    // A result other than 0 ends the animator pass of this object. Its own update still follows,
    // and the next object's animators are not affected.
    stop->result = 1;
    first->AddAnimator("stop", stop, 0);
    // Same sequence number as stop, and a key that sorts before it, yet stop runs first: equal
    // numbers keep the order of adding.
    first->AddAnimator("skipped", std::make_shared<RecordingObjectAnimator>(log, "a"), 0);
    second->AddAnimator("runs", std::make_shared<RecordingObjectAnimator>(log, "b"), 0);
    log->clear();
    state->UpdateObjects();
    EXPECT_EQ(*log, (Log{"a.stop 1000", "a update", "b.runs 1000", "b update"}));
}

TEST_F(StateMembers, DirectDestroyOfAnObjectOwnedOnlyByTheMap) {
    state->AddGameObject("only", std::make_shared<RecordingObject>(log));
    log->clear();
    // Destroy takes the object out of the state, and that removal destroys it again, so the
    // destroy hook runs twice and must bear it. The map's reference, the sole one, goes while the
    // first call is still running.
    state->GameObjects.at("only")->Destroy();
    EXPECT_EQ(state->GetGameObject("only"), nullptr);
    EXPECT_EQ(*log, (Log{"only destroy (state_key ring)", "only remove", "only destroy (state_key ring)"}));
}

TEST_F(StateMembers, HookRemovingAnotherObjectAndItselfDirectly) {
    auto killer = Add("a");
    Add("b");
    Add("c");
    killer->onHook = [this](RecordingObject&, const std::string& hook) {
        if (hook != "update") return;
        // b was on the list of this pass, but it is gone when its turn comes, so the pass goes on
        // to c without calling it.
        state->RemoveGameObject("b");
        state->RemoveGameObject("a");
    };
    // Without this the local pointer would keep the object alive, and removing itself from inside
    // its own hook would not be put to the test.
    killer.reset();  // the map is its only owner now
    log->clear();
    state->UpdateObjects();
    EXPECT_EQ(*log, (Log{"a update", "b remove", "b destroy (state_key ring)", "a remove",
                         "a destroy (state_key ring)", "c update"}));
}

TEST_F(StateMembers, DestroyingAnObjectRemovesItsAnimators) {
    auto object = Add("o");
    auto animator = std::make_shared<RecordingObjectAnimator>(log, "o");
    object->AddAnimator("k", animator, 2);
    EXPECT_EQ(animator->state_key, "ring");
    state->RemoveGameObject("o");
    EXPECT_TRUE(object->animators.empty());
    // Leaving clears the link to the state but not the animator's own key, just as with a removed
    // object.
    EXPECT_EQ(animator->state_key, "");
    EXPECT_EQ(animator->obj_key, "k");
}

TEST_F(StateMembers, AnimatorAddedBeforeItsObjectJoinedHasNoState) {
    auto object = std::make_shared<RecordingObject>(log);
    // The object has no state yet, so there is no state key to hand on. Joining later does not
    // make up for it: an animator that needs GetState must be added after its object has joined.
    auto animator = object->AddAnimator("k", std::make_shared<RecordingObjectAnimator>(log, "o"), 2);
    state->AddGameObject("o", object);
    EXPECT_EQ(animator->state_key, "");
    EXPECT_EQ(animator->GetState(), nullptr);
    EXPECT_EQ(object->GetState(), state);
}

TEST_F(StateMembers, PlayerAndControllerLookups) {
    auto player = std::make_shared<TPlayerGameObject>();
    // Controller and avatar are stored as keys, so they may be set before either object exists;
    // GetController resolves its key when called.
    player->SetController("player1_key_controller");
    player->SetAvatar("boxer1");
    EXPECT_EQ(player->GetController(), nullptr);  // not in a state
    state->AddGameObject("player1", player);
    EXPECT_EQ(player->GetController(), nullptr);  // nothing under the key
    auto controller = std::make_shared<RecordingController>(log);
    state->AddGameObject("player1_key_controller", controller);
    EXPECT_EQ(player->GetController(), controller);
    // Replacing the controller also removes the old one from the state, which is why GetTarget
    // finds nothing further down until it is added again.
    state->AddGameObject("player1_key_controller", std::make_shared<RecordingObject>(log));
    EXPECT_EQ(player->GetController(), nullptr);  // not a controller
    auto target = Add("boxer1");
    controller->SetTarget("boxer1");
    EXPECT_EQ(controller->GetTarget(), nullptr);  // the controller was removed: no state
    // The target key set while outside the state was kept, so joining again, even under another
    // key, is enough to make the lookup work.
    state->AddGameObject("c2", controller);
    EXPECT_EQ(controller->GetTarget(), target);
    controller->SetTarget("player1");
    EXPECT_EQ(controller->GetTarget(), player);  // whatever its class
}

// Views.

class StateViews : public StateMembers {
  protected:
    std::shared_ptr<RecordingView> View(const std::string& key) {
        auto view = std::make_shared<RecordingView>(log);
        state->AddGameView(key, view);
        return view;
    }
};

// The name in brackets is the other view of the switch: the next one for leave, the previous one
// for enter. Going from a to b thus logs "a leave (b)" and then "b enter (a)".
TEST_F(StateViews, SwitchingLeavesThenEnters) {
    auto a = View("a");
    View("b");
    state->SetGameView("");  // no current view: nothing
    state->SetGameView("a");
    state->SetGameView("a");  // the current one again: leave and enter with itself
    state->SetGameView("b");
    state->SetGameView("");
    EXPECT_EQ(*log, (Log{"a enter (none)", "a leave (a)", "a enter (a)", "a leave (b)", "b enter (a)",
                         "b leave (none)"}));
    EXPECT_EQ(state->currentGameView, "");
}

TEST_F(StateViews, ClearedCurrentViewKeepsItsKeyAndAReplacementIsCurrentWithoutEntering) {
    View("main");
    state->SetGameView("main");
    // Clearing destroys the views without a leave call and does not touch currentGameView. The
    // current view is found by that key, so whatever is registered under "main" next becomes
    // current without an enter call.
    state->ClearGameViews();
    EXPECT_EQ(state->GetCurrentGameView(), nullptr);
    EXPECT_EQ(state->currentGameView, "main");
    auto replacement = View("main");
    EXPECT_EQ(state->GetCurrentGameView(), replacement);
    EXPECT_EQ(*log, (Log{"main enter (none)", "main destroy"}));
    EXPECT_EQ(replacement->state_key, "ring");
}

TEST_F(StateViews, UnknownViewIsFatal) {
    // The call ends the process, so it runs in a child process, where the exit code and the
    // message on the error stream are matched.
    EXPECT_EXIT(state->SetGameView("nowhere"), ::testing::ExitedWithCode(255), "SetGameView: GameView does not exist");
}

// The timeout animator.

class CountingTimeout : public TGameStateTimeoutAnimator {
  public:
    std::vector<int> fired;
    int now = 0;
    // Records the time set by the test just before the run, so the list shows both when it fired
    // and how often.
    int OnTimeout(TGameState*) override {
        fired.push_back(now);
        return 0;
    }
};

TEST_F(StateMembers, TimeoutFiresOnceAfterItsTimeAlsoAcrossTheWrap) {
    for (std::uint32_t first : {10000u, 0xFFFFF000u}) {
        SCOPED_TRACE(first);
        auto timeout = std::make_shared<CountingTimeout>();
        timeout->SetTimeout(3000);
        state->AddAnimator("t", timeout, 2);
        // Counted from the first run the times are 0, 1500, 3000, 3001 and 3501. At 3000 the limit
        // is reached but not passed; 3001 fires; by 3501 the animator is no longer there to fire
        // again.
        for (std::uint32_t step : {0u, 1500u, 1500u, 1u, 500u}) {
            clock.Set(clock.Now() + step);
            // The jump comes after SetTimeout and AddAnimator, so the wait must count from the
            // first run. Counted from the adding at 1000, the first round would have 9000 ms
            // behind it at once and would fire at 0.
            if (step == 0) clock.Set(first);
            timeout->now = static_cast<int>(clock.Now() - first);
            state->RunAnimators();
            state->PostUpdateObjects();
        }
        EXPECT_EQ(timeout->fired, (std::vector<int>{3001}));
        EXPECT_EQ(state->GetAnimator("t"), nullptr);  // queued itself and went after that frame
    }
}

}  // namespace
