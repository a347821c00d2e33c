#include "framework/FrameBackend.h"

#include <cassert>

namespace {

std::shared_ptr<FrameBackend>& Installed() {
    static std::shared_ptr<FrameBackend> backend;
    return backend;
}

}  // namespace

FrameBackend& CurrentFrameBackend() {
    assert(Installed() && "no frame backend installed");
    return *Installed();
}

void SetFrameBackend(std::shared_ptr<FrameBackend> backend) { Installed() = std::move(backend); }
