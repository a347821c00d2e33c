/*
 * Gives each camera a full-width half of the current game's screen; with no game or screen
 * rectangle both areas are 0 by 0.
 */
#include "framework/TSplitView.h"

#include "framework/TGame.h"
#include "framework/ValueTypes.h"

std::shared_ptr<TSplitView> TSplitView::Create(TCamera* top, TCamera* bottom) {
    auto view = std::make_shared<TSplitView>();
    const auto& screen = TGame::game ? TGame::game->screenRect : nullptr;
    const int width = screen ? screen->_width : 0;
    // Integer division: a height of 601 gives rows 0-299 and 300-599.
    const int half = (screen ? screen->_height : 0) / 2;
    view->AddCamera(top, _RECTI(0, 0, width, half));
    view->AddCamera(bottom, _RECTI(0, half, width, half));
    return view;
}
