/*
 * Builds clickable menu labels and ties each to the field that keeps it. Both Create functions
 * empty the field, have the state make a new label and pass it to Wire. Wire sets the hover and
 * click callbacks and stores the label.
 */
#include "game/MenuEntry.h"

#include "framework/SColor.h"
#include "framework/TGameState.h"
#include "game/GameColours.h"
#include "game/TPugnaroGameState.h"
#include "gui/vv_TLabel.h"

namespace {

vv_TLabel& Wire(std::shared_ptr<vv_TLabel>& entry, std::shared_ptr<vv_TLabel> label,
                vv_TGadget::CodeCallback action) {
    label->OnMouseEnter = TPugnaroGameState::EnterMenuOption;
    label->OnMouseLeave = TPugnaroGameState::OutMenuOption;
    label->OnMouseClicked = std::move(action);
    // The move leaves label empty, so the callbacks are set before it and the result comes from
    // entry.
    entry = std::move(label);
    return *entry;
}

}  // namespace

vv_TLabel& CreateCenteredMenuEntry(std::shared_ptr<vv_TLabel>& entry, TGameState& state, TFontResource* font,
                                   const std::string& text, int y, int height, vv_TGadget::CodeCallback action) {
    FreeMenuEntry(entry);
    return Wire(entry, state.CreateCenteredLabel(font, text, y, height, ToSColor(menuGold).get()), std::move(action));
}

vv_TLabel& CreateMenuEntry(std::shared_ptr<vv_TLabel>& entry, TGameState& state, TFontResource* font,
                           const std::string& text, int x, int y, int height, vv_TGadget::CodeCallback action) {
    FreeMenuEntry(entry);
    return Wire(entry, state.CreateLabel(font, text, x, y, height, ToSColor(menuGold).get()), std::move(action));
}

void FreeMenuEntry(std::shared_ptr<vv_TLabel>& entry) {
    if (entry) entry->Free();
    // Emptying the field makes a second call do nothing.
    entry = nullptr;
}
