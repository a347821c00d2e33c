#pragma once

#include <memory>

#include "framework/TGameView.h"
#include "framework/T_MouseLook.h"

// A view whose first camera is turned by the mouse and moved by B, C (own x) and F, V (own z) one unit
// per frame while the view is current.
class TFreeCameraGameView : public TGameView {
  public:
    std::shared_ptr<T_MouseLook> mouselook = std::make_shared<T_MouseLook>();

    // Recentres the pointer.
    TFreeCameraGameView();

    int AddCamera(TCamera* camera, std::shared_ptr<Recti> rectangle) override;
    // The reset point at the screen's centre, the pointer there, the angles from the first camera.
    virtual int Reset();
    // Turns and moves the first camera; without one it only polls the mouse.
    int OnPreRender3D() override;
};
