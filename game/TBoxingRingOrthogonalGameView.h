#pragma once

#include <memory>

#include "framework/TOrthogonalGameView.h"

class TCamera;

// The ring from straight above, orthographic. While it is current the ring and both boxers are drawn
// flat: no outlines and no cel shading. A boxer that is missing from the state is passed over.
class TBoxingRingOrthogonalGameView : public TOrthogonalGameView {
  public:
    // The camera zoomed, then added for the whole screen (orthographic, hidden until the view is current).
    static std::shared_ptr<TBoxingRingOrthogonalGameView> Create(TCamera* camera, float zoom);

    // Camera shown, then ring and boxers stripped of outlines and shading.
    int OnSetGameView(std::shared_ptr<TGameView> previous) override;
    // Camera hidden, then outlines and shading given back.
    int OnLeaveGameView(std::shared_ptr<TGameView> next) override;

  private:
    // Hides (or shows) the ring's outline and the boxers' outlines, and takes off (or puts on) the shading.
    void SetFlat(bool flat);
};
