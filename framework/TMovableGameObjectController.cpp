/*
 * Keeps a key rather than a pointer, so each GetTarget call finds whatever the state then holds
 * under it.
 */
#include "framework/TMovableGameObjectController.h"

#include "framework/TGameState.h"

int TMovableGameObjectController::SetTarget(const std::string& key) {
    target_key = key;
    return 0;
}

std::shared_ptr<TGameObject> TMovableGameObjectController::GetTarget() {
    std::shared_ptr<TGameState> state = GetState();
    return state ? state->GetGameObject(target_key) : nullptr;
}
