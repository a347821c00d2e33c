#pragma once

#include <memory>

#include "framework/TGameObjectBase.h"

// A named way of looking at a state's scene: a set of cameras shown only while the view is current.
// Here the hooks the state calls; cameras and sub-views join with the scene.
class TGameView : public TGameObjectBase {
  public:
    // The view's own 3D hook, then its sub-views'.
    int Render3D();
    int Render2D();
    virtual int OnRender3D();
    virtual int OnRender2D();
    // Made current; `previous` is the view current before, or none.
    virtual int OnSetGameView(std::shared_ptr<TGameView> previous);
    // Left for `next`, or none.
    virtual int OnLeaveGameView(std::shared_ptr<TGameView> next);
    // Around Render3D and Render2D, on the current view only.
    virtual int OnPreRender3D();
    virtual int OnPostRender3D();
    virtual int OnPreRender2D();
    virtual int OnPostRender2D();
    // Called when the state removes the view.
    virtual int Destroy();
};
