#include "framework/TGameState.h"

#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameObject.h"
#include "framework/TGameView.h"
#include "framework/TMovableGameObjectController.h"
#include "framework/ValueTypes.h"

namespace {

using Snapshot = std::vector<std::pair<std::string, std::shared_ptr<TGameObject>>>;

Snapshot AllObjects(const TGameState& state) {
    return Snapshot(state.GameObjects.begin(), state.GameObjects.end());
}

// Calls `hook` on each object of the snapshot that is still registered under its key when its turn
// comes. The snapshot holds each object for the length of its call.
template <class Hook>
void ForEachObject(const TGameState& state, const Snapshot& objects, Hook hook) {
    for (const auto& [key, object] : objects)
        if (state.Holds(*object, key)) hook(*object);
}

// Its animators, then its update, unless the animators removed it.
void UpdateObject(const TGameState& state, TGameObject& object) {
    std::string key = object.obj_key;
    object.RunAnimators();
    if (state.Holds(object, key)) object.OnUpdate();
}

}  // namespace

int TGameState::SetNextState(const std::string& key) {
    nextState = key;
    pendingNextState = 1;
    return 0;
}

int TGameState::OnSetGameState(std::shared_ptr<TGameState>) { return 0; }
int TGameState::OnPreUpdate() { return 0; }

int TGameState::UpdateObjects() {
    Snapshot controllers;
    for (auto& object : GetGameObjects("TMovableGameObjectController")) controllers.emplace_back(object->obj_key, object);
    ForEachObject(*this, controllers, [this](TGameObject& object) { UpdateObject(*this, object); });
    ForEachObject(*this, AllObjects(*this), [this](TGameObject& object) {
        if (!dynamic_cast<TMovableGameObjectController*>(&object)) UpdateObject(*this, object);
    });
    RunAnimators();
    return 0;
}

int TGameState::OnUpdate() { return 0; }
int TGameState::OnPostUpdate() { return 0; }

int TGameState::PostUpdateObjects() {
    ForEachObject(*this, AllObjects(*this), [](TGameObject& o) { o.OnPostUpdate(); });
    // Keys queued while a queue drains wait for the next frame.
    std::list<std::string> objects;
    objects.swap(GameObjectDeleteQueue);
    for (const std::string& key : objects) RemoveGameObject(key);
    std::list<std::string> queuedAnimators;
    queuedAnimators.swap(AnimatorDeleteQueue);
    for (const std::string& key : queuedAnimators) RemoveAnimator(key);
    return 0;
}

int TGameState::OnPreRender() {
    ForEachObject(*this, AllObjects(*this), [](TGameObject& o) { o.OnPreRender(); });
    return 0;
}

int TGameState::OnRender3D() { return 0; }
int TGameState::OnRender2D() { return 0; }

int TGameState::OnPostRender() {
    ForEachObject(*this, AllObjects(*this), [](TGameObject& o) { o.OnPostRender(); });
    return 0;
}

int TGameState::Render3D() {
    if (std::shared_ptr<TGameView> view = GetCurrentGameView()) {
        view->OnPreRender3D();
        view->Render3D();
        view->OnPostRender3D();
    }
    return OnRender3D();
}

int TGameState::Render2D() {
    if (std::shared_ptr<TGameView> view = GetCurrentGameView()) {
        view->OnPreRender2D();
        view->Render2D();
        view->OnPostRender2D();
    }
    return OnRender2D();
}

int TGameState::OnLeaveGameState(std::shared_ptr<TGameState>) { return 0; }

float TGameState::GetSpeedFactor() { return TGame::timer ? TGame::timer->speedfactor : 0.0f; }
