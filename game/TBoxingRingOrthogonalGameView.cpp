/*
 * Shows the ring through an orthographic camera and switches the ring and boxers to a flat look
 * while the view is current. Entering and leaving both go through SetFlat, which finds the objects
 * by key in the owning state, so what one call takes off the other restores.
 */
#include "game/TBoxingRingOrthogonalGameView.h"

#include "engine/TCamera.h"
#include "engine/commands/EntityCommands.h"
#include "framework/TGameState.h"
#include "game/CelShade.h"
#include "game/RingKeys.h"
#include "game/TBoxer.h"
#include "game/TRing.h"

std::shared_ptr<TBoxingRingOrthogonalGameView> TBoxingRingOrthogonalGameView::Create(TCamera* camera,
                                                                                     float zoom) {
    auto view = std::make_shared<TBoxingRingOrthogonalGameView>();
    // A null camera skips only the zoom; it is still passed to AddCamera.
    if (camera) camera->CameraZoom(zoom);
    view->AddCamera(camera, nullptr);
    return view;
}

int TBoxingRingOrthogonalGameView::OnSetGameView(std::shared_ptr<TGameView> previous) {
    TGameView::OnSetGameView(std::move(previous));
    SetFlat(true);
    return 0;
}

int TBoxingRingOrthogonalGameView::OnLeaveGameView(std::shared_ptr<TGameView> next) {
    TGameView::OnLeaveGameView(std::move(next));
    SetFlat(false);
    return 0;
}

void TBoxingRingOrthogonalGameView::SetFlat(bool flat) {
    std::shared_ptr<TGameState> state = GetState();
    // Without an owning state there is nothing to look up, and the look stays as it is.
    if (!state) return;
    if (auto ring = std::dynamic_pointer_cast<TRing>(state->GetGameObject(ringKey))) {
        if (TEntity* mesh = ring->GetNodeObject()) {
            // Children are counted from 1, so this takes the mesh's first child as its outline.
            TEntity* outline = GetChild(mesh, 1);
            if (flat) {
                HideEntity(outline);
                remove_celshade(mesh);
            } else {
                ShowEntity(outline);
                apply_celshade(mesh);
            }
        }
    }
    for (const char* key : boxerKeys) {
        auto boxer = std::dynamic_pointer_cast<TBoxer>(state->GetGameObject(key));
        if (!boxer) continue;
        if (flat) {
            boxer->HideCelLines();
            boxer->HideCelShade();
        } else {
            boxer->ShowCelLines();
            boxer->ShowCelShade();
        }
    }
}
