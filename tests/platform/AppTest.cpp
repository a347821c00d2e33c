/*
 * Checks the process-wide helpers of an application: its current folder, its title and its
 * notifications. The title, debug sink and headless flag outlive a test, so the tests set what
 * they depend on themselves.
 */
#include "platform/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "tests/support/TempAppFolder.h"

namespace {

TEST(App, EnteringTheApplicationFolderMakesTheExecutablesFolderCurrent) {
    // On Linux this link names the running binary, so the expected folder comes from the system
    // and not from the code under test.
    auto executableFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    testsupport::TempAppFolder elsewhere;
    platform::EnterApplicationFolder("ignored");
    EXPECT_EQ(std::filesystem::current_path(), executableFolder);
}

TEST(App, TheTitleIsKept) {
    platform::SetAppTitle("Pugnaro v1.01");
    EXPECT_EQ(platform::AppTitle(), "Pugnaro v1.01");
}

TEST(App, AHeadlessNotificationGoesToStandardErrorAndTheDebugChannel) {
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    platform::SetNotifyHeadless(true);
    ::testing::internal::CaptureStderr();
    platform::Notify("Unsupported graphics mode.  Defaulting to 800x600", true);
    std::string written = ::testing::internal::GetCapturedStderr();
    // The sink holds a reference to the local vector, so it must be gone before the vector is.
    platform::SetDebugSink(nullptr);
    EXPECT_EQ(written, "Unsupported graphics mode.  Defaulting to 800x600\n");
    EXPECT_EQ(lines, std::vector<std::string>{"Unsupported graphics mode.  Defaulting to 800x600"});
}

TEST(AppDeathTest, ANotificationWithoutADisplayDoesNotWait) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no window, threads or X link
    // The statement runs in a child process, so the cleared variables do not reach other tests.
    // Exit code 0 is reached only if Notify returns.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            platform::SetNotifyHeadless(false);
            platform::Notify("nobody to see this", false);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "nobody to see this");
}

}  // namespace
