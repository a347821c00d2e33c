// The network screen, which no entry of the menu leads to: what it prepares in the ring state, and
// that this reaches the next one-player match.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/TGameObject.h"
#include "game/RingKeys.h"
#include "game/TAIBoxerController.h"
#include "game/TJoystickBoxerController.h"
#include "game/TKeyboardBoxerController.h"
#include "game/TNetworkInit.h"
#include "game/TPlayer.h"
#include "platform/Input.h"
#include "platform/TypeRegistry.h"
#include "tests/game/ControllerHarness.h"
#include "tests/game/MenuScreens.h"

namespace {

// Checks the five objects that the network screen puts into the boxing ring state in its first
// update after being entered, and that they outlast the screen. The tests fetch them from the ring
// state by key and compare pointers to tell a kept object from a replaced one. One scenario goes
// on through BACK and 1 PLAYER into a match and pushes the stick to see the boxer move. The last
// test looks up the menu screens' classes in the type registry.
const char* const preparedKeys[] = {whitePlayerKey, whiteKeyControllerKey, whiteJoystickControllerKey,
                                    blackPlayerKey, blackKeyControllerKey};

std::shared_ptr<TGameState> Ring() { return TGame::GetGameState(boxingRingKey); }

// The map has an entry for each prepared key, null where the ring state has no such object.
// Comparing two of these maps therefore compares the identity of the objects, not their contents.
std::map<std::string, std::shared_ptr<TGameObject>> Prepared() {
    std::map<std::string, std::shared_ptr<TGameObject>> objects;
    for (const char* key : preparedKeys) objects[key] = Ring()->GetGameObject(key);
    return objects;
}

using NetworkScreen = gametest::MenuScreens;

TEST_F(NetworkScreen, ItsFirstUpdatePreparesTheWhiteBoxerWithAJoystickOnPort1AgainstTheComputer) {
    StartToTitle("[white]\nKB_PUNCH=32\n");
    OpenNetwork();
    // Entering the screen creates nothing yet; the objects appear with the first update.
    EXPECT_EQ(Ring()->GetGameObject(whitePlayerKey), nullptr);
    RunFrames(1);
    auto player1 = std::dynamic_pointer_cast<TPlayer>(Ring()->GetGameObject(whitePlayerKey));
    auto player2 = std::dynamic_pointer_cast<TPlayer>(Ring()->GetGameObject(blackPlayerKey));
    ASSERT_TRUE(player1 && player2);
    EXPECT_EQ(player1->avatar, whiteBoxerKey);
    EXPECT_EQ(player1->controller, whiteKeyControllerKey);
    EXPECT_EQ(player2->avatar, blackBoxerKey);
    EXPECT_EQ(player2->controller, blackKeyControllerKey);
    auto keys =
        std::dynamic_pointer_cast<TKeyboardBoxerController>(Ring()->GetGameObject(whiteKeyControllerKey));
    ASSERT_NE(keys, nullptr);
    // Slot 4 takes the 32 that the file gives for KB_PUNCH. The file says nothing about slot 0,
    // which holds 38 all the same.
    EXPECT_EQ(keys->keys[4], 32);
    EXPECT_EQ(keys->keys[0], 38);
    auto joystick = std::dynamic_pointer_cast<TJoystickBoxerController>(
        Ring()->GetGameObject(whiteJoystickControllerKey));
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->joystick_num, TNetworkInit::joystickPort);
    EXPECT_EQ(joystick->other_boxer_key, blackBoxerKey);
    // Despite its name, the black key-controller key holds the computer's controller here, not a
    // keyboard one.
    EXPECT_NE(std::dynamic_pointer_cast<TAIBoxerController>(Ring()->GetGameObject(blackKeyControllerKey)),
              nullptr);
    EXPECT_EQ(Ring()->GetGameObject(blackJoystickControllerKey), nullptr);
}

TEST_F(NetworkScreen, EnteredTwiceItsFiveObjectsAreReplaced) {
    StartToTitle();
    OpenNetwork();
    RunFrames(1);
    // Holding the first set keeps those objects alive, so a new object cannot be given an old
    // one's address and the pointer comparison below stays reliable.
    const auto first = Prepared();
    RunFrames(3);
    EXPECT_EQ(Prepared(), first);  // once per entering
    ASSERT_TRUE(ClickLabel("BACK"));
    ASSERT_EQ(CurrentStateKey(), titleScreenKey);
    OpenNetwork();
    RunFrames(1);
    const auto second = Prepared();
    for (const char* key : preparedKeys) {
        ASSERT_NE(second.at(key), nullptr) << key;
        EXPECT_NE(second.at(key), first.at(key)) << key;
    }
    // The new objects took over the same keys; had they been added beside the old ones, there
    // would be ten.
    EXPECT_EQ(Ring()->GameObjects.size(), 5u);
}

// What the screen prepared stays in the ring state, so the next one-player match has the joystick too.
class NetworkThenMatch : public gametest::ControllerHarness {
  protected:
    // The boxer's move in the second frame with port's y axis so; then the stick centred.
    gametest::FrameMove MoveWithStick(int port, float y) {
        // The stick is pushed in one frame and the move measured in the next. The centring
        // afterwards gets a frame too, so that the push does not carry over into a following call.
        AtFrame(0, [=] { platform::InjectJoyAxis(port, yAxis, y); });
        RunFrames(1);
        const gametest::FrameMove move = NextFrameMove(whiteBoxerKey);
        AtFrame(0, [=] { platform::InjectJoyAxis(port, yAxis, 0); });
        RunFrames(1);
        return move;
    }

    static constexpr int yAxis = 1;
};

TEST_F(NetworkThenMatch, BackThenOnePlayerGivesTheWhiteBoxerTheJoystickOnPort1Too) {
    StartToTitle();
    TGame::GetCurrentGameState()->SetNextState(networkInitKey);
    ASSERT_TRUE(RunUntilState(networkInitKey));
    RunFrames(1);
    ASSERT_TRUE(ClickLabel("BACK"));
    ASSERT_TRUE(ClickLabel("1 PLAYER"));
    ASSERT_TRUE(RunUntilState(boxingRingKey));
    gametest::RingState()->StartMatch();
    auto joystick = std::dynamic_pointer_cast<TJoystickBoxerController>(
        gametest::RingState()->GetGameObject(whiteJoystickControllerKey));
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->joystick_num, TNetworkInit::joystickPort);
    ExpectMove(MoveWithStick(TNetworkInit::joystickPort, -1.0f), TBoxer::moveSpeed, 0);
    // The same push on port 0 must leave the boxer still, which shows that the controller listens
    // to its own port and not to whichever stick moves.
    ExpectStill(MoveWithStick(0, -1.0f));
}

TEST_F(NetworkScreen, EveryGameClassIsFoundByItsNameInAnyLetterCase) {
    StartGame();
    for (const char* name : {"ttitlescreen", "TOPTIONSSCREEN", "tCreditsScreen", "TNetworkinit"}) {
        // The spellings differ from the classes' own in letter case only, while the base class's
        // name is compared exactly. The null check comes first because the lines below use the
        // result.
        const platform::ClassInfo* info = platform::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->Base()->Name(), "TPugnaroGameState") << name;
        EXPECT_TRUE(info->CanCreate()) << name;
    }
}

}  // namespace
