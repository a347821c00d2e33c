/*
 * Draws text and builds labels and text boxes for a state, turning design coordinates into screen
 * pixels. Design positions and heights go through the game's SX and SY, while text widths, box
 * widths and xoff are already pixels and are used as they are. The creators place the widget first
 * and then pass it through Dress for its font and colour.
 */
#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"
#include "gui/vv_TLabel.h"
#include "gui/vv_TTextbox.h"

namespace {

// Gives 0 while there is no game or no screen rectangle, so centring then works around x 0.
int ScreenWidth() { return TGame::game && TGame::game->screenRect ? TGame::game->screenRect->_width : 0; }

// The widget's font and colour, and no clipping from now on.
template <class W>
std::shared_ptr<W> Dress(std::shared_ptr<W> widget, TFontResource* font, const SColor* color) {
    widget->SetFont(font ? font->GetResource() : nullptr, 12, 4);
    // A static setting shared by the widgets, not one of this widget alone.
    vv_TGadget::setClientView = 0;
    if (color)
        widget->SetTextColor(static_cast<float>(color->_red), static_cast<float>(color->_green),
                             static_cast<float>(color->_blue));
    return widget;
}

constexpr int centred = 1;

}  // namespace

int TGameState::DrawCenteredText(TFontResource* font, const std::string& text, int y, const SColor* color, int xoff) {
    if (!font || !TGame::game) return 0;
    // On a screen 1024 wide, a text of 200 pixels with xoff 10 starts at 512 - 100 + 10 = 422.
    int x = ScreenWidth() / 2 - font->GetTextWidth(text) / 2 + xoff;
    return font->DrawText(text, x, TGame::game->SY(y), color);
}

int TGameState::DrawFontText(TFontResource* font, const std::string& text, int x, int y, const SColor* color) {
    if (!font || !TGame::game) return 0;
    return font->DrawText(text, TGame::game->SX(x), TGame::game->SY(y), color);
}

std::shared_ptr<vv_TLabel> TGameState::CreateCenteredLabel(TFontResource* font, const std::string& text, int y,
                                                          int height, const SColor* color) {
    // The label is exactly as wide as its text. Without a font the width is 0 and the label starts
    // at the middle of the screen.
    int width = font ? font->GetTextWidth(text) : 0;
    auto label = vv_CreateLabel(text, ScreenWidth() / 2 - width / 2, TGame::game->SY(y), width,
                                TGame::game->SY(height), centred, nullptr);
    return Dress(label, font, color);
}

std::shared_ptr<vv_TLabel> TGameState::CreateLabel(TFontResource* font, const std::string& text, int x, int y,
                                                  int height, const SColor* color) {
    int width = font ? font->GetTextWidth(text) : 0;
    auto label =
        vv_CreateLabel(text, TGame::game->SX(x), TGame::game->SY(y), width, TGame::game->SY(height), centred, nullptr);
    return Dress(label, font, color);
}

std::shared_ptr<vv_TTextbox> TGameState::CreateCenteredTextbox(TFontResource* font, const std::string& text, int y,
                                                              int width, int height, const SColor* color) {
    constexpr int multiLine = 1;
    // The width is not scaled: 400 on a screen 1024 wide stays 400 and gives x = 512 - 200 = 312.
    auto box = vv_CreateTextbox(text, ScreenWidth() / 2 - width / 2, TGame::game->SY(y), width,
                                TGame::game->SY(height), multiLine, nullptr);
    return Dress(box, font, color);
}
