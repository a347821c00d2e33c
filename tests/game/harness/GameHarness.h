#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/TPugnaro.h"
#include "tests/game/harness/GameDataFolder.h"
#include "tests/game/harness/HarnessFrameBackend.h"
#include "tests/support/DebugLines.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ManualClock.h"

class vv_TLabel;

namespace platform {
class RandomSource;
}

namespace gametest {

// The whole game in simulated time: a test's fixture. Each test gets a fresh application folder with
// every generated data file (current directory for the test's life), a fake clock, its own random
// source (which the game object seeds from the fake clock, so the draws repeat from run to run; a test
// may put a scripted one in its place), the sound start log on, the system's input off and the debug
// lines collected.
//
// A test prepares the folder (writes settings.ini, drops or breaks a file), calls StartGame, then runs
// the main loop in stretches: RunUntil runs frames until its condition holds. The loop polls the
// harness before every frame; the poll checks the condition and, when the stretch goes on, advances
// the clock by the frame time and feeds the input scheduled for that frame. Graphics stay open from
// one stretch to the next.
//
// GameHarness draws nothing (the world update and the toolkit's pass run, the 2D layer only records);
// GameHarnessOnScreen draws every frame into the Xvfb window, read back in backend->beforePresent.
class GameHarness : public testsupport::GLWindowTest {
  public:
    static constexpr int defaultFrameMs = 16;
    static constexpr std::uint32_t startTime = 1000;
    static constexpr int defaultMaxFrames = 20000;

  protected:
    explicit GameHarness(bool pixels = false);
    void SetUp() override;
    void TearDown() override;

    // The program's own start-up (StartUpProgram: the modules, the classes, the game object with its
    // version, the nine states of the game's table, "init" entered), with the harness's game object and
    // frame backend. The clock reads startTime.
    void StartGame();
    // The game ended and its modules reset as between two runs of the program, then StartGame again in
    // the same application folder: what a second start of the program finds.
    void StartGameAgain();

    // Runs frames of frameMs until the condition holds (checked before every frame and once more when
    // the game ends), the game ends or maxFrames have run. Whether the condition held.
    bool RunUntil(const std::function<bool()>& condition, int frameMs = defaultFrameMs,
                  int maxFrames = defaultMaxFrames);
    // RunUntil the state under the key is current.
    bool RunUntilState(const std::string& key, int frameMs = defaultFrameMs, int maxFrames = defaultMaxFrames);
    // Exactly `count` frames, unless the game ends first.
    void RunFrames(int count, int frameMs = defaultFrameMs);

    // The current state's key; "" when there is none.
    static std::string CurrentStateKey();
    // The visible label showing the text, none when there is none.
    static std::shared_ptr<vv_TLabel> FindLabel(const std::string& text);

    // Input. Each call schedules its events for the next frames and runs nothing itself, except where
    // it says so. An action scheduled `framesAhead` runs at the poll before that frame (0: the next).
    void AtFrame(int framesAhead, std::function<void()> action);
    void MoveMouse(int x, int y);
    // Moves the pointer onto the middle of the label and runs one frame. False when there is none.
    bool PointAt(const std::string& text);
    // Points at the label, presses the button in the next frame and releases it in the one after, and
    // runs these three frames: the click's action has run and a switch it asked for has happened. False
    // (and a test failure) when there is no such label.
    bool ClickLabel(const std::string& text, int button = 1);
    // Down in the next frame, up in the one after.
    void TapKey(int code);
    // Down from the next frame on, until ReleaseKey.
    void HoldKey(int code);
    void ReleaseKey(int code);

    // The files of the sounds started since StartGame, in order.
    static std::vector<std::string> SoundsStarted();
    // The debug lines that contain the text.
    std::vector<std::string> DebugLinesWith(const std::string& text) const;

    GameDataFolder app;
    testsupport::ManualClock clock{startTime};
    testsupport::DebugLines debug;
    std::shared_ptr<platform::RandomSource> random;
    std::shared_ptr<HarnessFrameBackend> backend;
    std::shared_ptr<TPugnaro> game;
    int framesRun = 0;  // since StartGame

  private:
    struct Stretch {
        std::function<bool()> condition;
        int frameMs = defaultFrameMs;
        int maxFrames = 0;
        int frames = 0;
        bool met = false;
    };

    // The game object let go and every module reset.
    void EndGame();
    // The loop's poll: true stops the stretch.
    bool Poll();

    bool pixels_;
    Stretch stretch_;
    bool stopping_ = false;
    std::deque<std::vector<std::function<void()>>> schedule_;
};

// The same, drawn into the Xvfb window.
class GameHarnessOnScreen : public GameHarness {
  protected:
    GameHarnessOnScreen() : GameHarness(true) {}
};

}  // namespace gametest
