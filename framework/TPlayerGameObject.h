#pragma once

#include <memory>
#include <string>

#include "framework/TGameObject.h"

class TMovableGameObject;
class TMovableGameObjectController;

// A player record: the keys of the object it plays (its avatar) and of the controller that drives it,
// both in its own state.
class TPlayerGameObject : public TGameObject {
  public:
    std::string avatar;
    std::string controller;

    virtual int SetController(const std::string& key);
    virtual int SetAvatar(const std::string& key);
    // The controller under its key in the player's state; none without a state, a registered object,
    // or when that object is no controller.
    virtual std::shared_ptr<TMovableGameObjectController> GetController();
    // The movable object under its key in the player's state; none likewise.
    virtual std::shared_ptr<TMovableGameObject> GetAvatar();
};
