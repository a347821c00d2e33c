/*
 * Passes the 2D switch and text drawing straight to TFlarn2D, with no handles to check.
 */
#include "engine/commands/Drel2DCommands.h"

#include "engine/TFlarn2D.h"

int BeginDrel2D() { return TFlarn2D::BeginDrel2D(); }
int EndDrel2D() { return TFlarn2D::EndDrel2D(); }
int Text(int x, int y, const std::string& text) { return TFlarn2D::Text(x, y, text); }
