/*
 * Runs the game loop on a recording backend and a manual clock, and compares the order of its
 * steps. Backend calls and state hooks write into one shared log, so a single comparison covers
 * how they interleave. SetNextState leaves a request that the loop applies at the end of the
 * frame, while SetGameState switches at once; many tests turn on that difference. States have to
 * be registered before they are entered, since an unknown key exits the process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "framework/FrameBackend.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/ValueTypes.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/RecordingState.h"

namespace {

using Log = std::vector<std::string>;

// Fixture that drives the loop frame by frame. A poll marks the start of a frame, so counting
// polls counts frames, and a test ends the loop either by switching to no state or by setting
// terminateAtPoll.
class GameLoop : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        game = TGame::New();
        // Each poll starts a frame 16 ms after the last one, so every factor reads 0.959999979.
        backend->onCall = [this](const std::string& call) {
            if (call == "poll") {
                ++polls;
                clock.Advance(16);
            }
            // The test's own hook runs after the poll has been counted and the clock moved, so it
            // sees the new count and can lengthen the frame further.
            if (onCall) onCall(call);
        };
        // A terminateAtPoll of 0 means the request is never raised. Otherwise it holds from that
        // poll onwards.
        backend->terminate = [this] { return terminateAtPoll && polls >= terminateAtPoll; };
    }

    std::shared_ptr<RecordingState> AddState(const std::string& key) {
        // Every state gets the fixture's log, which is what puts their hooks in sequence with the
        // backend calls.
        auto state = std::make_shared<RecordingState>(log);
        TGame::AddGameState(key, state);
        return state;
    }

    // The log of the frames since the last call.
    Log Take() {
        Log taken = *log;
        // Emptied in place, because the states hold the same log and must go on writing to it.
        log->clear();
        return taken;
    }

  public:
    std::shared_ptr<TGame> game;
    int polls = 0;
    int terminateAtPoll = 0;
    std::function<void(const std::string&)> onCall;
};

// The log lines of one update half at the usual 16 ms frame: 16 * 60 / 1000 = 0.96, printed as
// 0.959999979. The world is updated between the state's update and its post-update passes.
Log UpdateSteps(const std::string& key) {
    return {"poll",
            key + " pre-update",
            key + " objects",
            key + " update",
            "world update 0.959999979",
            key + " post-update passes",
            key + " post-update"};
}

// The log lines of one drawn half. Size and colour are fixed, so this fits only a test that opens
// 640x480 and sets the clear colour to 10 20 30. The toolkit renders before it updates, inside the
// 2D section.
Log RenderSteps(const std::string& key) {
    return {"viewport 0 0 640 480", "clear colour 10 20 30", "clear",         key + " pre-render", key + " 3D",
            "world render",         "2D on",                 key + " 2D",     "toolkit render",    "toolkit update",
            "2D off",               key + " post-render",    "present"};
}

// Takes the left side by value and appends to that copy, so the step lists can be chained without
// changing the originals.
Log operator+(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GameLoop, GoldenFramesFromOpeningGraphicsToTheEnd) {
    auto a = AddState("a");
    auto b = AddState("b");
    int frame = 0;
    // Only state a's updates are counted: the first opens graphics, the second asks for b. State b
    // then asks for no state in its own first update, which makes three frames in all.
    a->onHook = [&](RecordingState& self, const std::string& hook) {
        if (hook != "update") return;
        ++frame;
        if (frame == 1) {
            // Opened in the update, drawn in the same frame.
            game->InitGraphics(640, 480, 0, 2);
            game->_SetClsColor(_SCOLOR(10, 20, 30, 255).get());
        }
        if (frame == 2) self.SetNextState("b");
    };
    b->onHook = [&](RecordingState& self, const std::string& hook) {
        if (hook == "update") self.SetNextState("");
    };
    TGame::SetGameState("a");
    // Entering the first state happens inside SetGameState, before Run. Taking the log here keeps
    // that line out of the frames compared below.
    EXPECT_EQ(Take(), (Log{"a enter (none)"}));
    EXPECT_EQ(game->Run(), 0);

    Log frame1 = UpdateSteps("a");
    // Index 4 is just after "a update", the fourth line, because the window is opened from within
    // that hook. The first three lines come from InitGraphics and the last from _SetClsColor.
    frame1.insert(frame1.begin() + 4, {"graphics open 640 480 0 2 60",
                                       "ambient light 255.000000 255.000000 255.000000", "toolkit init theme",
                                       "clear colour 10 20 30"});
    // The leave and enter lines stand after "present" of the frame that asked for the switch.
    // Graphics are closed once, after the last state has left.
    const Log expected = frame1 + RenderSteps("a") +                                       //
                         UpdateSteps("a") + RenderSteps("a") + Log{"a leave (b)", "b enter (a)"} +  //
                         UpdateSteps("b") + RenderSteps("b") + Log{"b leave (none)"} +      //
                         Log{"graphics closed"};
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(TGame::GetCurrentGameState(), nullptr);
    EXPECT_EQ(game->bGraphicsInit, 0);
    EXPECT_EQ(polls, 3);  // none once no state is left
}

TEST_F(GameLoop, WithoutGraphicsNothingIsDrawn) {
    auto a = AddState("a");
    a->onHook = [](RecordingState& self, const std::string& hook) {
        // The request comes from the last hook that runs without graphics, and is still applied at
        // the end of that frame. No closing line is expected, since nothing was opened.
        if (hook == "post-update") self.SetNextState("");
    };
    TGame::SetGameState("a");
    Take();
    game->Run();
    EXPECT_EQ(Take(), UpdateSteps("a") + Log{"a leave (none)"});
}

TEST_F(GameLoop, WorldUpdateGetsTheSpeedFactor) {
    auto a = AddState("a");
    std::vector<std::string> steps;
    onCall = [&](const std::string& call) {
        if (call.rfind("world update", 0) == 0) steps.push_back(call);
        // The fixture has already added 16 ms for this poll, so 34 more make 50 and the factor
        // becomes 50 * 60 / 1000 = 3.
        if (call == "poll" && polls == 2) clock.Advance(34);  // a 50 ms frame
    };
    // The third poll raises the request before any update, leaving exactly two world updates.
    terminateAtPoll = 3;
    TGame::SetGameState("a");
    game->Run();
    EXPECT_EQ(steps, (std::vector<std::string>{"world update 0.959999979", "world update 3.00000000"}));
}

// One way of asking for a switch, and where the loop stands afterwards.
struct SwitchCase {
    const char* name;
    // Runs with graphics open and the states registered, but before a is entered, so its hooks
    // also see that first enter.
    std::function<void(GameLoop&, RecordingState& a, RecordingState& b)> arrange;
    const char* finalState;  // "" for none
    int frames;              // frames run before the loop ended
};

class SwitchTable : public GameLoop, public ::testing::WithParamInterface<SwitchCase> {};

// Runs one row: three states, an open window, the row's hooks, then the loop until no state is
// left or the terminate request is seen. Graphics must be closed either way.
TEST_P(SwitchTable, AppliesAtTheRightMoment) {
    const SwitchCase& row = GetParam();
    auto a = AddState("a");
    auto b = AddState("b");
    AddState("c");
    game->InitGraphics(800, 600, 0, 2);
    game->_SetClsColor(nullptr);
    row.arrange(*this, *a, *b);
    // Rows that set no limit get three full frames, enough for a switch and a further one to show,
    // and then stop at the fourth poll.
    if (!terminateAtPoll) terminateAtPoll = 4;
    TGame::SetGameState("a");
    game->Run();
    auto current = TGame::GetCurrentGameState();
    EXPECT_EQ(current ? current->state_key : std::string(), row.finalState);
    // The poll that sees the terminate request starts no frame and is taken off: 4 polls are 3
    // frames. A loop that ran out of states has no such poll, so 1 poll is 1 frame.
    EXPECT_EQ(polls - (terminateAtPoll && polls >= terminateAtPoll ? 1 : 0), row.frames);
    EXPECT_EQ(game->bGraphicsInit, 0);
}

// The index of the first log line equal to `line` at or after `from`; -1 when there is none.
int Find(const Log& log, const std::string& line, int from = 0) {
    for (int i = from; i < static_cast<int>(log.size()); ++i)
        if (log[i] == line) return i;
    return -1;
}

INSTANTIATE_TEST_SUITE_P(
    GameLoop, SwitchTable,
    ::testing::Values(
        SwitchCase{"InUpdate",
                   [](GameLoop& t, RecordingState& a, RecordingState&) {
                       a.onHook = [&t](RecordingState& s, const std::string& h) {
                           if (h == "update") s.SetNextState("b");
                           // The rest of the frame still runs on a; the switch follows the present.
                           if (h == "leave") {
                               // A state logs its line before calling the hook, so the last entry
                               // is "a leave (b)" and the one before it must be the present.
                               EXPECT_EQ(t.log->at(t.log->size() - 2), "present");
                           }
                       };
                   },
                   "b", 3},
        SwitchCase{"InAToolkitCallback",
                   [](GameLoop& t, RecordingState&, RecordingState&) {
                       t.onCall = [](const std::string& call) {
                           // Without the check on the key, b would ask for itself in each later
                           // frame and be left and entered again.
                           if (call == "toolkit render" && TGame::currentState->state_key == "a")
                               TGame::currentState->SetNextState("b");
                       };
                   },
                   "b", 3},
        SwitchCase{"TwiceTheLastWins",
                   [](GameLoop&, RecordingState& a, RecordingState&) {
                       a.onHook = [](RecordingState& s, const std::string& h) {
                           // Both requests fall in the same frame, update before 2D. The second
                           // overwrites the first, so b is never entered.
                           if (h == "update") s.SetNextState("b");
                           if (h == "2D") s.SetNextState("c");
                       };
                   },
                   "c", 3},
        SwitchCase{"InAnEnterHookAtTheEndOfTheNextFrame",
                   [](GameLoop& t, RecordingState& a, RecordingState& b) {
                       a.onHook = [](RecordingState& s, const std::string& h) {
                           if (h == "update" && s.pendingNextState == 0 && s.prev_state_key.empty())
                               s.SetNextState("b");
                       };
                       b.onHook = [&t](RecordingState& s, const std::string& h) {
                           // Asked for while the loop is still applying the switch to b. The
                           // request waits for the end of the next frame: a runs in frame 1, b in
                           // frame 2 and c in frame 3.
                           if (h == "enter") s.SetNextState("c");
                           if (h == "leave") {
                               const Log& log = *t.log;
                               int entered = Find(log, "b enter (a)");
                               ASSERT_GE(entered, 0);
                               EXPECT_GE(Find(log, "b post-render", entered), 0);  // b ran one frame first
                           }
                       };
                   },
                   "c", 3},
        SwitchCase{"ToNothingEndsTheLoopWithoutAnotherPoll",
                   [](GameLoop&, RecordingState& a, RecordingState&) {
                       a.onHook = [](RecordingState& s, const std::string& h) {
                           if (h == "update") s.SetNextState("");
                       };
                   },
                   "", 1},
        SwitchCase{"TerminateDuringAFrameCompletesItAndItsSwitch",
                   [](GameLoop& t, RecordingState& a, RecordingState& b) {
                       t.terminateAtPoll = 3;  // raised during frame 2, seen before frame 3
                       // The back-link is preset to "x" below and an existing one is kept on
                       // entry, so the condition holds in frame 1 and b runs frame 2. The third
                       // poll then ends the loop with b still current.
                       a.onHook = [](RecordingState& s, const std::string& h) {
                           if (h == "update" && !s.prev_state_key.empty()) s.SetNextState("b");
                       };
                       b.onHook = [](RecordingState& s, const std::string& h) {
                           if (h == "enter") s.prev_state_key.clear();
                           if (h == "leave") {
                               ADD_FAILURE() << "the terminate request leaves no state";
                           }
                       };
                       a.prev_state_key = "x";
                   },
                   "b", 2},
        SwitchCase{"ReEntry",
                   [](GameLoop& t, RecordingState& a, RecordingState&) {
                       a.onHook = [&t](RecordingState& s, const std::string& h) {
                           // The empty back-link marks the first visit. After the re-entry it is
                           // "a", so the update of frame 2 doesn't ask again.
                           if (h == "update" && s.prev_state_key.empty()) s.SetNextState("a");
                           if (h == "enter" && s.prev_state_key == "a") {
                               // Left and entered with itself; its back-link is now its own key.
                               const Log& log = *t.log;
                               EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"a leave (a)", "a enter (a)"}));
                               s.SetNextState("");
                           }
                       };
                   },
                   "", 2},
        SwitchCase{"DirectToNothingInsideAFrame",
                   [](GameLoop& t, RecordingState& a, RecordingState&) {
                       a.onHook = [&t](RecordingState&, const std::string& h) {
                           // The state is left on the spot, in the middle of the update half. The
                           // loop has to cope with no current state for the rest of the frame, and
                           // no later hook may reach a.
                           if (h == "objects") TGame::SetGameState("");
                           if (h != "objects" && h != "enter" && h != "leave" && h != "pre-update") {
                               ADD_FAILURE() << "called without being current: " << h;
                           }
                           (void)t;
                       };
                   },
                   "", 1}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST_F(GameLoop, DirectSwitchInsideAFrameRunsTheRestOnTheNewState) {
    auto a = AddState("a");
    auto b = AddState("b");
    a->onHook = [](RecordingState&, const std::string& h) {
        // An immediate switch: leave and enter are logged between a's update and the world update.
        // State b then gets only the second half of this frame, without a pre-update or update of
        // its own.
        if (h == "update") TGame::SetGameState("b");
    };
    b->onHook = [](RecordingState& s, const std::string& h) {
        if (h == "post-update") s.SetNextState("");
    };
    TGame::SetGameState("a");
    Take();
    game->Run();
    EXPECT_EQ(Take(), (Log{"poll", "a pre-update", "a objects", "a update", "a leave (b)", "b enter (a)",
                           "world update 0.959999979", "b post-update passes", "b post-update", "b leave (none)"}));
}

TEST_F(GameLoop, UnknownKeyIsFatal) {
    EXPECT_EXIT(TGame::SetGameState("nowhere"), ::testing::ExitedWithCode(255),
                "SetGameState: GameState does not exist");
}

// An entry that makes the timer and the state registry itself and never installs a backend: the loop
// runs on the real one, so the platform's terminate request, raised in the first frame, ends it.
TEST_F(GameLoop, RunWithoutTheFrameworksStartUpRunsOnTheRealBackend) {
    // Runs in the death test's child process, so the replaced timer, registry and backend don't
    // reach the other tests. The result travels in the exit code, because the parent can't see the
    // child's variables.
    const auto entry = [this] {
        SetFrameBackend(nullptr);
        TGame::timer = TFramerate::FrameLimitInit();
        // The registry must exist before AddState, which stores the new state in it.
        TGame::GameStates = std::make_shared<TGame::StateMap>();
        auto state = AddState("only");
        int frames = 0;
        state->onHook = [&frames](RecordingState&, const std::string& hook) {
            if (hook == "update" && ++frames == 1) platform::RequestTerminate();
        };
        TGame::SetGameState("only");
        game->Run();
        // One frame, and the request left the state current.
        std::_Exit(frames == 1 && TGame::GetCurrentGameState() == state ? 0 : 1);
    };
    EXPECT_EXIT(entry(), ::testing::ExitedWithCode(0), "");
}

TEST_F(GameLoop, EmptyKeyWithoutAStateDoesNothing) {
    TGame::SetGameState("");
    EXPECT_EQ(TGame::GetCurrentGameState(), nullptr);
    EXPECT_TRUE(log->empty());
}

TEST_F(GameLoop, BackLinkWalk) {
    for (const char* key : {"init", "splash", "TitleScreen", "Options"}) AddState(key);
    struct Step {
        const char* to;
        const char* backLink;
    };
    // A back-link is filled on entry only while it is empty. init starts without one and takes
    // "Options" on its second visit, while Options keeps "TitleScreen" although it is entered from
    // init the second time.
    const Step walk[] = {{"init", ""},           {"splash", "init"}, {"TitleScreen", "splash"},
                         {"Options", "TitleScreen"}, {"init", "Options"}, {"Options", "TitleScreen"}};
    for (const Step& step : walk) {
        TGame::SetGameState(step.to);
        EXPECT_EQ(TGame::GetCurrentGameState()->state_key, step.to);
        EXPECT_EQ(TGame::GetCurrentGameState()->prev_state_key, step.backLink) << step.to;
    }
}

TEST_F(GameLoop, RegistryReplacesWithoutHooks) {
    auto first = AddState("k");
    TGame::SetGameState("k");
    log->clear();
    // Same key, new object: the registry now answers with the second state, but the current state
    // is held separately and doesn't change. Neither replacing nor removing runs an enter or leave
    // hook.
    auto second = AddState("k");
    EXPECT_EQ(TGame::GetGameState("k"), second);
    EXPECT_EQ(second->state_key, "k");
    EXPECT_EQ(TGame::GetCurrentGameState(), first);  // the replaced state stays current
    TGame::RemoveGameState("k");
    EXPECT_EQ(TGame::IsGameState("k"), 0);
    EXPECT_EQ(TGame::GetCurrentGameState(), first);
    EXPECT_TRUE(log->empty());
}

TEST_F(GameLoop, DesignSpaceScaling) {
    struct Row {
        int width, height;
        int x, sx;
        int y, sy;
    };
    // Coordinates are given in an 800x600 space: SX is x * width / 800 and SY is y * height / 600,
    // in integers rounded towards zero. 245 * 768 / 600 is 313.6 and gives 313; -245 gives -313,
    // not -314.
    const Row rows[] = {{800, 600, 400, 400, 300, 300},   {1024, 768, 400, 512, 245, 313},
                        {640, 480, 400, 320, 599, 479},   {1024, 768, -200, -256, -245, -313},
                        {65536, 65536, 65536, 0, 0, 0}};  // 2^32 wraps to 0 before the division
    EXPECT_EQ(game->SX(400), 0);  // before graphics are open
    EXPECT_EQ(game->SY(400), 0);
    for (const Row& row : rows) {
        // Setting the rectangle directly is enough for the scaling, so no window has to be opened
        // for each size.
        game->screenRect = _RECTI(0, 0, row.width, row.height);
        EXPECT_EQ(game->SX(row.x), row.sx) << row.width;
        EXPECT_EQ(game->SY(row.y), row.sy) << row.height;
    }
}

TEST_F(GameLoop, SpeedFactorHelpers) {
    // Set by hand so the products are exact and no clock is involved.
    TGame::timer->speedfactor = 2.0f;
    EXPECT_EQ(TGame::ApplySpeedFactor(0.25f), 0.5f);
    auto v = _VECTOR3DF(1, 2, 3);
    // The vector is scaled in place and the same pointer comes back, so a caller who needs the old
    // values must copy them first.
    EXPECT_EQ(TGame::ApplySpeedFactorToVector(v), v);
    EXPECT_EQ(v->ToString(), "2.00000000|4.00000000|6.00000000");
    TGame::SetTargetFPS(30);
    EXPECT_EQ(TGame::timer->GetTargetFPS(), 30.0f);
    EXPECT_EQ(game->SetVersion("1.01"), 0);
    EXPECT_EQ(game->GetVersion(), "1.01");
}

TEST_F(GameLoop, ClearColourIsACopyAndNoneIsOpaqueBlack) {
    EXPECT_EQ(game->_GetClsColor(), nullptr);
    game->_SetClsColor(nullptr);
    EXPECT_EQ(game->_GetClsColor()->ToString(), "0|0|0|255");
    EXPECT_EQ(game->_GetClsColor(), game->clsColor);
    auto mine = _SCOLOR(1, 2, 3, 4);
    game->_SetClsColor(mine.get());
    // Changing the caller's colour afterwards must not reach the stored one, which still reads
    // 1|2|3|4 below.
    mine->Set(0, 0, 0, 0);
    EXPECT_EQ(game->_GetClsColor()->ToString(), "1|2|3|4");
    EXPECT_TRUE(log->empty());  // applied only while graphics are open
    game->InitGraphics(800, 600, 0, 2);
    // Opening graphics writes its own lines; clearing them leaves only what the next call sends.
    // The stored alpha of 0 isn't part of that line, as the backend gets three channels.
    log->clear();
    game->_SetClsColor(mine.get());
    EXPECT_EQ(*log, (Log{"clear colour 0 0 0"}));
}

TEST_F(GameLoop, FrameWithoutAClearColourClearsBlack) {
    auto a = AddState("a");
    a->onHook = [](RecordingState& s, const std::string& h) {
        if (h == "update") s.SetNextState("");
    };
    // No colour is set at any point here, so the frame has to supply black by itself.
    game->InitGraphics(800, 600, 0, 2);
    TGame::SetGameState("a");
    game->Run();
    EXPECT_GE(Find(*log, "clear colour 0 0 0"), 0);
}

TEST_F(GameLoop, UnsupportedModeFallsBackAfterOneNotification) {
    struct Refusing : TGame {
        // Refuses just the one width, so the 800x600 fallback is accepted.
        int IsSupportedGraphicsMode(int width, int, int) override { return width != 1152; }
    };
    auto refusing = TGame::New<Refusing>();
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(refusing->InitGraphics(1152, 864, 0, 2), 1);
    platform::SetDebugSink(nullptr);
    // Index 0 means the fallback is the first thing asked of the backend: the refused size was
    // never tried.
    EXPECT_EQ(Find(*log, "graphics open 800 600 0 2 60"), 0);
    // 800 maps to itself only if the scaling uses the fallback width; with 1152 it would give
    // 1152.
    EXPECT_EQ(refusing->SX(800), 800);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("Unsupported graphics mode.  Defaulting to 800x600") != std::string::npos;
                            }),
              1);
}

}  // namespace
