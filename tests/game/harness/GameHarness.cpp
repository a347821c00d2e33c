/*
 * Runs the real game in stretches of frames, so that a test can act between them. StartGame
 * installs a frame backend that calls Poll before each frame; RunUntil describes a stretch, enters
 * the game's Run and gets control back once Poll answers true. The single key and mouse calls run
 * nothing: they queue actions in schedule_, and Poll takes one slot per frame. Poll also moves the
 * clock on by frameMs for each frame.
 */
#include "tests/game/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/EngineModule.h"
#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TNetGameObject.h"
#include "game/ProgramEntry.h"
#include "game/TPugnaro.h"
#include "gui/vv_TLabel.h"
#include "gui/vv_TVelvarn.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"

namespace gametest {

namespace {

// The game class of the harness: a stretch that the harness stops leaves the graphics open for the
// next one; the game ending by itself closes them as always.
class HarnessGame : public TPugnaro {
  public:
    std::function<bool()> stoppedByHarness;

    int OnGameEnd() override { return stoppedByHarness && stoppedByHarness() ? 0 : TPugnaro::OnGameEnd(); }
};

}  // namespace

GameHarness::GameHarness(bool pixels) : pixels_(pixels) {}

void GameHarness::SetUp() {
    // Without pixels no window may be open, so that the 2D layer only records (one may be left from an
    // earlier test that drew).
    if (pixels_) {
        GLWindowTest::SetUp();
    } else if (platform::GraphicsOpen()) {
        platform::CloseGraphics();
    }
    platform::SetNotifyHeadless(true);
    platform::SetSystemInput(false);
    random = std::make_shared<platform::RandomGenerator>();
    platform::SetRandomSource(random);
    ResetFrameworkModule();
    vv_ResetModule();
    InitEngineModule();
    ResetEngineModule();
}

void GameHarness::TearDown() {
    EndGame();
    platform::SetRandomSource(nullptr);
}

void GameHarness::EndGame() {
    // The harness's own pointer goes first, or it would keep the game alive through the resets
    // below.
    game = nullptr;
    ResetFrameworkModule();
    vv_ResetModule();
    ResetEngineModule();
    ResetNexumModule();
    platform::LogSoundStarts(false);
}

void GameHarness::StartGameAgain() {
    EndGame();
    InitEngineModule();
    ResetEngineModule();
    StartGame();
}

void GameHarness::StartGame() {
    StartUpProgram([this] {
        platform::RegisterClass<HarnessGame>("HarnessGame").Base<TPugnaro>();
        auto created = TGame::New<HarnessGame>();
        created->stoppedByHarness = [this] { return stopping_; };
        game = created;
        return created;
    });
    backend = std::make_shared<HarnessFrameBackend>(pixels_, [this] { return Poll(); });
    SetFrameBackend(backend);
    platform::LogSoundStarts(true);
}

bool GameHarness::Poll() {
    // The condition is asked before the limit, so one that comes true in the last frame still
    // counts as met. With maxFrames 3, three polls let a frame run and the fourth stops.
    if (stretch_.condition && stretch_.condition()) {
        stretch_.met = true;
        stopping_ = true;
    } else if (stretch_.frames >= stretch_.maxFrames) {
        stopping_ = true;
    }
    if (stopping_) return true;
    clock.Advance(static_cast<std::uint32_t>(stretch_.frameMs));
    if (!schedule_.empty()) {
        // The slot is moved out and dropped before its actions run, so an action that queues
        // another with AtFrame(0) gets the next frame and does not change the list being walked.
        std::vector<std::function<void()>> due = std::move(schedule_.front());
        schedule_.pop_front();
        for (const auto& action : due) action();
    }
    ++stretch_.frames;
    ++framesRun;
    return false;
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, int frameMs, int maxFrames) {
    stretch_ = Stretch{condition, frameMs, maxFrames};
    // With no game or no current state there is nothing to run, and the condition is simply asked
    // once below.
    if (game && TGame::GetCurrentGameState()) game->Run();
    // If the game ended by itself, Poll never set stopping_ in this stretch, so the condition is
    // asked a last time.
    const bool met = stretch_.met || (!stopping_ && condition());
    // Cleared only after Run is back, because OnGameEnd reads it to keep the graphics open.
    stopping_ = false;
    stretch_ = Stretch{};
    return met;
}

bool GameHarness::RunUntilState(const std::string& key, int frameMs, int maxFrames) {
    return RunUntil([&key] { return CurrentStateKey() == key; }, frameMs, maxFrames);
}

void GameHarness::RunFrames(int count, int frameMs) {
    RunUntil([] { return false; }, frameMs, count);
}

std::string GameHarness::CurrentStateKey() {
    std::shared_ptr<TGameState> state = TGame::GetCurrentGameState();
    return state ? state->state_key : std::string();
}

std::shared_ptr<vv_TLabel> GameHarness::FindLabel(const std::string& text) {
    for (const auto& gadget : vv_TGadget::list) {
        auto label = std::dynamic_pointer_cast<vv_TLabel>(gadget);
        if (label && label->visible && label->GetText() == text) return label;
    }
    return nullptr;
}

void GameHarness::AtFrame(int framesAhead, std::function<void()> action) {
    // Slot 0 is the next frame, and a negative number counts as 0. A distance of 2 on an empty
    // schedule makes three slots, the first two empty; actions in one slot run in the order they
    // were queued.
    const auto slot = static_cast<std::size_t>(framesAhead < 0 ? 0 : framesAhead);
    if (schedule_.size() <= slot) schedule_.resize(slot + 1);
    schedule_[slot].push_back(std::move(action));
}

void GameHarness::MoveMouse(int x, int y) {
    AtFrame(0, [x, y] { platform::InjectMouseMove(x, y); });
}

namespace {

// The middle of the label's box in window pixels.
std::pair<int, int> Middle(const vv_TLabel& label) {
    return {static_cast<int>(label.x) + label.w / 2, static_cast<int>(label.y) + label.h / 2};
}

}  // namespace

bool GameHarness::PointAt(const std::string& text) {
    std::shared_ptr<vv_TLabel> label = FindLabel(text);
    if (!label) return false;
    const auto [x, y] = Middle(*label);
    MoveMouse(x, y);
    RunFrames(1);
    return true;
}

bool GameHarness::ClickLabel(const std::string& text, int button) {
    std::shared_ptr<vv_TLabel> label = FindLabel(text);
    if (!label) {
        ADD_FAILURE() << "no label shows \"" << text << "\"";
        return false;
    }
    const auto [x, y] = Middle(*label);
    // Move, press and release take one frame each, and the three frames run here use up all three
    // slots. The position is read before them, so the label must stay where it is.
    MoveMouse(x, y);
    AtFrame(1, [button] { platform::InjectMouseButton(button, true); });
    AtFrame(2, [button] { platform::InjectMouseButton(button, false); });
    RunFrames(3);
    return true;
}

void GameHarness::TapKey(int code) {
    HoldKey(code);
    // One slot after the press, so the key stays down for a full frame.
    AtFrame(1, [code] { platform::InjectKey(code, false); });
}

void GameHarness::HoldKey(int code) {
    AtFrame(0, [code] { platform::InjectKey(code, true); });
}

void GameHarness::ReleaseKey(int code) {
    AtFrame(0, [code] { platform::InjectKey(code, false); });
}

std::vector<std::string> GameHarness::SoundsStarted() {
    std::vector<std::string> files;
    for (const platform::SoundStart& start : platform::SoundStarts()) files.push_back(start.file);
    return files;
}

std::vector<std::string> GameHarness::DebugLinesWith(const std::string& text) const {
    std::vector<std::string> lines;
    for (const std::string& line : debug.All())
        if (line.find(text) != std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace gametest
