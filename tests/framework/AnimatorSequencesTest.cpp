/*
 * Runs one table of animator scenarios against both a game state and a game object, which have to
 * order, replace, move and remove animators alike. Each row's `act` drives an Owner, whose
 * recording animators write runs and removals into a shared log, and the test compares that log
 * with the row's expected lines. Animators run by sequence, 0 to 3, and within a sequence by place
 * in its list. A second suite registers one animator with several owners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/TGame.h"
#include "framework/TGameStateTimeoutAnimator.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/RecordingMembers.h"

namespace {

using Log = std::vector<std::string>;

// The animator operations of one owner, a state or a game object, behind one face, so that one table
// of cases runs on both.
struct Owner {
    // Owners are held and deleted through unique_ptr<Owner>, so the destructor has to be virtual.
    virtual ~Owner() = default;
    // The default for `result` stands only here; it applies because the cases call through Owner.
    // A non-zero `result` makes the animator end the pass it runs in. The answer is what the
    // owner's AddAnimator returns, null for a refused sequence.
    virtual std::shared_ptr<platform::Object> Add(const std::string& key, int seq, int result = 0) = 0;
    virtual bool Has(const std::string& key) = 0;
    virtual void Run() = 0;
    virtual void Queue(const std::string& key) = 0;
    virtual void Drain() = 0;  // the safe point where queued animators go
    virtual void Resequence(const std::string& key, int seq) = 0;
    virtual void Clear() = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual std::shared_ptr<platform::Object> Get(const std::string& key) = 0;
    // Registers an animator of this kind of owner, made by this one or another, under the key.
    virtual void AddShared(const std::string& key, std::shared_ptr<platform::Object> animator, int seq) = 0;
    // Registers the animator under `existing` under `key` as well.
    void AddAgain(const std::string& existing, const std::string& key, int seq) { AddShared(key, Get(existing), seq); }
    // Looks the animator up at once and returns a setter for its callback. The callback thus
    // belongs to that animator, not to the key: one added later under the same key starts without
    // it. The key must be registered, as the setter dereferences the animator found.
    virtual std::function<void(std::function<void()>)> OnAnimateOf(const std::string& key) = 0;
    // Each animator copies this pointer when Add makes it, so a log put in its place reaches only
    // animators added afterwards.
    SharedLog log = std::make_shared<Log>();
};

struct StateOwner : Owner {
    std::shared_ptr<TGameState> state = std::make_shared<TGameState>();
    StateOwner() { state->state_key = "s"; }
    std::shared_ptr<platform::Object> Add(const std::string& key, int seq, int result) override {
        // The "s" given here is what the log lines begin with. Both kinds of owner pass the same
        // text, so one expected log fits both.
        auto a = std::make_shared<RecordingStateAnimator>(log, "s");
        a->result = result;
        return state->AddAnimator(key, a, seq);
    }
    bool Has(const std::string& key) override { return state->GetAnimator(key) != nullptr; }
    void Run() override { state->RunAnimators(); }
    void Queue(const std::string& key) override { state->QueueAnimatorForDeletion(key); }
    void Drain() override { state->PostUpdateObjects(); }
    void Resequence(const std::string& key, int seq) override { state->ResequenceAnimator(key, seq); }
    void Clear() override { state->ClearAnimators(); }
    void Remove(const std::string& key) override { state->RemoveAnimator(key); }
    std::shared_ptr<platform::Object> Get(const std::string& key) override { return state->GetAnimator(key); }
    void AddShared(const std::string& key, std::shared_ptr<platform::Object> animator, int seq) override {
        // The cast gives null for an animator of the other kind, so `animator` must come from an
        // owner of the same kind as this one.
        state->AddAnimator(key, std::dynamic_pointer_cast<TGameStateAnimator>(animator), seq);
    }
    std::function<void(std::function<void()>)> OnAnimateOf(const std::string& key) override {
        auto a = std::dynamic_pointer_cast<RecordingStateAnimator>(state->GetAnimator(key));
        // The setter keeps the animator alive through `a`; the stored callback drops the owner and
        // ms arguments, which differ in type between the two kinds of owner.
        return [a](std::function<void()> f) { a->onAnimate = [f](TGameState*, int) { f(); }; };
    }
};

// The same operations on a game object. The difference to keep in mind is the safe point: queued
// animators go in OnPostUpdate here, in PostUpdateObjects for a state.
struct ObjectOwner : Owner {
    std::shared_ptr<TGameObject> object = std::make_shared<TGameObject>();
    ObjectOwner() { object->obj_key = "s"; }
    std::shared_ptr<platform::Object> Add(const std::string& key, int seq, int result) override {
        auto a = std::make_shared<RecordingObjectAnimator>(log, "s");
        a->result = result;
        return object->AddAnimator(key, a, seq);
    }
    bool Has(const std::string& key) override { return object->GetAnimator(key) != nullptr; }
    void Run() override { object->RunAnimators(); }
    void Queue(const std::string& key) override { object->QueueAnimatorForDeletion(key); }
    void Drain() override { object->OnPostUpdate(); }
    void Resequence(const std::string& key, int seq) override { object->ResequenceAnimator(key, seq); }
    void Clear() override { object->ClearAnimators(); }
    void Remove(const std::string& key) override { object->RemoveAnimator(key); }
    std::shared_ptr<platform::Object> Get(const std::string& key) override { return object->GetAnimator(key); }
    void AddShared(const std::string& key, std::shared_ptr<platform::Object> animator, int seq) override {
        object->AddAnimator(key, std::dynamic_pointer_cast<TGameObjectAnimator>(animator), seq);
    }
    std::function<void(std::function<void()>)> OnAnimateOf(const std::string& key) override {
        auto a = std::dynamic_pointer_cast<RecordingObjectAnimator>(object->GetAnimator(key));
        return [a](std::function<void()> f) { a->onAnimate = [f](TGameObject*, int) { f(); }; };
    }
};

struct AnimatorCase {
    const char* name;
    std::function<void(Owner&)> act;  // builds and runs; the log then reads as `expected`
    Log expected;
};

std::unique_ptr<Owner> MakeOwner(bool state) {
    if (state) return std::make_unique<StateOwner>();
    return std::make_unique<ObjectOwner>();
}

// The parameter pairs the kind of owner, true for a state, with one row of the table.
class Animators : public FrameworkTest, public ::testing::WithParamInterface<std::tuple<bool, AnimatorCase>> {
  protected:
    // The leading :: is needed because this member hides the free function of the same name.
    std::unique_ptr<Owner> MakeOwner() { return ::MakeOwner(std::get<0>(GetParam())); }
};

// Every row gets a fresh owner with an empty log of its own, so rows can't affect one another; the
// fixture's log isn't read.
TEST_P(Animators, RunAsTheTableSays) {
    const AnimatorCase& row = std::get<1>(GetParam());
    std::unique_ptr<Owner> owner = MakeOwner();
    row.act(*owner);
    EXPECT_EQ(*owner->log, row.expected);
}

// Callbacks in the rows capture the owner by reference, which holds because the test keeps it
// alive until `act` has returned. The number in a run line is the ms argument the animator
// received.
const AnimatorCase animatorCases[] = {
    {"BySequenceThenRegistrationWithOneMs",
     [](Owner& o) {
         o.Add("a", 1);
         o.Add("b", 0);
         o.Add("c", 0);
         o.Run();
     },
     {"s.b 1000", "s.c 1000", "s.a 1000"}},
    {"NonZeroEndsThePassUntilTheNextFrame",
     [](Owner& o) {
         o.Add("a", 0);
         // Result 1 ends the pass at "stop": neither "b" in the same sequence nor "later" in
         // sequence 2 runs. The next pass starts from the beginning again and stops at the same
         // place.
         o.Add("stop", 0, 1);
         o.Add("b", 0);
         o.Add("later", 2);
         o.Run();
         o.Run();
     },
     {"s.a 1000", "s.stop 1000", "s.a 1000", "s.stop 1000"}},
    {"AddTwiceUnderOneKey",
     [](Owner& o) {
         o.Add("k", 2);
         // The second Add removes the first animator, hence the destroy line, and the key keeps a
         // single place, so each pass logs one run.
         o.Add("k", 2);
         o.Run();
         o.Run();
     },
     {"s.k destroy", "s.k 1000", "s.k 1000"}},
    {"ClearedAndAddedAgainOnReEntry",
     [](Owner& o) {
         for (int entry = 0; entry < 2; ++entry) {
             // On the first entry there is nothing to clear and nothing is logged; on the second,
             // x and y are destroyed in the order they were added before their successors run.
             o.Clear();
             o.Add("x", 2);
             o.Add("y", 2);
             o.Run();
         }
     },
     {"s.x 1000", "s.y 1000", "s.x destroy", "s.y destroy", "s.x 1000", "s.y 1000"}},
    {"ResequencedToZeroRunsFirst",
     [](Owner& o) {
         o.Add("a", 1);
         o.Add("b", 2);
         o.Add("c", 2);
         o.Resequence("c", 0);
         o.Run();
     },
     {"s.c 1000", "s.a 1000", "s.b 1000"}},
    {"ResequenceOfAnUnregisteredKeyThenAddRunsOnce",
     [](Owner& o) {
         // The key gets a place before it has an animator. If Add left that place standing beside
         // the new one, the pass could reach k twice; the log allows one run, and none after
         // Remove.
         o.Resequence("k", 0);
         o.Add("k", 2);
         o.Run();
         o.Remove("k");
         o.Run();
     },
     {"s.k 1000", "s.k destroy"}},
    {"ResequencedWithoutAnAnimatorThenAddedDuringThePassRunsOnceWhereItWasAdded",
     [](Owner& o) {
         o.Add("first", 1);
         o.Add("after", 1);
         o.OnAnimateOf("first")([&o] {
             // The callback runs in both passes, so the check keeps the second one from adding k
             // again.
             if (!o.Has("k")) {
                 o.Resequence("k", 1);  // a key with no animator stands at the end of sequence 1
                 o.Add("k", 1);         // it leaves that place for the new one, still after "after"
             }
         });
         o.Run();
         o.Run();
     },
     {"s.first 1000", "s.after 1000", "s.k 1000", "s.first 1000", "s.after 1000", "s.k 1000"}},
    {"SequencesOutsideZeroToThreeAreRefused",
     [](Owner& o) {
         // 4 and -1 are the nearest values outside the range 0 to 3. Add answers null and leaves
         // nothing under the key.
         EXPECT_EQ(o.Add("four", 4), nullptr);
         EXPECT_EQ(o.Add("minus", -1), nullptr);
         EXPECT_FALSE(o.Has("four"));
         EXPECT_FALSE(o.Has("minus"));
         o.Add("k", 1);
         o.Resequence("k", 4);  // changes nothing: k still runs after sequence 0
         o.Add("zero", 0);
         o.Run();
     },
     {"s.zero 1000", "s.k 1000"}},
    {"AddedDuringThePassRunsInItWhenItsSequenceIsNotDone",
     [](Owner& o) {
         o.Add("first", 1);
         o.Add("z", 0);
         // First pass: z, first, same. By then sequence 0 is over, so "early" shows up only in the
         // second pass: z, early, first, same.
         o.OnAnimateOf("first")([&o] {
             if (!o.Has("same")) {
                 o.Add("same", 1);   // same sequence, later in the list: runs now
                 o.Add("early", 0);  // a finished sequence: waits for the next pass
             }
         });
         o.Run();
         o.Run();
     },
     {"s.z 1000", "s.first 1000", "s.same 1000", "s.z 1000", "s.early 1000", "s.first 1000", "s.same 1000"}},
    {"QueuedThenReplacedTheDrainRemovesTheNewOne",
     [](Owner& o) {
         o.Add("k", 2);
         // Deletion is queued by key, not by animator. The second Add destroys the first k, the
         // drain then destroys its replacement, and the last pass finds nothing to run.
         o.Queue("k");
         o.Add("k", 2);
         o.Drain();
         EXPECT_FALSE(o.Has("k"));
         o.Run();
     },
     {"s.k destroy", "s.k destroy"}},
    {"RemovedDuringThePassIsNotCalledAndNoneRunsTwice",
     [](Owner& o) {
         o.Add("a", 0);
         o.Add("b", 0);
         o.Add("c", 0);
         // The destroy line of b falls between the runs of a and c, since b goes while a is still
         // running. Moving a to sequence 3 puts it ahead of the pass again, yet it must not run
         // twice.
         o.OnAnimateOf("a")([&o] {
             o.Remove("b");
             o.Resequence("a", 3);  // already ran: not again in this pass
         });
         o.Run();
     },
     {"s.a 1000", "s.b destroy", "s.c 1000"}},
    {"RemovingItselfWhileItRunsIsSafeAndTheOthersRun",
     [](Owner& o) {
         o.Add("a", 0);
         o.Add("b", 0);
         // OnAnimate still reads its `result` after this callback returns, so the animator has to
         // outlive its removal from the map until the call is over.
         o.OnAnimateOf("a")([&o] { o.Remove("a"); });  // the map holds it alone
         o.Run();
         o.Run();
     },
     {"s.a 1000", "s.a destroy", "s.b 1000", "s.b 1000"}},
    {"ReplacedWhileItRunsTheNewOneRunsLaterInThatPass",
     [](Owner& o) {
         o.Add("a", 0);
         o.Add("b", 0);
         // The new a joins the end of sequence 0, behind b, and still runs in this pass. It has no
         // callback, so it doesn't replace itself in turn.
         o.OnAnimateOf("a")([&o] { o.Add("a", 0); });
         o.Run();
     },
     {"s.a 1000", "s.a destroy", "s.b 1000", "s.a 1000"}},
    {"OneAnimatorUnderTwoKeysRunsOncePerPass",
     [](Owner& o) {
         o.Add("a", 0);
         o.Add("b", 1);
         // Registering again changes the animator's own key, so its lines read "s.c" even when it
         // is reached through a. It runs at its first place, in sequence 0, and is passed over in
         // sequence 2.
         o.AddAgain("a", "c", 2);  // now known as c
         o.Run();
         o.Run();
     },
     {"s.c 1000", "s.b 1000", "s.c 1000", "s.b 1000"}},
    {"OneAnimatorUnderTwoKeysEachLeavesAloneAndTheOtherStillRunsAndMoves",
     [](Owner& o) {
         o.Add("a", 1);
         o.AddAgain("a", "c", 2);  // now known as c
         o.Add("b", 1);
         o.Add("d", 1);
         o.AddAgain("d", "e", 2);  // now known as e
         // Removing a leaves c in sequence 2, and removing e leaves d in sequence 1; the destroy
         // lines show the animators' latest keys, c and e. The first pass therefore reads b, e, c.
         // With c moved to 0 and d to 3, the second reads c, b, e, and once c is removed the third
         // reads b, e.
         o.Remove("a");            // the first key of one
         o.Remove("e");            // the second key of the other
         o.Run();
         o.Resequence("c", 0);
         o.Resequence("d", 3);
         o.Run();
         o.Remove("c");
         o.Run();
     },
     {"s.c destroy", "s.e destroy", "s.b 1000", "s.e 1000", "s.c 1000", "s.c 1000", "s.b 1000", "s.e 1000",
      "s.c destroy", "s.b 1000", "s.e 1000"}},
    {"APassInsideAPassRunsEachOnceAndLeavesTheOuterOnesCountAlone",
     [](Owner& o) {
         o.Add("first", 0);
         o.Add("b", 1);
         o.AddAgain("b", "b2", 2);  // the same animator, now known as b2
         bool inner = false;
         // `inner` is captured by value and lives on in the stored callback, hence `mutable`. It
         // is set before the nested Run, since that pass calls this same callback again and would
         // otherwise recurse without end.
         o.OnAnimateOf("first")([&o, inner]() mutable {
             if (inner) return;
             inner = true;
             o.Run();  // first (again), then b once
         });
         o.Run();
     },
     // The outer pass has not run b when the inner one ends: it runs it, once.
     {"s.first 1000", "s.first 1000", "s.b2 1000", "s.b2 1000"}},
};

// One animator registered with two owners under the same key: each owner's registration comes out alone,
// and an owner that goes leaves the animator free to be registered and moved elsewhere.
class SharedAnimators : public FrameworkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SharedAnimators, EachOwnersRegistrationIsItsOwn) {
    std::unique_ptr<Owner> first = MakeOwner(GetParam());
    std::unique_ptr<Owner> second = MakeOwner(GetParam());
    // Has to come before any Add, as animators take the log pointer when they are made.
    second->log = first->log;
    // Keeps the log reachable after `first` is reset below.
    const SharedLog log = first->log;
    first->Add("k", 1);
    first->Add("other", 1);
    // This reference keeps the animator alive once its first owner is gone.
    std::shared_ptr<platform::Object> shared = first->Get("k");
    second->AddShared("k", shared, 0);
    // Logs the destroy line but must leave the registration with `first` intact: the pass of
    // `second` then logs nothing, while that of `first` still runs k.
    second->Remove("k");
    second->Run();
    first->Run();
    EXPECT_EQ(*log, (Log{"s.k destroy", "s.k 1000", "s.other 1000"}));

    log->clear();
    second->AddShared("k", shared, 2);
    // Logs no destroy line: the expected log begins with the removal from `second` further down.
    first.reset();  // goes with the animator still registered
    std::unique_ptr<Owner> third = MakeOwner(GetParam());  // may take the place the first one had
    third->log = log;
    third->Add("x", 1);
    third->AddShared("k", shared, 2);
    // Moves k from sequence 2 to 0, so it runs before x. Any trace of the first owner left on the
    // animator could misplace this move.
    third->Resequence("k", 0);
    // Ends only the registration with `second`; k must still run in the pass of `third` that
    // follows.
    second->Remove("k");
    third->Run();
    third->Remove("k");
    third->Run();
    EXPECT_EQ(*log, (Log{"s.k destroy", "s.k 1000", "s.x 1000", "s.k destroy", "s.x 1000"}));
}

INSTANTIATE_TEST_SUITE_P(StatesAndObjects, SharedAnimators, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "State" : "Object"); });

// Combine runs every row once per kind of owner. The generated names, such as
// "State_AddTwiceUnderOneKey", have to be unique and may hold only letters, digits and
// underscores, which limits what a row's name can be.
INSTANTIATE_TEST_SUITE_P(StatesAndObjects, Animators,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(animatorCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "State" : "Object") + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
