#include "game/TJoystickBoxerController.h"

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
    return TBoxerController::OnUpdate();
}
