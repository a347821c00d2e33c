#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"

namespace {

int ScreenWidth() { return TGame::game && TGame::game->screenRect ? TGame::game->screenRect->_width : 0; }

}  // namespace

int TGameState::DrawCenteredText(TFontResource* font, const std::string& text, int y, const SColor* color, int xoff) {
    if (!font || !TGame::game) return 0;
    int x = ScreenWidth() / 2 - font->GetTextWidth(text) / 2 + xoff;
    return font->DrawText(text, x, TGame::game->SY(y), color);
}

int TGameState::DrawFontText(TFontResource* font, const std::string& text, int x, int y, const SColor* color) {
    if (!font || !TGame::game) return 0;
    return font->DrawText(text, TGame::game->SX(x), TGame::game->SY(y), color);
}
