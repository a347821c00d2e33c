/*
 * Draws gold, centred texts in the shared fonts, singly or from a table.
 */
#include "game/MenuText.h"

#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TGameState.h"
#include "game/GameColours.h"
#include "game/SharedResources.h"

void DrawMenuText(TGameState& state, const char* font, const std::string& text, int y) {
    // The font and colour are temporaries that live until this statement ends, long enough for the
    // draw.
    state.DrawCenteredText(GameFont(font).get(), text, y, ToSColor(menuGold).get(), 0);
}

void DrawMenuTexts(TGameState& state, std::span<const MenuText> texts) {
    for (const MenuText& text : texts) DrawMenuText(state, text.font, text.text, text.y);
}
