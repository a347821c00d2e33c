/*
 * Drives cameras and sub-views together as a view is entered, drawn, left and destroyed. Sub-views
 * are held as keys and looked up in the state on each walk, so a walk does nothing below a view
 * that has no state. The recursive walks pass through Visit, which shares one visited set per kind
 * of walk in activeWalks, and through ForEachSubView, which resolves the keys. That shared set is
 * file-wide, not per view.
 */
#include "framework/TGameView.h"

#include <array>
#include <unordered_set>

#include "engine/TCamera.h"
#include "engine/commands/EntityCommands.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/ValueTypes.h"
#include "platform/Convert.h"
#include "platform/Log.h"

namespace {

// The views visited by the walk of each kind under way (none: no walk).
std::array<std::unordered_set<const TGameView*>*, 5> activeWalks{};

std::shared_ptr<Recti> ScreenRect() { return TGame::game ? TGame::game->screenRect : nullptr; }

// Without a rectangle the camera keeps the viewport it has.
void ApplyViewport(TCamera* camera, const std::shared_ptr<Recti>& rect) {
    if (rect) camera->CameraViewport(rect->_x, rect->_y, rect->_width, rect->_height);
}

}  // namespace

// The outermost call lends its local set to the nested ones through the pointer and takes it back
// at the end. If A lists B and C and both list D, D runs under B and is skipped under C. Each kind
// has its own slot, so a hook may start a walk of another kind without losing visits to this one.
template <class Body>
int TGameView::Visit(Walk walk, Body body) {
    // Indexed by the Walk value, so a new enumerator needs a larger activeWalks.
    auto*& active = activeWalks[static_cast<std::size_t>(walk)];
    std::unordered_set<const TGameView*> visited;
    const bool outermost = !active;
    if (outermost) active = &visited;
    if (active->insert(this).second) {
        body();
    } else {
        platform::DebugLog("[framework] view \"" + obj_key + "\" met again in one walk of its sub-views, skipped");
    }
    if (outermost) active = nullptr;
    return 0;
}

template <class Call>
void TGameView::ForEachSubView(Call call) {
    std::shared_ptr<TGameState> state = GetState();
    if (!state) {
        if (!views.empty()) platform::DebugLog("[framework] view \"" + obj_key + "\" has no state: sub-views skipped");
        return;
    }
    const std::list<std::string> keys = views;  // a hook may change the list
    for (const std::string& key : keys) {
        if (std::shared_ptr<TGameView> view = state->GetGameView(key)) {
            call(*view);
        } else {
            platform::DebugLog("[framework] sub-view key \"" + key + "\" of \"" + obj_key + "\" names no view");
        }
    }
}

// A view met a second time in the search answers false, which loses nothing: its first visit
// already searched below it.
bool TGameView::Reaches(const TGameView* view) {
    bool found = view == this;
    if (!found) Visit(Walk::Search, [&] { ForEachSubView([&](TGameView& sub) { found = found || sub.Reaches(view); }); });
    return found;
}

int TGameView::GetCameraCount() { return static_cast<int>(cameras.size()); }

int TGameView::GetViewCount(int recursive) {
    int count = static_cast<int>(views.size());
    // Passing 0 stops the recursion after one level: two sub-views that list 3 and 1 views of
    // their own give 2 + 3 + 1 = 6.
    if (recursive) ForEachSubView([&](TGameView& sub) { count += sub.GetViewCount(0); });
    return count;
}

int TGameView::AddView(std::shared_ptr<TGameView> view) {
    std::shared_ptr<TGameState> state = GetState();
    if (!state || !view) {
        platform::DebugLog("[framework] AddView on \"" + obj_key + "\" without a state or a view: nothing added");
        return 0;
    }
    // Asked of the new view, not of this one: a cycle arises when this view already lies below it.
    // Adding a view to itself is refused here too, as it reaches itself.
    if (view->Reaches(this)) {
        platform::DebugLog("[framework] AddView on \"" + obj_key + "\" refused: it would make a cycle");
        return 0;
    }
    std::string key = view->obj_key;
    if (key.empty() || !state->GetGameView(key)) {
        // The count is taken before the new entry: "main" with no sub-views gives
        // "main_subview_01", and with two it gives "main_subview_21".
        key = obj_key + "_subview_" + platform::IntToText(GetViewCount(0)) + "1";
        state->AddGameView(key, view);
    }
    views.push_back(key);
    return 0;
}

