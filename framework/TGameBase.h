#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Object.h"

class TGameResource;

// Common base of the game, states, game objects, animators, views and resources: named integer flags,
// named resources and the class name. The operations call one another through their virtual slots, so
// a subclass that overrides one changes the others that use it.
class TGameBase : public platform::Object {
  public:
    // Held by reference, never freed here: a resource's owner frees it.
    std::map<std::string, std::shared_ptr<TGameResource>> GameResources;
    // Each flag's value as decimal text.
    std::map<std::string, std::string> GameFlags;

    // RemoveFlag, then stores the value.
    virtual int SetFlag(const std::string& name, int value);
    // 0 when no flag of that name is set.
    virtual int GetFlag(const std::string& name);
    virtual int RemoveFlag(const std::string& name);
    virtual int ClearFlags();
    // RemoveGameResource, then registers the resource; gives the resource passed.
    virtual std::shared_ptr<TGameResource> AddGameResource(const std::string& name,
                                                           std::shared_ptr<TGameResource> resource);
    // Drops the entry when IsGameResource; the resource itself lives on with its other holders.
    virtual int RemoveGameResource(const std::string& name);
    virtual int IsGameResource(const std::string& name);
    virtual std::shared_ptr<TGameResource> GetGameResource(const std::string& name);
    // RemoveGameResource for each name, in ascending order.
    virtual int ClearResources();
    // The registered name of the object's most derived class.
    virtual std::string GetType();
};
