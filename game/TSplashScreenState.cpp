/*
 * Shows a picture chosen by screen size on a black background until an animator, added on
 * entering, asks for the title screen. Leaving undoes what entering set up: the picture, the
 * animator and the clear colour.
 */
#include "game/TSplashScreenState.h"

#include <string>

#include "framework/Recti.h"
#include "framework/TGame.h"
#include "game/GameColours.h"
#include "game/StateKeys.h"
#include "game/TNextScreenTimeoutAnimator.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Image.h"

namespace {

std::string SplashFile(const TGame& game) {
    // At 800 by 600 the name is "splash800x600.png"; without a screenRect it is "splash0x0.png".
    const int width = game.screenRect ? game.screenRect->_width : 0;
    const int height = game.screenRect ? game.screenRect->_height : 0;
    return "splash" + platform::IntToText(width) + "x" + platform::IntToText(height) + ".png";
}

void SetClsColour(const GameColour& colour) {
    if (TGame::game) TGame::game->_SetClsColor(ToSColor(colour).get());
}

}  // namespace

int TSplashScreenState::OnSetGameState(std::shared_ptr<TGameState>) {
    if (TGame::game) background = platform::LoadImage(SplashFile(*TGame::game));
    AddAnimator(timeoutAnimatorKey, TNextScreenTimeoutAnimator::Create(titleScreenKey, splashSeconds), timeoutSequence);
    SetClsColour(splashBlack);
    return 0;
}

int TSplashScreenState::OnRender2D() {
    if (background) platform::DrawImage(background, 0, 0, 0);
    return 0;
}

int TSplashScreenState::OnLeaveGameState(std::shared_ptr<TGameState>) {
    background = nullptr;
    // The deadline is fixed when the animator is created, so another visit needs a new one.
    RemoveAnimator(timeoutAnimatorKey);
    // The clear colour belongs to the game object and would otherwise stay black in the states
    // that follow.
    SetClsColour(screenGreen);
    return 0;
}
