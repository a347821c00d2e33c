/*
 * Keeps named flags and resources in two maps and looks up the object's class name. Adding first
 * removes an entry of the same name through the virtual remove method, so overrides see
 * replacements too.
 */
#include "framework/TGameBase.h"

#include <cassert>

#include "framework/TGameResource.h"
#include "framework/ValueTypes.h"
#include "platform/Convert.h"
#include "platform/TypeRegistry.h"

int TGameBase::SetFlag(const std::string& name, int value) {
    RemoveFlag(name);
    GameFlags[name] = platform::IntToText(value);
    return 0;
}

int TGameBase::GetFlag(const std::string& name) {
    auto it = GameFlags.find(name);
    // An unset flag and one set to 0 read the same.
    return it == GameFlags.end() ? 0 : platform::TextToInt(it->second);
}

int TGameBase::RemoveFlag(const std::string& name) {
    GameFlags.erase(name);
    return 0;
}

int TGameBase::ClearFlags() {
    GameFlags.clear();
    return 0;
}

std::shared_ptr<TGameResource> TGameBase::AddGameResource(const std::string& name,
                                                          std::shared_ptr<TGameResource> resource) {
    RemoveGameResource(name);
    GameResources[name] = resource;
    return resource;
}

int TGameBase::RemoveGameResource(const std::string& name) {
    if (IsGameResource(name)) GameResources.erase(name);
    return 0;
}

// A name registered with a null resource counts as absent.
int TGameBase::IsGameResource(const std::string& name) { return GetGameResource(name) ? 1 : 0; }

std::shared_ptr<TGameResource> TGameBase::GetGameResource(const std::string& name) {
    auto it = GameResources.find(name);
    return it == GameResources.end() ? nullptr : it->second;
}

int TGameBase::ClearResources() {
    // The loop walks a list of names because each removal erases from the map.
    for (const std::string& name : GetMapStringKeys(GameResources)) RemoveGameResource(name);
    return 0;
}

std::string TGameBase::GetType() {
    const platform::ClassInfo* cls = platform::ClassOf(*this);
    assert(cls && "a framework class was not registered");
    // With asserts compiled out, an unregistered class gives an empty name.
    return cls ? cls->Name() : std::string();
}
