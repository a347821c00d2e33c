#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

// Collects the debug lines written while it lives; the channel discards them again afterwards.
class DebugLines {
  public:
    DebugLines() {
        platform::SetDebugSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~DebugLines() { platform::SetDebugSink({}); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    const std::vector<std::string>& All() const { return lines_; }
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace testsupport
