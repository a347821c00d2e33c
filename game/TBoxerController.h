#pragma once

#include <memory>
#include <string>

#include "framework/TMovableGameObjectController.h"

class TBoxer;

// Steers one boxer of the ring (its target) against another: the common base of the keyboard, joystick
// and computer controllers, which look both boxers up by key at every update.
class TBoxerController : public TMovableGameObjectController {
  public:
    std::string other_boxer_key;

    virtual int SetOtherBoxer(const std::string& key);

  protected:
    // The driven boxer and its opponent, as the controller's state holds them now.
    struct Boxers {
        std::shared_ptr<TBoxer> boxer;
        std::shared_ptr<TBoxer> other;
        explicit operator bool() const { return boxer && other; }
    };

    // Both boxers, or none while either is missing: a controller then does nothing that frame. The first
    // miss is said on the debug channel, once per controller.
    Boxers FindBoxers();

  private:
    bool reportedMissing_ = false;
};
