#include "game/TAIBoxerController.h"

std::shared_ptr<TAIBoxerController> TAIBoxerController::Create(const std::string& target,
                                                               const std::string& other) {
    auto controller = std::make_shared<TAIBoxerController>();
    controller->SetTarget(target);
    controller->SetOtherBoxer(other);
    return controller;
}

int TAIBoxerController::OnUpdate() {
    return TBoxerController::OnUpdate();
}
