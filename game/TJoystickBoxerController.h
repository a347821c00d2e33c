#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/TBoxerController.h"

// Turns one joystick port into a boxer's moves (axes beyond a dead zone) and punches (button 0). A port
// with no joystick reads as centred with nothing pressed.
class TJoystickBoxerController : public TBoxerController {
  public:
    // An axis from -deadZone to deadZone, both included, moves nothing.
    static constexpr float deadZone = 0.2f;
    static constexpr int punchButton = 0;

    std::int32_t joystick_num = 0;  // a negative port disables the controller

    // Asks the platform for its joystick count, which opens the joysticks on first use.
    static std::shared_ptr<TJoystickBoxerController> Create(const std::string& target, int port,
                                                            const std::string& other);
    virtual int SetJoystick(int port);
    // One punch however often the button went down since the last frame; y below the dead zone forward,
    // above it backward, x likewise left and right.
    int OnUpdate() override;
};
