/*
 * Forks child processes and talks to them through pipes: a long-lived Xvfb server, and short
 * commands run against it. The constructor blocks until the server reports its display number,
 * which becomes the DISPLAY value given to each command that Run starts. Both paths collect output
 * through one reader bound by a deadline. Failures are not thrown: they show as an empty name or a
 * status of -1.
 */
#include "tests/program/XDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace programtest {

namespace {

// Starts the command in a child with its standard output on the pipe's write end; -1 when it fails.
pid_t Spawn(const std::vector<std::string>& command, int outputFd, const std::string& display) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The duplicate made by dup2 lacks close-on-exec, so standard output survives the exec while
    // the original pipe ends close.
    if (outputFd >= 0) dup2(outputFd, STDOUT_FILENO);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when the exec fails; _exit skips the exit handlers and stdio buffers copied
    // from the parent.
    _exit(127);
}

// Reads the descriptor until its end or the deadline.
std::string ReadUntilEnd(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string text;
    char buffer[4096];
    for (;;) {
        // Worked out anew each round, so output that trickles in cannot stretch the total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

XDisplay::XDisplay(int width, int height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_t pid = fork();
    if (pid == 0) {
        // Gone with the test, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The server writes its display number to the descriptor once it takes connections.
        dup2(fds[1], 3);
        // When the pipe's end already is descriptor 3, dup2 changes nothing and close-on-exec
        // would still be set.
        fcntl(3, F_SETFD, 0);
        // Its start-up warnings are of no interest here.
        if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's copy open, the reader would never see the end of the pipe.
    close(fds[1]);
    server_ = pid;
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::string more = ReadUntilEnd(fds[0], deadline);
        if (more.empty()) break;
        number += more;
    }
    close(fds[0]);
    // "7\n" gives ":7"; without a newline the number may be cut short, so the name stays empty.
    if (const auto end = number.find('\n'); end != std::string::npos) name_ = ":" + number.substr(0, end);
}

XDisplay::~XDisplay() {
    // A pid of -1 passed to kill would signal every process this user may signal.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    int status = 0;
    waitpid(server_, &status, 0);
}

CommandResult XDisplay::Run(const std::vector<std::string>& command, int limitSeconds) const {
    CommandResult result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    pid_t pid = Spawn(command, fds[1], name_);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    result.output = ReadUntilEnd(fds[0], deadline);
    close(fds[0]);
    int status = 0;
    for (;;) {
        // Checked before the deadline, so a command that has ended keeps its status even when
        // reading used up the time.
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return result;
        }
        usleep(10000);
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

}  // namespace programtest
