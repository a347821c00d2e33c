/*
 * Holds keys rather than pointers and looks the objects up in the player's state on each call, so
 * an object replaced under the same key is found at the next lookup. The setters store a key
 * unchecked; one that leads to no object of the right class shows as null from the getters.
 */
#include "framework/TPlayerGameObject.h"

#include "framework/TGameState.h"
#include "framework/TMovableGameObject.h"
#include "framework/TMovableGameObjectController.h"

int TPlayerGameObject::SetController(const std::string& key) {
    controller = key;
    return 0;
}

int TPlayerGameObject::SetAvatar(const std::string& key) {
    avatar = key;
    return 0;
}

std::shared_ptr<TMovableGameObjectController> TPlayerGameObject::GetController() {
    std::shared_ptr<TGameState> state = GetState();
    return state ? std::dynamic_pointer_cast<TMovableGameObjectController>(state->GetGameObject(controller)) : nullptr;
}

std::shared_ptr<TMovableGameObject> TPlayerGameObject::GetAvatar() {
    std::shared_ptr<TGameState> state = GetState();
    return state ? std::dynamic_pointer_cast<TMovableGameObject>(state->GetGameObject(avatar)) : nullptr;
}
