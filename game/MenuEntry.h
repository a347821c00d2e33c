#pragma once

#include <memory>
#include <string>

#include "gui/vv_TGadget.h"

class TFontResource;
class TGameState;
class vv_TLabel;

// A menu entry: a label of the text in the font and the menu gold, which turns dark green with the
// hover sound while the pointer is over it and runs its action when clicked with any mouse button.
// A screen keeps each entry in a field of its own, makes it anew each time it is entered and frees it
// when it is left. Positions are in the 800x600 design space: y is the top of the label's box.
//
// Each Create frees the label the field held before. The font is usually GameFont("fnt_28").

// An entry centred on the screen.
vv_TLabel& CreateCenteredMenuEntry(std::shared_ptr<vv_TLabel>& entry, TGameState& state, TFontResource* font,
                                   const std::string& text, int y, int height, vv_TGadget::CodeCallback action);
// An entry whose left edge is at design x.
vv_TLabel& CreateMenuEntry(std::shared_ptr<vv_TLabel>& entry, TGameState& state, TFontResource* font,
                           const std::string& text, int x, int y, int height, vv_TGadget::CodeCallback action);
// Frees the entry's label, if any, and empties the field.
void FreeMenuEntry(std::shared_ptr<vv_TLabel>& entry);
