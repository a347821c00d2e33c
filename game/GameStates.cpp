#include "game/GameStates.h"

#include "game/StateKeys.h"
#include "game/TBoxingRing.h"
#include "game/TPugnaroGameInit.h"
#include "game/TPugnaroGameState.h"
#include "game/TSplashScreenState.h"

namespace {

template <class S>
std::shared_ptr<TGameState> Make() {
    return std::make_shared<S>();
}

// A screen not built yet: a plain game state that shows the clear colour and takes no input.
std::shared_ptr<TGameState> StandIn() { return std::make_shared<TPugnaroGameState>(); }

}  // namespace

const std::array<GameStateRow, 9> gameStates{{
    {initStateKey, Make<TPugnaroGameInit>},
    {titleScreenKey, StandIn},
    {splashStateKey, Make<TSplashScreenState>},
    {optionsStateKey, StandIn},
    {creditsStateKey, StandIn},
    {singlePlayerInitKey, StandIn},
    {twoPlayerInitKey, StandIn},
    {networkInitKey, StandIn},
    {boxingRingKey, Make<TBoxingRing>},
}};
