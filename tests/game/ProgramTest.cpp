#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/TempAppFolder.h"

namespace {

using namespace std::chrono_literals;

// Whether the process catches SIGTERM yet (SDL turns it into the quit event once its events run).
bool CatchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

template <typename Condition>
bool WaitFor(Condition condition) {
    for (auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms))
        if (condition()) return true;
    return false;
}

// The program copied into a fresh application folder, started from another folder.
TEST(Program, RunsInItsOwnFolderAndEndsWithStatusZeroWhenAskedToQuit) {
    testsupport::TempAppFolder app;
    std::filesystem::copy_file(PUGNARO_PROGRAM, app.Path() / "pugnaro");
    std::string program = (app.Path() / "pugnaro").string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir("/") == 0) execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Until the exec the child is a copy of this process: the same folder, and the same signal handlers
    // once this process has started SDL. So first the program itself, then its folder.
    const auto link = [pid](const char* name) {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/" + name, error);
    };
    EXPECT_TRUE(WaitFor([&] { return link("exe") == program; }));
    EXPECT_TRUE(WaitFor([&] { return link("cwd") == app.Path(); }));
    EXPECT_TRUE(WaitFor([&] { return CatchesTerm(pid); }));
    kill(pid, SIGTERM);
    int status = -1;
    bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
