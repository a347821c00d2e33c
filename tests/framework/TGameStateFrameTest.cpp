/*
 * Checks the order of a whole frame, and of the update pass alone, by comparing a shared log with
 * a literal list of lines. The fixture registers a recording state as "ring"; objects, animators,
 * view and backend append to the same log, so calls from different layers compare as one sequence.
 * Hooks on the recorders queue deletions in the middle of passes, which shows when a deferred
 * removal takes effect. The backend's poll moves the clock, so the times in the log are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/TGame.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/RecordingMembers.h"
#include "tests/framework/RecordingState.h"

namespace {

using Log = std::vector<std::string>;

class StateFrame : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterRecordingMembers();
        game = TGame::New();
        state = std::make_shared<RecordingState>(log);
        state->runPasses = true;
        TGame::AddGameState("ring", state);
        // The poll is the first step of the frame, so all animators of that frame then see 1000 +
        // 16 = 1016.
        backend->onCall = [this](const std::string& call) {
            if (call == "poll") clock.Advance(16);
        };
    }

    template <class T>
    std::shared_ptr<T> Add(const std::string& key) {
        auto object = std::make_shared<T>(log);
        state->AddGameObject(key, object);
        return object;
    }

    // The label is read from obj_key here, so the object must have been added to the state first;
    // before that it has no key to show.
    std::shared_ptr<RecordingObjectAnimator> ObjectAnimator(TGameObject& object, const std::string& key, int seq) {
        auto animator = std::make_shared<RecordingObjectAnimator>(log, object.obj_key);
        object.AddAnimator(key, animator, seq);
        return animator;
    }

    std::shared_ptr<RecordingStateAnimator> StateAnimator(const std::string& key, int seq) {
        auto animator = std::make_shared<RecordingStateAnimator>(log, "ring");
        state->AddAnimator(key, animator, seq);
        return animator;
    }

    std::shared_ptr<TGame> game;
    std::shared_ptr<RecordingState> state;
};

TEST_F(StateFrame, GoldenFrameOfObjectsAnimatorsAndAView) {
    auto aa = Add<RecordingObject>("aa");
    auto boxer = Add<RecordingObject>("boxer1");
    Add<RecordingController>("player1_key_controller");
    auto zz = Add<RecordingController>("zz");
    // seq2 queues itself while it runs. It goes at the end of boxer1's own post-update, so its
    // destroy line stands before the next object's post-update.
    ObjectAnimator(*boxer, "seq2", 2)->onAnimate = [](TGameObject* owner, int) {
        owner->QueueAnimatorForDeletion("seq2");
    };
    ObjectAnimator(*boxer, "seq0", 0);
    ObjectAnimator(*zz, "a0", 0);
    StateAnimator("late", 2);
    // late is queued before its own turn and still runs in this frame, because the state empties
    // this queue only after the objects' post-updates.
    StateAnimator("early", 0)->onAnimate = [](TGameState* s, int) { s->QueueAnimatorForDeletion("late"); };
    aa->onHook = [this](RecordingObject&, const std::string& hook) {
        if (hook == "update") state->QueueGameObjectForDeletion("aa");
    };
    state->AddGameView("main", std::make_shared<RecordingView>(log));
    state->SetGameView("main");
    // An empty next state ends Run once the frame in progress is complete: present still comes,
    // then the state is left and the graphics are closed.
    state->onHook = [](RecordingState& s, const std::string& hook) {
        if (hook == "post-render") s.SetNextState("");
    };
    game->InitGraphics(800, 600, 0, 2);
    game->_SetClsColor(nullptr);
    TGame::SetGameState("ring");
    // Drops what the set-up and the entry into the state logged, so the list begins with the
    // frame's poll.
    log->clear();

    game->Run();
    const Log expected = {
        "poll", "ring pre-update", "ring objects",
        // Controllers first, in key order, each its animators then its update.
        "player1_key_controller update", "zz.a0 1016", "zz update",
        // Then the others in key order; the object's animators by sequence.
        "aa update", "boxer1.seq0 1016", "boxer1.seq2 1016", "boxer1 update",
        // Then the state's animators by sequence, all with the same ms.
        "ring.early 1016", "ring.late 1016", "ring update",
        "world update 0.959999979",
        "ring post-update passes",
        "aa post-update", "boxer1 post-update", "boxer1.seq2 destroy", "player1_key_controller post-update",
        "zz post-update",
        // Then the queued object, then the queued state animator.
        "aa remove", "aa destroy (state_key ring)", "ring.late destroy",
        "ring post-update",
        "viewport 0 0 800 600", "clear colour 0 0 0", "clear",
        "ring pre-render", "boxer1 pre-render", "player1_key_controller pre-render", "zz pre-render",
        "main pre-3D", "main 3D", "main post-3D", "ring 3D",
        "world render", "2D on",
        "main pre-2D", "main 2D", "main post-2D", "ring 2D",
        "toolkit render", "toolkit update", "2D off",
        "ring post-render", "boxer1 post-render", "player1_key_controller post-render", "zz post-render",
        "present", "ring leave (none)", "graphics closed"};
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(aa->state_key, "");
    EXPECT_EQ(boxer->GetAnimator("seq2"), nullptr);
}

TEST_F(StateFrame, ControllersFirstInTheFiveKeyExample) {
    for (const char* key : {"boxer1", "boxer2", "player1"}) Add<RecordingObject>(key);
    for (const char* key : {"player1_key_controller", "player2_key_controller"}) Add<RecordingController>(key);
    StateAnimator("ring_timer", 2);
    log->clear();
    // The qualified name turns off virtual dispatch, so the base pass runs directly, without the
    // "ring objects" line seen in the full frame. Nothing polls here, so the time stays at 1000.
    state->TGameState::UpdateObjects();
    EXPECT_EQ(*log, (Log{"player1_key_controller update", "player2_key_controller update", "boxer1 update",
                         "boxer2 update", "player1 update", "ring.ring_timer 1000"}));
}

}  // namespace
