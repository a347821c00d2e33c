#pragma once

#include <string>

#include "framework/TMovableGameObjectController.h"

// Steers one boxer of the ring (its target) against another: the common base of the keyboard, joystick
// and computer controllers, which look both boxers up by key at every update.
class TBoxerController : public TMovableGameObjectController {
  public:
    std::string other_boxer_key;

    virtual int SetOtherBoxer(const std::string& key);
};