int TGameView::AddCamera(TCamera* camera, std::shared_ptr<Recti> rectangle) {
    if (!camera) return 0;
    if (!rectangle) rectangle = ScreenRect();
    std::shared_ptr<SColor> clear = TGame::game ? TGame::game->clsColor : nullptr;
    camera->CameraClsColor(clear ? static_cast<float>(clear->_red) : 0, clear ? static_cast<float>(clear->_green) : 0,
                           clear ? static_cast<float>(clear->_blue) : 0);
    camera->CameraClsMode(bClsBackBuffer, bClsZBuffer);
    HideEntity(camera);
    cameras.push_back(camera);
    // May store none when there is no screen rectangle yet; SetViewports then looks for one on
    // each entry.
    viewports[camera] = rectangle;
    // Taken from the camera as it stands now, so a viewport changed after this call is not what
    // leaving the view restores.
    viewports_restore[camera] =
        _RECTI(camera->viewport[0], camera->viewport[1], camera->viewport[2], camera->viewport[3]);
    return 0;
}

int TGameView::SetViewports() {
    // A camera added before there was a screen rectangle takes the one there is now.
    for (TCamera* camera : cameras) ApplyViewport(camera, viewports[camera] ? viewports[camera] : ScreenRect());
    return 0;
}

int TGameView::RestoreViewports() {
    for (TCamera* camera : cameras) ApplyViewport(camera, viewports_restore[camera]);
    return 0;
}

int TGameView::DisableCameras() {
    for (TCamera* camera : cameras) HideEntity(camera);
    return 0;
}

int TGameView::EnableCameras() {
    for (TCamera* camera : cameras) ShowEntity(camera);
    return 0;
}

int TGameView::Render3D() {
    // The hook runs inside Visit too, so a view listed by two parents draws once per walk.
    return Visit(Walk::Render3D, [this] {
        OnRender3D();
        ForEachSubView([](TGameView& sub) { sub.Render3D(); });
    });
}

int TGameView::Render2D() {
    return Visit(Walk::Render2D, [this] {
        OnRender2D();
        ForEachSubView([](TGameView& sub) { sub.Render2D(); });
    });
}

int TGameView::OnRender3D() { return 0; }
int TGameView::OnRender2D() { return 0; }

int TGameView::OnSetGameView(std::shared_ptr<TGameView> previous) {
    return Visit(Walk::Enter, [&] {
        SetViewports();
        EnableCameras();
        ForEachSubView([&](TGameView& sub) { sub.OnSetGameView(previous); });
    });
}

int TGameView::OnLeaveGameView(std::shared_ptr<TGameView> next) {
    // The cameras are hidden before their viewports go back, the reverse of the order on entering.
    return Visit(Walk::Leave, [&] {
        DisableCameras();
        RestoreViewports();
        ForEachSubView([&](TGameView& sub) { sub.OnLeaveGameView(next); });
    });
}

int TGameView::OnPreRender3D() { return 0; }
int TGameView::OnPostRender3D() { return 0; }
int TGameView::OnPreRender2D() { return 0; }
int TGameView::OnPostRender2D() { return 0; }

int TGameView::SetClsMode(int clearColor, int clearDepth) {
    bClsBackBuffer = clearColor;
    bClsZBuffer = clearDepth;
    return 0;
}

int TGameView::SetViewport(TCamera* camera, std::shared_ptr<Recti> rectangle) {
    if (camera) ApplyViewport(camera, rectangle ? rectangle : ScreenRect());
    return 0;
}

int TGameView::Destroy() {
    // The state may drop the last other reference to this view during the removals below; this one
    // keeps it alive until the return.
    auto self = weak_from_this().lock();
    std::shared_ptr<TGameState> state = GetState();
    if (!state) return 0;
    const std::list<std::string> keys = views;
    for (const std::string& key : keys) state->RemoveGameView(key);
    // False when RemoveGameView made this call, as it has erased the entry by then. When Destroy
    // is called directly, this removal calls Destroy once more, and that second run finds nothing
    // left to remove.
    if (state->GetGameView(obj_key).get() == this) state->RemoveGameView(obj_key);
    return 0;
}
