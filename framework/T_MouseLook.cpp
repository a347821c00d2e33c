/*
 * Adds the pointer's offset from the reset point to the angles, then puts the pointer back so that
 * the next poll measures only new movement.
 */
#include "framework/T_MouseLook.h"

#include "platform/Input.h"

int T_MouseLook::Init(int x, int y) {
    resetX = x;
    resetY = y;
    return 0;
}

int T_MouseLook::Pollmouse() {
    speedX = resetX - platform::MouseX();
    speedY = resetY - platform::MouseY();
    // A pointer 30 pixels right of and 30 below the reset point gives speeds of -30: yaw falls by
    // 2 and pitch rises by 2.
    yaw = yaw + static_cast<float>(speedX) / 15.0f;
    pitch = pitch - static_cast<float>(speedY) / 15.0f;
    platform::MoveMouse(resetX, resetY);
    return 0;
}

int T_MouseLook::flush() {
    speedX = 0;
    speedY = 0;
    // Movement since the last poll is discarded without turning the view.
    platform::MoveMouse(resetX, resetY);
    return 0;
}
