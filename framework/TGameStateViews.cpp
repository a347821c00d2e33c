/*
 * Keeps a state's views by key and switches which one is current. The current view is held as a
 * key and looked up on each request, so a key whose view is gone gives none. Adding, removing and
 * switching call the view's own hooks.
 */
#include "framework/TGameState.h"
#include "framework/TGameView.h"
#include "framework/ValueTypes.h"
#include "platform/Log.h"

std::shared_ptr<TGameView> TGameState::GetGameView(const std::string& key) {
    auto it = GameViews.find(key);
    return it == GameViews.end() ? nullptr : it->second;
}

std::shared_ptr<TGameView> TGameState::AddGameView(const std::string& key, std::shared_ptr<TGameView> view) {
    if (GetGameView(key)) RemoveGameView(key);
    view->state_key = state_key;
    view->obj_key = key;
    GameViews[key] = view;
    view->OnAdd(this);
    return view;
}

int TGameState::RemoveGameView(const std::string& key) {
    std::shared_ptr<TGameView> view = GetGameView(key);
    if (!view) return 0;
    view->OnRemove(this);
    // Erased before Destroy, which would otherwise still find the view registered and come back
    // here.
    GameViews.erase(key);
    view->Destroy();
    view->state_key.clear();
    return 0;
}

int TGameState::SetGameView(const std::string& key) {
    std::shared_ptr<TGameView> old = GetCurrentGameView();
    if (key.empty()) {
        if (old) old->OnLeaveGameView(nullptr);
        currentGameView.clear();
        return 0;
    }
    std::shared_ptr<TGameView> next = GetGameView(key);
    if (!next) platform::Fatal("SetGameView: GameView does not exist");
    // Both hooks run before currentGameView changes, so GetCurrentGameView still gives the old
    // view inside them.
    if (old) old->OnLeaveGameView(next);
    next->OnSetGameView(old);
    currentGameView = key;
    return 0;
}

std::shared_ptr<TGameView> TGameState::GetCurrentGameView() {
    return currentGameView.empty() ? nullptr : GetGameView(currentGameView);
}

int TGameState::ClearGameViews() {
    // Removing a view takes its sub-views too; their keys, when reached later, find nothing and
    // return.
    for (const std::string& key : GetMapStringKeys(GameViews)) RemoveGameView(key);
    return 0;
}
