#include "tests/program/RealProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/Pixmap.h"

namespace programtest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* windowTitle = "Pugnaro v1.01";

// The value after "<label>:" in xwininfo's report; 0 when it has none.
int ReportValue(const std::string& report, const std::string& label) {
    const auto at = report.find(label + ":");
    return at == std::string::npos ? 0 : std::atoi(report.c_str() + at + label.size() + 1);
}

}  // namespace

RealProgram::RealProgram(const XDisplay& display)
    : display_(display), program_(folder_.Path() / "pugnaro"), errors_(folder_.Path().string() + ".stderr") {
    // A copy, not a link: the program enters the folder that holds its own file.
    fs::copy_file(PUGNARO_PROGRAM, program_);
}

RealProgram::~RealProgram() {
    std::error_code ignored;
    fs::remove(errors_, ignored);
    if (!Running()) return;
    kill(pid_, SIGTERM);
    if (!WaitForExit(2s)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool RealProgram::Start() {
    const std::string program = program_.string();
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("DISPLAY", display_.Name().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int errors = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errors >= 0) dup2(errors, STDERR_FILENO);
        if (chdir("/") == 0) execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return true;
}

std::string RealProgram::ErrorOutput() const {
    std::ifstream file(errors_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool RealProgram::FindWindow(std::chrono::seconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
        if (!Running()) return false;
        // The last of the windows with the title: the one the program made most recently.
        std::istringstream found(
            display_.Run({"xdotool", "search", "--onlyvisible", "--name", windowTitle}).output);
        for (std::string id; found >> id;) window_ = id;
        if (!window_.empty()) break;
    }
    if (window_.empty()) return false;
    return display_.Run({"xdotool", "windowfocus", "--sync", window_}).status == 0;
}

std::pair<int, int> RealProgram::WindowSize() const {
    const std::string report = display_.Run({"xwininfo", "-id", window_}).output;
    return {ReportValue(report, "Width"), ReportValue(report, "Height")};
}

void RealProgram::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    display_.Run(command);
}

// Through --window only the coordinates are the window's; the motion itself is faked through XTEST.
void RealProgram::MoveMouse(int x, int y) const {
    Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
}

// Without --window the buttons and keys go through XTEST to the window with the focus.
void RealProgram::Click(int x, int y, int button) const {
    MoveMouse(x, y);
    std::this_thread::sleep_for(pointerRest);
    Xdotool({"mousedown", std::to_string(button)});
    std::this_thread::sleep_for(clickHold);
    Xdotool({"mouseup", std::to_string(button)});
    // And rests there until the release has been seen: the toolkit reads where the pointer is at
    // each frame, and a release seen elsewhere is no click.
    std::this_thread::sleep_for(pointerRest);
}

void RealProgram::Key(const std::string& name) const {
    Xdotool({"keydown", name});
    std::this_thread::sleep_for(keyHold);
    Xdotool({"keyup", name});
}

std::shared_ptr<platform::Pixmap> RealProgram::Screenshot(const std::string& name) const {
    const fs::path folder = fs::path(PUGNARO_SCREENSHOT_DIR);
    fs::create_directories(folder);
    const fs::path file = folder / (name + ".png");
    if (display_.Run({"import", "-window", window_, file.string()}).status != 0) return nullptr;
    std::shared_ptr<platform::Pixmap> shot = platform::Pixmap::Load(file.string());
    return shot ? shot->Convert(platform::PixelFormat::RGB888) : nullptr;
}

std::optional<int> RealProgram::WaitForExit(std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit;; std::this_thread::sleep_for(10ms)) {
        if (!Running()) return status_;
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    }
}

bool RealProgram::Running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

}  // namespace programtest
