/*
 * Pairs each state key with a function that makes its state, giving start-up one table to walk.
 */
#include "game/GameStates.h"

#include "game/StateKeys.h"
#include "game/TBoxingRing.h"
#include "game/TCreditsScreen.h"
#include "game/TNetworkInit.h"
#include "game/TOptionsScreen.h"
#include "game/TPugnaroGameInit.h"
#include "game/TSinglePlayerInit.h"
#include "game/TSplashScreenState.h"
#include "game/TTitleScreen.h"
#include "game/TTwoPlayerInit.h"

namespace {

// Returning the TGameState base gives each instance the same function type, so all fit one array.
template <class S>
std::shared_ptr<TGameState> Make() {
    return std::make_shared<S>();
}

}  // namespace

// A row left out still compiles and leaves null pointers at the end.
const std::array<GameStateRow, 9> gameStates{{
    {initStateKey, Make<TPugnaroGameInit>},
    {titleScreenKey, Make<TTitleScreen>},
    {splashStateKey, Make<TSplashScreenState>},
    {optionsStateKey, Make<TOptionsScreen>},
    {creditsStateKey, Make<TCreditsScreen>},
    {singlePlayerInitKey, Make<TSinglePlayerInit>},
    {twoPlayerInitKey, Make<TTwoPlayerInit>},
    {networkInitKey, Make<TNetworkInit>},
    {boxingRingKey, Make<TBoxingRing>},
}};
