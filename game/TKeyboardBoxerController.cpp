#include "game/TKeyboardBoxerController.h"

std::shared_ptr<TKeyboardBoxerController> TKeyboardBoxerController::Create(const std::string& target, int up,
                                                                           int down, int left, int right,
                                                                           int punch, const std::string& other) {
    auto controller = std::make_shared<TKeyboardBoxerController>();
    controller->SetKeys(up, down, left, right, punch);
    controller->SetTarget(target);
    controller->SetOtherBoxer(other);
    return controller;
}

int TKeyboardBoxerController::SetKeys(int up, int down, int left, int right, int punch) {
    keys = {up, down, left, right, punch};
    return 0;
}

int TKeyboardBoxerController::OnUpdate() {
    return TBoxerController::OnUpdate();
}
