#pragma once

#include <memory>
#include <string>

#include "framework/TGameBase.h"

class TGameState;
namespace platform {
class ClassInfo;
}

// The base of everything a state or a game object keeps under a key: game objects, object animators
// and views. Members name one another by key and look each other up at the moment of use.
class TGameObjectBase : public TGameBase, public std::enable_shared_from_this<TGameObjectBase> {
  public:
    std::string state_key;  // emptied when the member is removed
    std::string obj_key;    // kept after removal

    // The state registered under state_key, looked up at every call.
    virtual std::shared_ptr<TGameState> GetState();
    // Called right after the state registered the member.
    virtual int OnAdd(TGameState* state);
    // Called before the state unregisters the member.
    virtual int OnRemove(TGameState* state);
    virtual std::string GetKey();

    // The registered class of the object, looked up once it is known.
    const platform::ClassInfo* RegisteredClass();

  private:
    friend class TGameState;
    // The state whose map holds the member now, so that a pass can tell without a lookup.
    const TGameState* registeredIn_ = nullptr;
    // The text of the map entry that holds it, so that a pass tells its entry without comparing keys.
    const std::string* registeredKey_ = nullptr;
    const platform::ClassInfo* class_ = nullptr;
};
