#include "framework/TGameObject.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"
#include "platform/TypeRegistry.h"

int TGameState::QueueGameObjectForDeletion(const std::string& key) {
    GameObjectDeleteQueue.push_back(key);
    return 0;
}

std::shared_ptr<TGameObject> TGameState::GetGameObject(const std::string& key) {
    auto it = GameObjects.find(key);
    return it == GameObjects.end() ? nullptr : it->second;
}

std::shared_ptr<TGameObject> TGameState::AddGameObject(const std::string& key, std::shared_ptr<TGameObject> object) {
    if (GetGameObject(key)) RemoveGameObject(key);
    object->state_key = state_key;
    object->obj_key = key;
    GameObjects[key] = object;
    object->registeredIn_ = this;
    object->OnAdd(this);
    return object;
}

int TGameState::RemoveGameObject(const std::string& key) {
    // Held until the removal is done, also when Destroy comes back here.
    std::shared_ptr<TGameObject> object = GetGameObject(key);
    if (!object) return 0;
    object->OnRemove(this);
    GameObjects.erase(key);
    object->registeredIn_ = nullptr;
    object->Destroy();
    object->state_key.clear();
    return 0;
}

int TGameState::ClearGameObjects() {
    for (const std::string& key : GetMapStringKeys(GameObjects)) RemoveGameObject(key);
    return 0;
}

std::vector<std::shared_ptr<TGameObject>> TGameState::GetGameObjects(const std::string& className) {
    const platform::ClassInfo* named = className.empty() ? nullptr : platform::FindClass(className);
    std::vector<std::shared_ptr<TGameObject>> found;
    for (const auto& [key, object] : GameObjects) {
        const platform::ClassInfo* cls = object->RegisteredClass();
        if (className.empty() || (cls && (cls->Name() == className || (named && cls->Extends(*named)))))
            found.push_back(object);
    }
    return found;
}

bool TGameState::Holds(const TGameObject& object, const std::string& key) const {
    return object.registeredIn_ == this && object.obj_key == key;
}
