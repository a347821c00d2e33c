#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace programtest {

// What a command printed and how it ended.
struct CommandResult {
    int status = -1;  // exit status; -1 when it did not exit normally (or timed out)
    std::string output;
};

// An X server of the test's own (Xvfb, one 24-bit screen), so that no other test's window takes the
// focus, the pointer or a part of a screenshot. Started when made, stopped when gone.
class XDisplay {
  public:
    XDisplay(int width, int height);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":<number>"; empty when the server did not start.
    const std::string& Name() const { return name_; }

    // Runs a program with DISPLAY set to this server, ending it after the limit; its standard output.
    CommandResult Run(const std::vector<std::string>& command, int limitSeconds = 10) const;

  private:
    pid_t server_ = -1;
    std::string name_;
};

}  // namespace programtest
