#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/TBoxerController.h"

// Turns one joystick port into a boxer's moves (axes beyond a dead zone) and punches (button 0).
class TJoystickBoxerController : public TBoxerController {
  public:
    std::int32_t joystick_num = 0;  // a negative port disables the controller

    // Asks the platform for its joystick count, which opens the joysticks on first use.
    static std::shared_ptr<TJoystickBoxerController> Create(const std::string& target, int port,
                                                            const std::string& other);
    virtual int SetJoystick(int port);
    int OnUpdate() override;
};
