#pragma once

#include <memory>
#include <string>

#include "framework/TGameObject.h"

// A game object that drives another, named by key. The state updates every object of this class (and
// of its subclasses) before all others, so that input moves the boxers before their own animators run.
class TMovableGameObjectController : public TGameObject {
  public:
    std::string target_key;

    virtual int SetTarget(const std::string& key);
    // The object under target_key in the controller's state, whatever its class; none without a state.
    virtual std::shared_ptr<TGameObject> GetTarget();
};
