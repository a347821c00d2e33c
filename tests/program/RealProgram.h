#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tests/game/harness/GameDataFolder.h"
#include "tests/program/XDisplay.h"

namespace platform {
class Pixmap;
}

namespace programtest {

// The built program staged in a fresh application folder with the generated data linked, run on a
// display of its own and driven only by X input through XTEST, as a person would: the pointer moved,
// buttons and keys pressed and released with time between, to the window that has the focus.
// Screenshots are taken of the window and kept in the build folder.
class RealProgram {
  public:
    static constexpr auto clickHold = std::chrono::milliseconds(100);
    // Two frames and more, even at the largest size, where frames take longer.
    static constexpr auto keyHold = std::chrono::milliseconds(100);
    // The pointer rests on a spot for a few frames before a button goes down there.
    static constexpr auto pointerRest = std::chrono::milliseconds(200);

    explicit RealProgram(const XDisplay& display);
    // Ends the program if it still runs.
    ~RealProgram();
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    gametest::GameDataFolder& Folder() { return folder_; }

    // Starts it from another folder, so that it has to enter its own, its error output kept beside the
    // folder. False when it cannot start.
    bool Start();
    // What the program wrote to its error output so far.
    std::string ErrorOutput() const;
    // Waits for the window titled "Pugnaro v1.01" and gives it the focus. False when none comes.
    bool FindWindow(std::chrono::seconds limit = std::chrono::seconds(20));
    // The window's size as the X server has it.
    std::pair<int, int> WindowSize() const;

    // The pointer to window pixel (x, y).
    void MoveMouse(int x, int y) const;
    // The pointer to (x, y), the button down pointerRest later and up clickHold after that; the
    // pointer stays there another pointerRest.
    void Click(int x, int y, int button = 1) const;
    // The key (an X key name: "Escape", "F1", "Return") down, and up keyHold later.
    void Key(const std::string& name) const;

    // The window's pixels now, also kept as <name>.png in the screenshot folder; null when the
    // screenshot fails.
    std::shared_ptr<platform::Pixmap> Screenshot(const std::string& name) const;

    // The exit status once the program has ended within the limit.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    bool Running();

  private:
    void Xdotool(const std::vector<std::string>& args) const;

    const XDisplay& display_;
    gametest::GameDataFolder folder_;
    std::filesystem::path program_;
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string window_;
};

}  // namespace programtest
