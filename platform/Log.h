#pragma once

#include <functional>
#include <string>

namespace platform {

// Ends the program at once: flushes standard output, writes the message and a newline to standard
// error and exits with status -1 without running static destructors.
[[noreturn]] void Fatal(const std::string& message);

// One line on the debug channel. A normal run discards it; a test can capture it.
void DebugLog(const std::string& line);

// Routes debug lines to `sink` (none: discard them again).
void SetDebugSink(std::function<void(const std::string&)> sink);

}  // namespace platform
