// The joystick controllers in a running match: the dead zones, one punch per frame's presses, ports
// from settings.ini, and a disabled or empty port that moves nothing.
#include <gtest/gtest.h>

#include <string>

#include "framework/TGame.h"
#include "game/GameSettings.h"
#include "game/RingKeys.h"
#include "game/TJoystickBoxerController.h"
#include "platform/Convert.h"
#include "platform/Input.h"
#include "tests/game/ControllerHarness.h"

namespace {

using gametest::FrameMove;
using gametest::RingBoxer;
using gametest::RingState;

// On the y axis a negative value moves the boxer forward, and on the x axis a negative value moves
// it to its left.
constexpr int xAxis = 0;
constexpr int yAxis = 1;
// What a boxer covers in one frame. The stick has no partial speed: past the dead zone, -0.21 and
// -1.0 give the same step.
constexpr float step = TBoxer::moveSpeed;

class JoystickController : public gametest::ControllerHarness {
  protected:
    // The cast gives null if the key holds no joystick controller.
    std::shared_ptr<TJoystickBoxerController> Controller(const std::string& key) {
        return std::dynamic_pointer_cast<TJoystickBoxerController>(RingState()->GetGameObject(key));
    }

    // The boxer's move in the second frame with the stick of the port so; then the stick centred.
    FrameMove MoveWithStick(int port, int axis, float value, const std::string& boxerKey) {
        // The first frame lets the injected value arrive, and the move is measured in the one
        // after it. Centring the stick and running one more frame lets the next call start from
        // rest.
        AtFrame(0, [=] { platform::InjectJoyAxis(port, axis, value); });
        RunFrames(1);
        const FrameMove move = NextFrameMove(boxerKey);
        AtFrame(0, [=] { platform::InjectJoyAxis(port, axis, 0); });
        RunFrames(1);
        return move;
    }
};

TEST_F(JoystickController, AnAxisMovesTheBoxerOnlyBeyondItsDeadZone) {
    Fight();
    const struct {
        int axis;
        float value;
        // A value of exactly 0.2 either way still counts as rest, and 0.21 moves the boxer. The
        // move in the other direction must stay zero.
        float forward, left;
    } rows[] = {
        {yAxis, -0.2f, 0, 0},    {yAxis, -0.21f, step, 0}, {yAxis, 0.2f, 0, 0},  {yAxis, 0.21f, -step, 0},
        {yAxis, -1.0f, step, 0}, {yAxis, 1.0f, -step, 0},  {xAxis, -0.2f, 0, 0}, {xAxis, -0.21f, 0, step},
        {xAxis, 0.2f, 0, 0},     {xAxis, 0.21f, 0, -step}, {xAxis, 0.0f, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.axis) + " at " + std::to_string(row.value));
        ExpectMove(MoveWithStick(0, row.axis, row.value, whiteBoxerKey), row.forward, row.left);
    }
}

TEST_F(JoystickController, TwoPressesOfButtonZeroInOneFrameStartOnePunchAndLeaveNoneQueued) {
    Fight();
    AtFrame(0, [] {
        for (int i = 0; i < 2; ++i) {
            platform::InjectJoyButton(0, 0, true);
            platform::InjectJoyButton(0, 0, false);
        }
    });
    // The window of 120 frames is there to let a queued second punch show itself; the count would
    // then be 2.
    EXPECT_EQ(PunchesOver(whiteBoxerKey, 120), 1);
    // A press while the punch is under way is used up by it.
    AtFrame(0, [] { platform::InjectJoyButton(0, 0, true); });
    AtFrame(1, [] { platform::InjectJoyButton(0, 0, false); });
    // Pressed again three frames after the punch began, and after the first press was released in
    // frame 1, so it is a new press and not a held button.
    AtFrame(3, [] {
        platform::InjectJoyButton(0, 0, true);
        platform::InjectJoyButton(0, 0, false);
    });
    EXPECT_EQ(PunchesOver(whiteBoxerKey, 120), 1);
}

TEST_F(JoystickController, PortsComeFromEachBoxersJoystickSetting) {
    // The ports are crossed, white on 1 and black on 0, so a controller that kept to port 0 for
    // white would fail.
    app.Write("settings.ini", "[white]\nJOYSTICK=1\n[black]\nJOYSTICK=0\n");
    Fight();
    EXPECT_EQ(Controller(whiteJoystickControllerKey)->joystick_num, 1);
    EXPECT_EQ(Controller(blackJoystickControllerKey)->joystick_num, 0);
    ExpectMove(MoveWithStick(1, yAxis, -1, whiteBoxerKey), step, 0);
    ExpectMove(MoveWithStick(0, yAxis, -1, blackBoxerKey), step, 0);
}

TEST_F(JoystickController, ANegativePortOrAPortWithoutAJoystickMovesNothing) {
    // The settings must be loaded before the loop can write to them; each Fight then takes up the
    // new port.
    StartToTitle();
    for (const char* port : {"-1", "5"}) {
        SCOPED_TRACE(port);
        gamesettings::Write(*game->settings, gamesettings::white.joystick, port);
        Fight();
        // The controller keeps the number as given, even when no joystick can answer to it.
        EXPECT_EQ(Controller(whiteJoystickControllerKey)->joystick_num, platform::TextToInt(port));
        // Port 0, where the white stick would be by default, is pushed and pressed.
        AtFrame(0, [] {
            platform::InjectJoyAxis(0, yAxis, -1);
            platform::InjectJoyButton(0, 0, true);
        });
        ExpectStill(NextFrameMove(whiteBoxerKey));
        // A second frame, because a stick pushed in one frame is measured in the next, as in
        // MoveWithStick.
        ExpectStill(NextFrameMove(whiteBoxerKey));
        EXPECT_EQ(RingBoxer(whiteBoxerKey)->is_punching, 0);
        // Lets go of port 0 and runs a frame, so that the push does not carry over into the next
        // port's pass.
        AtFrame(0, [] {
            platform::InjectJoyAxis(0, yAxis, 0);
            platform::InjectJoyButton(0, 0, false);
        });
        RunFrames(1);
    }
}

}  // namespace
