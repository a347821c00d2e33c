// settings.ini survives the program being killed while a match writes it: the ring stores the current
// view in the file whenever it changes, and F1 and F2 alternated change it every other frame.
//
// The game runs in a child process of its own (this test program started again for this one test, so
// that it inherits no thread or open device), from the program's start-up in simulated time, drawing
// nothing, and is killed with SIGKILL at a random moment of its match.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "framework/TTarnIni.h"
#include "game/GameSettings.h"
#include "game/RingKeys.h"
#include "game/StateKeys.h"
#include "tests/game/harness/GameHarness.h"

namespace {

// In the child: the descriptor it reports on, and the parent's application folder, which it plays in.
constexpr const char* childEnv = "PUGNARO_KILL_CHILD_FD";
constexpr const char* childFolderEnv = "PUGNARO_KILL_CHILD_FOLDER";
constexpr int kills = 20;
constexpr int f1 = 112;
constexpr int f2 = 113;
// How long a child plays its match before it is killed, at most.
constexpr int longestMatchMs = 400;
// A child left alone stops by itself after this many frames of its match.
constexpr int childFrameLimit = 200000;

// Every section the game reads, in the order and form the file's own save writes them, and one of
// nobody's, which must survive too.
std::string SettingsWithView(const char* view) {
    auto ini = TTarnIni::Create("unused.ini");
    ini->SetSectionValue("video", "resolution", "800x600");
    ini->SetSectionValue("video", "fullscreen", "false");
    ini->SetSectionValue("views", "default", view);
    for (const gamesettings::BoxerControls* controls : {&gamesettings::white, &gamesettings::black})
        for (const gamesettings::Key* key : {&controls->up, &controls->down, &controls->left, &controls->right,
                                             &controls->punch, &controls->joystick})
            ini->SetSectionValue(key->section, key->name, key->defaultValue);
    ini->SetSectionValue("notes", "kept", "\"by everyone\"");
    return ini->GetIniText();
}

class SettingsKill : public gametest::GameHarness {
  protected:
    // The child's part: through the title's "2 PLAYERS" into the ring, one byte on the descriptor, then
    // F1 and F2 in turn, each held one frame, until killed.
    [[noreturn]] void PlayUntilKilled(int report, const char* folder) {
        // Its own folder would outlive it: it is killed before its fixture ends.
        std::error_code ignored;
        std::filesystem::remove_all(app.Path(), ignored);
        if (!folder || chdir(folder) != 0) _exit(5);
        StartGame();
        if (!RunUntilState(titleScreenKey, 500) || !ClickLabel("2 PLAYERS") || !RunUntilState(boxingRingKey))
            _exit(2);
        if (write(report, "r", 1) != 1) _exit(3);
        for (int frame = 0; frame < childFrameLimit; frame += 2) {
            TapKey(frame % 4 == 0 ? f2 : f1);
            RunFrames(2);
        }
        _exit(4);
    }

    // This test program again, for this test only, as the child; the descriptor it reports on is the
    // write end of the pipe. The read end, or -1.
    pid_t StartChild(int& readEnd) {
        int ends[2];
        if (pipe(ends) != 0) return -1;
        const std::string filter = std::string("--gtest_filter=") +
                                   ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "." +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string fd = std::to_string(ends[1]);
        pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            setenv(childEnv, fd.c_str(), 1);
            setenv(childFolderEnv, app.Path().c_str(), 1);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
            execl("/proc/self/exe", "game_long_tests", filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        readEnd = ends[0];
        return pid;
    }
};

TEST_F(SettingsKill, AMatchKilledAtAnyMomentLeavesTheFileWholeWithOneOfTheTwoViews) {
    if (const char* report = std::getenv(childEnv)) PlayUntilKilled(std::atoi(report), std::getenv(childFolderEnv));

    const std::string ortho = SettingsWithView(orthoViewKey);
    const std::string overhead = SettingsWithView(overheadViewKey);
    ASSERT_NE(ortho, overhead);
    std::mt19937 random(36);
    std::uniform_int_distribution<int> moment(0, longestMatchMs);
    app.Write("settings.ini", ortho);
    int sawOverhead = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int readEnd = -1;
        const pid_t child = StartChild(readEnd);
        ASSERT_GT(child, 0);
        char ready = 0;
        const bool inRing = read(readEnd, &ready, 1) == 1;
        close(readEnd);
        if (inRing) std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(inRing) << "the child ended before its match, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        const std::string left = app.Read("settings.ini");
        ASSERT_TRUE(left == ortho || left == overhead) << left;
        sawOverhead += left == overhead;
    }
    // How many kills fell after a write of the other view, for the record.
    RecordProperty("kills_leaving_the_overhead_view", sawOverhead);
}

}  // namespace
