/*
 * Polls five configurable keys each frame and passes them on as calls to the boxer, looking the
 * boxers up anew on every update. SetKeys may change the keys at any time; the next update uses
 * them.
 */
#include "game/TKeyboardBoxerController.h"

#include "game/TBoxer.h"
#include "gui/vv_TVelvarn.h"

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
    // The order must match the index constants upKey to punchKey, through which OnUpdate reads the
    // array.
    keys = {up, down, left, right, punch};
    return 0;
}

int TKeyboardBoxerController::OnUpdate() {
    TBoxerController::OnUpdate();
    const Boxers boxers = FindBoxers();
    if (!boxers) return 0;
    TBoxer& boxer = *boxers.boxer;
    // A punch needs a fresh press, while the moves below repeat for as long as their key is held.
    if (vv_TVelvarn::IsKeyHit(keys[punchKey])) boxer.Punch(boxers.other.get());
    if (vv_TVelvarn::IsKeyDown(keys[upKey])) boxer.MoveForward();
    if (vv_TVelvarn::IsKeyDown(keys[downKey])) boxer.MoveBackward();
    if (vv_TVelvarn::IsKeyDown(keys[leftKey])) boxer.MoveLeft();
    if (vv_TVelvarn::IsKeyDown(keys[rightKey])) boxer.MoveRight();
    return 0;
}
