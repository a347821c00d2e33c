/*
 * Polls one joystick port each frame and passes its button and axes on as calls to the boxer. Both
 * boxers are looked up anew on every update, so nothing happens while they cannot be found.
 */
#include "game/TJoystickBoxerController.h"

#include "game/TBoxer.h"
#include "platform/Input.h"

std::shared_ptr<TJoystickBoxerController> TJoystickBoxerController::Create(const std::string& target, int port,
                                                                           const std::string& other) {
    platform::JoyCount();
    auto controller = std::make_shared<TJoystickBoxerController>();
    controller->SetJoystick(port);
    controller->SetTarget(target);
    controller->SetOtherBoxer(other);
    return controller;
}

int TJoystickBoxerController::SetJoystick(int port) {
    joystick_num = port;
    return 0;
}

int TJoystickBoxerController::OnUpdate() {
    TBoxerController::OnUpdate();
    // The base update has already run by now; a negative port stops only the joystick reading.
    if (joystick_num < 0) return 0;
    const Boxers boxers = FindBoxers();
    if (!boxers) return 0;
    TBoxer& boxer = *boxers.boxer;
    // Each test reads its axis anew, as a stick may move between two reads.
    if (platform::JoyHit(joystick_num, punchButton) > 0) boxer.Punch(boxers.other.get());
    // The axes are tested separately, so a stick at x 0.5, y -0.5 moves the boxer both right and
    // forward, while 0.1 on an axis does nothing.
    if (platform::JoyY(joystick_num) < -deadZone) boxer.MoveForward();
    if (platform::JoyY(joystick_num) > deadZone) boxer.MoveBackward();
    if (platform::JoyX(joystick_num) < -deadZone) boxer.MoveLeft();
    if (platform::JoyX(joystick_num) > deadZone) boxer.MoveRight();
    return 0;
}
