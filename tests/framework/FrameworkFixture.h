#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkModule.h"
#include "framework/RecordingFrameBackend.h"
#include "tests/support/ManualClock.h"

// A framework test on a fake clock and a recording backend: the module state starts afresh, the
// classes are registered, and every outside call of a frame lands in `log` (test states write their
// hooks there too).
class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFrameworkModule();
        RegisterFrameworkClasses();
        RegisterGameRootClasses();
        backend = std::make_shared<RecordingFrameBackend>(log);
        SetFrameBackend(backend);
    }
    void TearDown() override { ResetFrameworkModule(); }

  public:
    testsupport::ManualClock clock{1000};
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingFrameBackend> backend;
};
