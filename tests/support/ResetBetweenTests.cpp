/*
 * Hooks reset functions into GoogleTest's event listeners, one listener per function.
 */
#include "tests/support/ResetBetweenTests.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/PlatformModule.h"

namespace testsupport {

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
  public:
    explicit ResetListener(std::function<void()> reset) : reset_(std::move(reset)) {}
    // GoogleTest sends this event before it constructs the test's fixture, so SetUp already sees
    // the reset state.
    void OnTestStart(const ::testing::TestInfo&) override { reset_(); }

  private:
    std::function<void()> reset_;
};

const bool platformReset = ResetBeforeEachTest(platform::ResetPlatformModule);

}  // namespace

// The listener list takes ownership of the new object.
bool ResetBeforeEachTest(std::function<void()> reset) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener(std::move(reset)));
    return true;
}

}  // namespace testsupport
