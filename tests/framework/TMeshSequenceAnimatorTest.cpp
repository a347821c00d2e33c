/*
 * Runs a mesh sequence, which shows one child of a node object at a time, against a clock that the
 * test moves by hand. The fixture builds a boxer with three child pivots; a test adds a
 * CountingSequence to it and lets RunFrames drive the game loop, whose poll call advances the
 * clock and sets the frame number. The sequence reads that number through a pointer, so its steps
 * and its end are noted in frames, not milliseconds. Two tests skip the loop and call OnAnimate
 * with chosen times. Sequence must be called before RunFrames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/TEntity.h"
#include "engine/TPivot.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/EntityVisibility.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TMeshSequenceAnimator.h"
#include "framework/TNodeGameObject.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/RecordingState.h"

namespace {

// Notes the frame of every step and of the end.
class CountingSequence : public TMeshSequenceAnimator {
  public:
    int* frame = nullptr;
    std::vector<int> steps;
    std::vector<int> ends;
    int OnAnimationStep(TGameObject*) override {
        steps.push_back(*frame);
        return 0;
    }
    int OnAnimationEnd(TGameObject*) override {
        ends.push_back(*frame);
        return 0;
    }
};

class MeshSequence : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        InitEngineModule();
        ClearWorld(1, 0, 0);
        game = TGame::New();
        ring = std::make_shared<RecordingState>(log);
        ring->runPasses = true;
        TGame::AddGameState("ring", ring);
        boxer = std::make_shared<TNodeGameObject>();
        ring->AddGameObject("boxer1", boxer);
        boxer->SetNodeObject(CreatePivot(nullptr));
        // Some tests call SetUp again in their own body, so the pivots of the previous scene must
        // be dropped here.
        children.clear();
        frame = 0;
        for (int i = 0; i < 3; ++i) children.push_back(CreatePivot(boxer->_node));
        HideEntity(children[1]);
        HideEntity(children[2]);
    }
    void TearDown() override {
        ClearWorld(1, 0, 0);
        FrameworkTest::TearDown();
    }

    // Which children are shown: "100" for the first only.
    std::string Shown() const {
        std::string shown;
        for (TEntity* child : children) shown += child->hide ? '0' : '1';
        return shown;
    }

    // Runs the loop with frames of the given lengths (repeated) until the sequence is gone, and notes
    // what is shown after each frame.
    std::vector<std::string> RunFrames(const std::vector<std::uint32_t>& lengths, int frames) {
        std::vector<std::string> shown;
        int polls = 0;
        // Each poll makes the clock jump by the next length, wrapping round at the end of the
        // list: 17, 17, 16, 17 and so on. Setting frame here lets callbacks later in the same pass
        // see the current frame, counted from 1.
        backend->onCall = [&, this](const std::string& call) {
            if (call != "poll") return;
            clock.Advance(lengths[static_cast<std::size_t>(polls) % lengths.size()]);
            frame = ++polls;
        };
        // The picture is taken once the animators have had their turn, so shown[n] belongs to
        // frame n + 1. The last frame is noted before the change of state is asked for.
        ring->onHook = [&, this](RecordingState& s, const std::string& hook) {
            if (hook != "post-update") return;
            shown.push_back(Shown());
            if (frame == frames) s.SetNextState("");
        };
        TGame::SetGameState("ring");
        game->Run();
        return shown;
    }

    std::shared_ptr<CountingSequence> Sequence(int speed) {
        auto sequence = std::make_shared<CountingSequence>();
        sequence->frame = &frame;
        sequence->Init({1, 2, 3});
        sequence->SetAnimSpeed(speed);
        boxer->AddAnimator("punch", sequence, 2);
        return sequence;
    }

    std::shared_ptr<TGame> game;
    std::shared_ptr<RecordingState> ring;
    std::shared_ptr<TNodeGameObject> boxer;
    std::vector<TEntity*> children;
    int frame = 0;
};

// A step comes once more time has passed than the speed times the timer's factor. A frame of 50 ms
// gives a factor of 3, so 16 ms gives 0.96 and a limit of 52.8 ms: three frames make 48, four make
// 64. At 33 ms the limit is 108.9, between 99 and 132. Limit and frame length grow together, so
// the fourth frame steps at each rate.
TEST_F(MeshSequence, StepsEveryFourthFrameWhateverTheFrameRate) {
    const std::vector<std::vector<std::uint32_t>> rates = {{16}, {17}, {17, 17, 16}, {33}};
    for (const auto& lengths : rates) {
        SCOPED_TRACE(lengths.size() == 1 ? std::to_string(lengths[0]) + " ms" : "17/17/16 ms");
        TearDown();
        SetUp();
        auto sequence = Sequence(55);
        auto shown = RunFrames(lengths, 14);
        EXPECT_EQ(shown[0], "010");   // frame 1: child 2
        EXPECT_EQ(shown[3], "010");
        EXPECT_EQ(shown[4], "001");   // frame 5: child 3
        EXPECT_EQ(shown[12], "001");  // frame 13: still child 3
        EXPECT_EQ(sequence->steps, (std::vector<int>{1, 5, 9}));  // frame 9 only steps
        EXPECT_EQ(sequence->ends, (std::vector<int>{13}));
        EXPECT_EQ(boxer->GetAnimator("punch"), nullptr);  // removed in frame 13's post-update
        EXPECT_EQ(sequence->GetCurrentChildNumber(), 3);
    }
}

TEST_F(MeshSequence, OtherSpeedsStepEverySoManyFrames) {
    struct Row {
        int speed;
        std::vector<int> steps;
    };
    // At 16 ms a frame, speed 25 sets a limit of 24 ms, passed on the second frame. Speed 200 sets
    // 192 ms, which twelve frames meet exactly; as meeting the limit is not enough, the step waits
    // for the thirteenth, hence 1, 14, 27.
    const Row rows[] = {{25, {1, 3, 5}}, {200, {1, 14, 27}}};
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        auto sequence = Sequence(row.speed);
        RunFrames({16}, 30);
        EXPECT_EQ(sequence->steps, row.steps) << row.speed;
    }
}

TEST_F(MeshSequence, ExactlyAtTheLimitDoesNotStep) {
    clock.Advance(50);
    TGame::timer->SetSpeedFactor();
    ASSERT_EQ(TGame::timer->speedfactor, 3.0f);
    CountingSequence sequence;
    sequence.frame = &frame;
    sequence.Init({1, 2, 3});
    sequence.current_anim_start = 10000;
    sequence.OnAnimate(boxer.get(), 10000 + 165);
    EXPECT_TRUE(sequence.steps.empty());
    sequence.OnAnimate(boxer.get(), 10000 + 166);
    EXPECT_EQ(sequence.steps.size(), 1u);
    EXPECT_EQ(Shown(), "010");
    sequence.Init({3, 1});  // the start of the last step stays
    EXPECT_EQ(sequence.current_anim_start, 10166);
    EXPECT_EQ(sequence.current_anim, 0);
    // Counted from the kept start of 10166 this is again exactly 165 ms, so the new list is still
    // at its first entry, child 3.
    sequence.OnAnimate(boxer.get(), 10166 + 165);
    EXPECT_EQ(sequence.steps.size(), 1u);
    EXPECT_EQ(sequence.GetCurrentChildNumber(), 3);
}

TEST_F(MeshSequence, BrokenConditionsEndCleanly) {
    TGameObject plain;  // not a node object
    auto empty = std::make_shared<TNodeGameObject>();
    ring->AddGameObject("empty", empty);  // a node object without an entity
    struct Row {
        const char* name;
        TGameObject* object;
        std::vector<std::int32_t> children;
        int start;
    };
    const Row rows[] = {
        {"not a node object", &plain, {1, 2}, 0},
        {"no entity", empty.get(), {1, 2}, 0},
        {"child numbers that name no child", boxer.get(), {0, 7, -3}, 0},
        {"empty sequence", boxer.get(), {}, 0},
        {"index below 0", boxer.get(), {1, 2}, -5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CountingSequence sequence;
        sequence.frame = &frame;
        sequence.Init(row.children);
        sequence.current_anim = row.start;
        // The calls lie 1000 ms apart so that none is lost to waiting. The loop stops at the first
        // end, and the bound of ten keeps a sequence that does not end from hanging the test.
        for (int call = 1; call <= 10 && sequence.ends.empty(); ++call) sequence.OnAnimate(row.object, call * 1000);
        EXPECT_EQ(sequence.ends.size(), 1u);
        // The number returned is the raw list entry, even one that names no child, so -3 is the
        // lowest value these rows can give; an empty list must not go below 0.
        EXPECT_GE(sequence.GetCurrentChildNumber(), row.children.empty() ? 0 : -3);
    }
    CountingSequence none;
    EXPECT_EQ(none.GetCurrentChildNumber(), 0);
    none.Init({4, 5});
    none.current_anim = -1;
    EXPECT_EQ(none.GetCurrentChildNumber(), 0);
}

TEST_F(MeshSequence, HideAndShowTouchOnlyTheEntityAndItsChildren) {
    TEntity* root = CreatePivot(nullptr);
    TEntity* child = CreatePivot(root);
    TEntity* other = CreatePivot(root);
    TEntity* grandchild = CreatePivot(child);
    HideEntityAndChildren(root);
    EXPECT_EQ(root->hide + child->hide + other->hide, 3);
    EXPECT_EQ(grandchild->hide, 0);
    // Hidden by hand first, so that a show reaching one level too deep would clear the flag and be
    // noticed.
    HideEntity(grandchild);
    ShowEntityAndChildren(root);
    EXPECT_EQ(root->hide + child->hide + other->hide, 0);
    EXPECT_EQ(grandchild->hide, 1);
    TEntity* lone = CreatePivot(nullptr);
    HideEntityAndChildren(lone);
    EXPECT_EQ(lone->hide, 1);
    HideEntityAndChildren(nullptr);
    ShowEntityAndChildren(nullptr);
}

}  // namespace
