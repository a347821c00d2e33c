#pragma once

#include <span>
#include <string>

class TGameState;

// A text a menu screen draws each frame, centred on the screen in the menu gold: the shared font's key,
// the text, and the design y of its top (800x600 design space).
struct MenuText {
    const char* font;
    const char* text;
    int y;
};

// Draws one text in its shared font.
void DrawMenuText(TGameState& state, const char* font, const std::string& text, int y);
// Draws the texts in order.
void DrawMenuTexts(TGameState& state, std::span<const MenuText> texts);
