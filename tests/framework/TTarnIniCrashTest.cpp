/*
 * Forks a child that saves settings, stops it by a kill or a file size limit, then checks from the
 * parent what is left on disk. For the kill test the two possible texts are taken from GetIniText
 * before the first fork, so the file must match one of them byte for byte. The temporary folder is
 * set up before any save, because the names used are relative.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "framework/TTarnIni.h"
#include "tests/framework/SettingsFiles.h"
#include "tests/support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

// A settings object whose text is one long value, so that each save takes a while to write.
std::shared_ptr<TTarnIni> Settings(char fill) {
    auto ini = TTarnIni::Create("s.ini");
    ini->SetSectionValue("video", "resolution", std::string(64 * 1024, fill));
    ini->SetSectionValue("white", "KB_UP", "38");
    return ini;
}

TEST(SettingsCrashSafety, KilledWhileSavingLeavesOneWholeVersion) {
    testsupport::TempAppFolder folder;
    const std::string a = Settings('a')->GetIniText();
    const std::string b = Settings('b')->GetIniText();
    // Puts a whole version in place first, so a child killed before its first write still leaves
    // something valid to find.
    Settings('a')->Save(1);
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int round = 0; round < 100; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto first = Settings('a');
            auto second = Settings('b');
            for (;;) {
                // The two texts alternate because a save whose text is already in the file writes
                // nothing. The loop ends only by the kill, so the child never returns into the
                // test runner.
                first->Save(1);
                second->Save(1);
            }
        }
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child makes sure it is gone before the file is read.
        waitpid(child, &status, 0);
        std::string now = ReadBytes("s.ini");
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST(SettingsCrashSafety, FailedWriteKeepsTheOldFileAndNoTemporary) {
    testsupport::TempAppFolder folder;
    WriteBytes("s.ini", "[old]\r\n\r\n");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past the limit fails with an error instead of ending the process.
        signal(SIGXFSZ, SIG_IGN);
        // The 64 KiB value cannot fit in 1024 bytes, so the write fails partway. Only the child is
        // limited.
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        Settings('x')->Save(1);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes("s.ini"), "[old]\r\n\r\n");
    EXPECT_FALSE(fs::exists("s.ini.tmp"));
}

}  // namespace
