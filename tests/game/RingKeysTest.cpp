// The ring's keys during a match: F1 to F7 choose the view, settings.ini follows every change and is
// left alone while nothing changes, and the view chosen is the first of the next match and start-up.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TEntity.h"
#include "engine/commands/EntityCommands.h"
#include "framework/TGameView.h"
#include "framework/TTarnIni.h"
#include "game/TBoxingRingKeyInputAnimator.h"
#include "game/TRing.h"
#include "platform/Input.h"
#include "tests/game/RingHarness.h"

namespace {

using gametest::RingBoxer;
using gametest::RingState;

// Drives the ring through injected keys and compares the view name the ring state holds with the
// exact text of settings.ini. A test begins with EnterAndRun, or with SetUpMatch where the first
// ring frame is itself under test. The file is written while ring frames run, so a check of it
// comes after RunFrames or Press. Stamp and StampOf tell a file left alone from one written again
// with the same text.
class RingKeys : public gametest::RingHarness<gametest::GameHarness> {
  protected:
    // The ring entered and a first frame run in it.
    void EnterAndRun() {
        EnterRing();
        RunFrames(1);
    }
    // Tapped in the next frame, seen in the one after.
    void Press(int code) {
        TapKey(code);
        RunFrames(2);
    }
    // settings.ini as this harness's match leaves it: the start-up's [video], then the view.
    std::string SettingsWith(const std::string& view) const {
        // Compared byte for byte, so CRLF line ends, the blank line after each section and the
        // section order all count. [video] is there without a value.
        return "[video]\r\n\r\n[views]\r\ndefault=" + view + "\r\n\r\n";
    }
};

// The inode shows a file replaced by a new one; size and modification time, down to nanoseconds,
// show one rewritten in place.
struct Stamp {
    ino_t inode;
    off_t size;
    long seconds, nanoseconds;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

Stamp StampOf(const char* path) {
    struct stat info {};
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(stat(path, &info), 0) << path;
    return {info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// F keys count from 1 and the table from 0, so F1 is entry 0 and F7 entry 6; at() throws for a
// number outside the table.
int Code(int fKey) { return TBoxingRingKeyInputAnimator::viewKeys.at(fKey - 1).code; }

TEST_F(RingKeys, FOneToFSevenChooseTheirViewsAndTheSettingsFollow) {
    // F1 comes last because the ring starts in ortho_view: in this order each press changes the
    // view, and no row passes on what was there before.
    const std::vector<std::pair<int, const char*>> rows{
        {2, "overhead_view"},
        {3, "overhead_angled_view"},
        {4, "overhead_angled_white_corner"},
        {5, "overhead_angled_black_corner"},
        {6, "boxer1_view"},
        {7, "boxer2_view"},
        {1, "ortho_view"},
    };
    EnterAndRun();
    ASSERT_EQ(app.Read("settings.ini"), SettingsWith("ortho_view"));
    for (const auto& [fKey, view] : rows) {
        SCOPED_TRACE("F" + std::to_string(fKey));
        // F1 is 112 and F7 is 118.
        EXPECT_EQ(Code(fKey), 111 + fKey);
        Press(Code(fKey));
        EXPECT_EQ(RingState()->currentGameView, view);
        EXPECT_EQ(app.Read("settings.ini"), SettingsWith(view));
    }
}

TEST_F(RingKeys, SeveralInOneFrameLeaveTheLastOfFOneToFSeven) {
    EnterAndRun();
    // F6 goes down before F2 in the same frame, yet F6's view is expected: the place in the key
    // table decides, not the order of the presses.
    AtFrame(0, [] {
        platform::InjectKey(Code(6), true);
        platform::InjectKey(Code(2), true);
    });
    AtFrame(1, [] {
        platform::InjectKey(Code(6), false);
        platform::InjectKey(Code(2), false);
    });
    RunFrames(2);
    EXPECT_EQ(RingState()->currentGameView, "boxer1_view");
    EXPECT_EQ(app.Read("settings.ini"), SettingsWith("boxer1_view"));
}

TEST_F(RingKeys, FOneInTheTopViewKeepsItFlat) {
    EnterAndRun();
    ASSERT_EQ(RingState()->currentGameView, "ortho_view");
    Press(Code(1));
    auto ring = std::dynamic_pointer_cast<TRing>(RingState()->GetGameObject(ringKey));
    TEntity* mesh = ring->GetNodeObject();
    // Choosing the view already shown must set the flat look again, not toggle it: ring child 1
    // stays hidden, the mesh untextured and the boxers' cel lines off.
    EXPECT_EQ(GetChild(mesh, 1)->hide, 1);
    EXPECT_EQ(mesh->brush->no_texs, 1);
    for (const char* key : boxerKeys) EXPECT_EQ(RingBoxer(key)->cel_lines_are_hidden, 1) << key;
    EXPECT_EQ(RingState()->GetGameView("ortho_view")->cameras.front()->hide, 0);
}

TEST_F(RingKeys, FramesWithoutAChangeLeaveTheFileUntouched) {
    EnterAndRun();
    const Stamp first = StampOf("settings.ini");
    RunFrames(30);
    EXPECT_EQ(StampOf("settings.ini"), first);
    Press(Code(3));
    const Stamp changed = StampOf("settings.ini");
    // A new inode means a change puts a new file in the old one's place instead of writing into
    // it.
    EXPECT_NE(changed.inode, first.inode);
    RunFrames(30);
    EXPECT_EQ(StampOf("settings.ini"), changed);
    // The same view again changes no text.
    Press(Code(3));
    EXPECT_EQ(StampOf("settings.ini"), changed);
}

TEST_F(RingKeys, WithoutSettingsAOnePlayerMatchsFirstFrameWritesTheSectionsReadAndTheViewOnly) {
    SetUpMatch(singlePlayerInitKey);
    // Entering the ring writes nothing yet; the file first appears with the frame below.
    ASSERT_FALSE(std::filesystem::exists("settings.ini"));
    RunFrames(1);
    EXPECT_EQ(app.Read("settings.ini"),
              "[video]\r\n\r\n[white]\r\n\r\n[views]\r\ndefault=ortho_view\r\n\r\n");
}

TEST_F(RingKeys, AChangeHeldInMemoryReachesTheFileWithTheNextFrame) {
    EnterAndRun();
    // Set directly in the settings object, with no key pressed, so the write has to come from the
    // frame noticing changed text.
    game->settings->SetSectionValue("video", "fullscreen", "true");
    RunFrames(1);
    EXPECT_EQ(app.Read("settings.ini"),
              "[video]\r\nfullscreen=true\r\n\r\n[views]\r\ndefault=ortho_view\r\n\r\n");
}

TEST_F(RingKeys, AMatchEndedInTheBlackBoxersViewStartsTheNextMatchAndStartUpInIt) {
    EnterAndRun();
    Press(Code(7));
    LeaveRing();
    EnterRing();
    EXPECT_EQ(RingState()->currentGameView, "boxer2_view");
    LeaveRing();

    // A new start-up in the same folder.
    TearDown();
    // Pairs with the TearDown above, so that the framework's own TearDown after the test body has
    // a set-up fixture to end.
    SetUp();
    EnterRing();
    EXPECT_EQ(RingState()->currentGameView, "boxer2_view");
    // The name alone would not prove the view is applied; the black boxer's camera must also be
    // showing.
    EXPECT_EQ(RingBoxer(blackBoxerKey)->boxer_cam->hide, 0);
}

}  // namespace
