#pragma once

#include <cstdint>

#include "platform/Object.h"

// Turns the pointer's offset from a reset point into pitch and yaw (1/15 degree per pixel) and puts the
// pointer back.
class T_MouseLook : public platform::Object {
  public:
    std::int32_t resetX = 0;
    std::int32_t resetY = 0;
    std::int32_t speedX = 0;  // resetX minus the pointer's x at the last poll
    std::int32_t speedY = 0;
    float pitch = 0;
    float yaw = 0;

    virtual int Init(int x, int y);
    // A pointer right of the reset point lowers the yaw, one below it raises the pitch; unlimited.
    virtual int Pollmouse();
    // No speed, and the pointer back at the reset point.
    virtual int flush();
};
