#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "framework/TGameObjectBase.h"

class Recti;
class TCamera;

// A named way of looking at a state's scene: cameras with the screen rectangles they draw into, kept
// hidden except while the view is its state's current one, and sub-views (other views of the same
// state, by key) entered, left, drawn and removed with it. A view never frees its cameras.
//
// The walks over sub-views visit each view at most once per call, and AddView refuses what would make a
// cycle, so no cycle recurses; a sub-view key that names no view (or a view outside any state) is
// skipped with a debug line.
class TGameView : public TGameObjectBase {
  public:
    std::list<TCamera*> cameras;
    std::map<TCamera*, std::shared_ptr<Recti>> viewports;          // applied on entering
    std::map<TCamera*, std::shared_ptr<Recti>> viewports_restore;  // applied on leaving
    std::list<std::string> views;                                  // sub-view keys in the state
    std::int32_t bClsBackBuffer = 1;  // for cameras added from now on
    std::int32_t bClsZBuffer = 1;

    virtual int GetCameraCount();
    // The sub-views; when recursive, plus each sub-view's own (one level further, not more).
    virtual int GetViewCount(int recursive);
    // Registers the view in this view's state when it is not there under its own key (as
    // "<key>_subview_<count>1") and lists it as a sub-view.
    virtual int AddView(std::shared_ptr<TGameView> view);
    // Hidden until the view is entered; the rectangle (none: the game's screen rectangle) is applied then.
    // The clear colour is the game's now (black without one), the clear mode the view's.
    virtual int AddCamera(TCamera* camera, std::shared_ptr<Recti> rectangle);
    virtual int SetViewports();
    virtual int RestoreViewports();
    virtual int DisableCameras();
    virtual int EnableCameras();
    // OnRender3D of this view, then of its sub-views, depth first.
    int Render3D();
    int Render2D();
    virtual int OnRender3D();
    virtual int OnRender2D();
    // Rectangles applied, cameras shown, then the sub-views entered.
    virtual int OnSetGameView(std::shared_ptr<TGameView> previous);
    // Cameras hidden, restore rectangles applied, then the sub-views left.
    virtual int OnLeaveGameView(std::shared_ptr<TGameView> next);
    // Around Render3D and Render2D, on the current view only.
    virtual int OnPreRender3D();
    virtual int OnPostRender3D();
    virtual int OnPreRender2D();
    virtual int OnPostRender2D();
    virtual int SetClsMode(int clearColor, int clearDepth);
    // The rectangle (none: the game's screen rectangle) at once, until the view is next entered.
    virtual int SetViewport(TCamera* camera, std::shared_ptr<Recti> rectangle);
    // Removes the sub-views from the state, then this view when it is still registered there.
    virtual int Destroy();

  protected:
    enum class Walk { Render3D, Render2D, Enter, Leave, Search };
    // Runs `body` on this view unless the walk of this kind under way has visited it already.
    template <class Body>
    int Visit(Walk walk, Body body);
    // Calls `call` on each sub-view registered under a key of `views`.
    template <class Call>
    void ForEachSubView(Call call);
    // Whether `view` is this one or lies below it.
    bool Reaches(const TGameView* view);
};
