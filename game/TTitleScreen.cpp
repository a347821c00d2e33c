/*
 * Builds the main menu from a table whose rows tie a label field to its text, its height on the
 * screen and the function a click runs. Entering the state makes one label per row, each frame
 * draws the title and version as plain text, and leaving hands the fields of a second table to the
 * freeing helper. The click functions do no work of their own beyond passing a state key to
 * SwitchCurrentStateTo.
 */
#include "game/TTitleScreen.h"

#include <string>

#include "framework/TGame.h"
#include "game/MenuEntry.h"
#include "game/MenuText.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "gui/vv_TLabel.h"

namespace {

constexpr const char* entryFont = "fnt_28";

struct Entry {
    // A pointer to member, so the table can be a compile-time constant and is applied to the
    // screen at hand with this->*.
    std::shared_ptr<vv_TLabel> TTitleScreen::*field;
    const char* text;
    int y;
    int (*action)(vv_TGadget*, int);
};

// In the order they are made: the four from y 125 in steps of 70, quitting apart near the bottom.
constexpr Entry entries[] = {
    {&TTitleScreen::single_player_button, "1 PLAYER", 125, TTitleScreen::SinglePlayerButtonClicked},
    {&TTitleScreen::two_player_button, "2 PLAYERS", 195, TTitleScreen::TwoPlayerButtonClicked},
    {&TTitleScreen::options_button, "OPTIONS", 265, TTitleScreen::OptionsButtonClicked},
    {&TTitleScreen::credits_button, "CREDITS", 335, TTitleScreen::CreditsButtonClicked},
    {&TTitleScreen::quit_button, "QUIT GAME", 500, TPugnaroGameState::ExitMenuOptionClicked},
};

// In the order they are freed.
constexpr std::shared_ptr<vv_TLabel> TTitleScreen::*freed[] = {
    &TTitleScreen::quit_button,       &TTitleScreen::options_button,      &TTitleScreen::single_player_button,
    &TTitleScreen::two_player_button, &TTitleScreen::multi_player_button, &TTitleScreen::credits_button,
};

constexpr MenuText title{"fnt_36", "PUGNARO", 75};
constexpr MenuText version{"fnt_12", "VERSION ", 570};

}  // namespace

int TTitleScreen::OnSetGameState(std::shared_ptr<TGameState>) {
    // Held for the whole loop, because the helper is given only a raw pointer to the font.
    const std::shared_ptr<TFontResource> font = GameFont(entryFont);
    for (const Entry& entry : entries)
        CreateCenteredMenuEntry(this->*entry.field, *this, font.get(), entry.text, entry.y, entryHeight,
                                entry.action);
    return 0;
}

int TTitleScreen::OnUpdate() { return 0; }

int TTitleScreen::OnRender2D() {
    DrawMenuText(*this, title.font, title.text, title.y);
    // Without a game object the line is drawn as "VERSION " with nothing after it.
    const std::string number = TGame::game ? TGame::game->GetVersion() : std::string();
    DrawMenuText(*this, version.font, version.text + number, version.y);
    return 0;
}

int TTitleScreen::OnLeaveGameState(std::shared_ptr<TGameState>) {
    // The table also names multi_player_button, which no row of entries fills, so an empty pointer
    // reaches the helper here.
    for (auto field : freed) FreeMenuEntry(this->*field);
    return 0;
}

int TTitleScreen::CreditsButtonClicked(vv_TGadget*, int) { return SwitchCurrentStateTo(creditsStateKey); }
int TTitleScreen::OptionsButtonClicked(vv_TGadget*, int) { return SwitchCurrentStateTo(optionsStateKey); }
int TTitleScreen::SinglePlayerButtonClicked(vv_TGadget*, int) {
    return SwitchCurrentStateTo(singlePlayerInitKey);
}
int TTitleScreen::TwoPlayerButtonClicked(vv_TGadget*, int) { return SwitchCurrentStateTo(twoPlayerInitKey); }
int TTitleScreen::NetworkButtonClicked(vv_TGadget*, int) { return SwitchCurrentStateTo(networkInitKey); }
