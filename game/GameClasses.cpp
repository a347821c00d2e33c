#include "game/GameClasses.h"

#include "game/TNextScreenTimeoutAnimator.h"
#include "game/TPugnaro.h"
#include "game/TPugnaroGameInit.h"
#include "game/TPugnaroGameState.h"
#include "game/TSplashScreenState.h"
#include "platform/TypeRegistry.h"

void RegisterGameClasses() {
    using platform::RegisterClass;
    // Classes join here as they are written, each at its place in the order of the header.
    RegisterClass<TSplashScreenState>("TSplashScreenState")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("background", &TSplashScreenState::background);
    RegisterClass<TNextScreenTimeoutAnimator>("TNextScreenTimeoutAnimator")
        .Base<TGameStateAnimator>()
        .Creatable()
        .Field("timeout", &TNextScreenTimeoutAnimator::timeout)
        .Field("nextState", &TNextScreenTimeoutAnimator::nextState);
    RegisterClass<TPugnaroGameInit>("TPugnaroGameInit")
        .Base<TPugnaroGameState>()
        .Field("width", &TPugnaroGameInit::width)
        .Field("height", &TPugnaroGameInit::height)
        .Field("frameDelay", &TPugnaroGameInit::frameDelay)
        .Field("start", &TPugnaroGameInit::start)
        .Field("initCalled", &TPugnaroGameInit::initCalled);
    RegisterClass<TPugnaro>("TPugnaro").Base<TGame>();
    RegisterClass<TPugnaroGameState>("TPugnaroGameState").Base<TGameState>().Creatable();
}
