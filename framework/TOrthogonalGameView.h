#pragma once

#include "framework/TGameView.h"

// A view whose cameras are switched to orthographic projection as they are added.
class TOrthogonalGameView : public TGameView {
  public:
    int AddCamera(TCamera* camera, std::shared_ptr<Recti> rectangle) override;
};
