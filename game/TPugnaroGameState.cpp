/*
 * Gives menu entries their shared hover and click actions. The callbacks are static and receive
 * only the gadget, so those that switch screens look up the current state through TGame and ask it
 * for the next one.
 */
#include "game/TPugnaroGameState.h"

#include "framework/TSoundResource.h"
#include "game/GameColours.h"
#include "game/SharedResources.h"
#include "game/TPugnaro.h"
#include "gui/vv_TGadget.h"

namespace {

// Ignores a null gadget. The colour parts are passed on as floats of the same value, not scaled to
// 0 to 1.
void SetTextColour(vv_TGadget* gadget, const GameColour& colour) {
    if (gadget)
        gadget->SetTextColor(static_cast<float>(colour.red), static_cast<float>(colour.green),
                             static_cast<float>(colour.blue));
}

}  // namespace

std::shared_ptr<TPugnaro> TPugnaroGameState::GetGame() { return std::dynamic_pointer_cast<TPugnaro>(TGame::game); }

int TPugnaroGameState::EnterMenuOption(vv_TGadget* gadget, int, int) {
    SetTextColour(gadget, menuDarkGreen);
    GameSound(menuHoverSound)->Play();
    return 0;
}

int TPugnaroGameState::OutMenuOption(vv_TGadget* gadget, int, int) {
    SetTextColour(gadget, menuGold);
    return 0;
}

int TPugnaroGameState::BackMenuOptionClicked(vv_TGadget*, int) {
    // With an empty prev_state_key this asks for the same as ExitMenuOptionClicked: no state.
    if (std::shared_ptr<TGameState> state = TGame::GetCurrentGameState()) state->SetNextState(state->prev_state_key);
    return 0;
}

int TPugnaroGameState::ExitMenuOptionClicked(vv_TGadget*, int) { return SwitchCurrentStateTo(""); }

int TPugnaroGameState::SwitchCurrentStateTo(const std::string& key) {
    if (std::shared_ptr<TGameState> state = TGame::GetCurrentGameState()) state->SetNextState(key);
    return 0;
}
