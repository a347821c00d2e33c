/*
 * Ends the process with a last message, and passes debug lines to one replaceable callback.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
std::function<void(const std::string&)>& DebugSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void Fatal(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    // Skips atexit handlers and need not flush streams, hence the explicit flushes above.
    std::_Exit(-1);
}

void DebugLog(const std::string& line) {
    // An empty function tests false; calling it would throw.
    if (auto& sink = DebugSink()) sink(line);
}

void SetDebugSink(std::function<void(const std::string&)> sink) { DebugSink() = std::move(sink); }

}  // namespace platform
