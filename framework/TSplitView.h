#pragma once

#include <memory>

#include "framework/TGameView.h"

// Two cameras on the top and bottom halves of the screen.
class TSplitView : public TGameView {
  public:
    // Camera 1 on (0, 0, W, H/2), camera 2 on (0, H/2, W, H/2): with an odd height the last row is
    // neither's.
    static std::shared_ptr<TSplitView> Create(TCamera* top, TCamera* bottom);
};
