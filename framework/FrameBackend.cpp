#include "framework/FrameBackend.h"

#include "framework/RealFrameBackend.h"

namespace {

std::shared_ptr<FrameBackend>& Installed() {
    static std::shared_ptr<FrameBackend> backend;
    return backend;
}

}  // namespace

FrameBackend& CurrentFrameBackend() {
    // An entry that makes the timer and the state registry itself, without the framework's start-up,
    // still runs: the first need installs the real backend.
    if (!Installed()) Installed() = std::make_shared<RealFrameBackend>();
    return *Installed();
}

void SetFrameBackend(std::shared_ptr<FrameBackend> backend) { Installed() = std::move(backend); }
