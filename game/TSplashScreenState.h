#pragma once

#include <memory>

#include "game/TPugnaroGameState.h"

namespace platform {
class Image;
}

// The state "splash": a picture made for the open screen size (splash<width>x<height>.png), drawn at
// the top left on black for splashSeconds, then the title menu. It takes no input, so it cannot be
// skipped. Without a picture for the size it shows black alone.
class TSplashScreenState : public TPugnaroGameState {
  public:
    static constexpr const char* timeoutAnimatorKey = "next_screen";
    static constexpr int splashSeconds = 10;
    // The animator's sequence: after the framework's first two.
    static constexpr int timeoutSequence = 2;

    std::shared_ptr<platform::Image> background;  // none while the state is not current

    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    int OnRender2D() override;
    // Lets the picture go and gives the next screens their green clear colour back.
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;
};
