/*
 * Registers, finds and removes the state's game objects. Register and Unregister keep the map, the
 * object's keys and its hooks in step and mark the kept pass order as out of date. Queued keys
 * wait until PostUpdateObjects has run the objects' post-updates.
 */
#include "framework/TGameObject.h"
#include "framework/TGameState.h"
#include "framework/TMovableGameObjectController.h"
#include "framework/ValueTypes.h"
#include "platform/Log.h"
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
    // Register would overwrite an old entry without calling its OnRemove or Destroy, so the key is
    // freed first.
    if (GetGameObject(key)) RemoveGameObject(key);
    // Set before Register, because passes copy this flag into their entries and OnAdd may already
    // start one.
    object->controller_ = dynamic_cast<const TMovableGameObjectController*>(object.get()) != nullptr;
    if (!object->RegisteredClass())
        platform::DebugLog("[framework] game object \"" + key +
                           "\" is of a class the type registry does not know: no class name selects it");
    Register(GameObjects, key, object);
    return object;
}

int TGameState::RemoveGameObject(const std::string& key) {
    Unregister(GameObjects, key);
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
        // An object whose class is not registered has no cls and is found only with an empty name.
        // When the registry does not know className, only the exact name comparison is left.
        if (className.empty() || (cls && (cls->Name() == className || (named && cls->Extends(*named)))))
            found.push_back(object);
    }
    return found;
}

// obj_key stays after removal, so a matching key proves nothing unless registeredIn_ is this
// state.
bool TGameState::Holds(const TGameObject& object, const std::string& key) const {
    // The very text it was registered under is its key; another text is compared.
    return object.registeredIn_ == this && (object.registeredKey_ == &key || object.obj_key == key);
}
