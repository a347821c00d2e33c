/*
 * Checks debug logging, which goes to a replaceable sink or nowhere, and the fatal exit, which
 * writes its message to standard error and ends the process. The fatal cases run as death tests,
 * in a child process, so the exit does not end the test program.
 */
#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(DebugLog, ASinkCapturesEveryLineInOrder) {
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    platform::DebugLog("ERROR: Cannot find texture: brick.png");
    platform::DebugLog("");
    platform::DebugLog("second");
    // Removing the sink ends the capture, so the next line must not appear in the list; the empty
    // line before it still counts as one.
    platform::SetDebugSink(nullptr);
    platform::DebugLog("after the sink is gone");
    EXPECT_EQ(lines, (std::vector<std::string>{"ERROR: Cannot find texture: brick.png", "", "second"}));
}

TEST(DebugLog, WithoutASinkLinesAreDiscarded) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    platform::DebugLog("nobody should see this");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(FatalDeathTest, WritesTheMessageToStandardErrorAndExitsWithMinusOne) {
    // Only the low eight bits of an exit status reach the parent, so -1 arrives as 255.
    EXPECT_EXIT(platform::Fatal("SetGameState: GameState does not exist"), ::testing::ExitedWithCode(255),
                "^SetGameState: GameState does not exist\n$");
}

TEST(FatalDeathTest, FlushesStandardOutputFirstAndRunsNoExitHandlers) {
    auto dieWithPendingOutput = [] {
        // Registered in the child only, this handler would betray an ordinary exit by its output.
        std::atexit([] { std::fputs("exit handler ran\n", stderr); });
        dup2(STDERR_FILENO, STDOUT_FILENO);  // what reaches standard output shows up in the captured stream
        // With no newline and no flush, this text may still sit in the buffer when Fatal is
        // called. It must come out ahead of the message.
        std::fputs("pending output, ", stdout);
        platform::Fatal("File not found");
    };
    EXPECT_EXIT(dieWithPendingOutput(), ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("pending output, File not found\n"), Not(HasSubstr("exit handler ran"))));
}

}  // namespace
