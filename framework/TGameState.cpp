#include "framework/TGameState.h"

#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameObject.h"
#include "framework/TGameView.h"
#include "framework/TMovableGameObjectController.h"
#include "framework/ValueTypes.h"

namespace {

// Calls `hook` on every object registered under a key of the snapshot when its turn comes.
template <class Hook>
void ForEachObject(TGameState& state, const std::vector<std::string>& keys, Hook hook) {
    for (const std::string& key : keys)
        if (std::shared_ptr<TGameObject> object = state.GetGameObject(key)) hook(key, *object);
}

// Its animators, then its update, unless the animators removed it.
void UpdateObject(TGameState& state, const std::string& key, TGameObject& object) {
    object.RunAnimators();
    if (state.GetGameObject(key).get() == &object) object.OnUpdate();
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
    std::vector<std::string> controllers;
    for (const auto& object : GetGameObjects("TMovableGameObjectController")) controllers.push_back(object->obj_key);
    ForEachObject(*this, controllers, [this](const std::string& key, TGameObject& object) {
        UpdateObject(*this, key, object);
    });
    ForEachObject(*this, GetMapStringKeys(GameObjects), [this](const std::string& key, TGameObject& object) {
        if (!dynamic_cast<TMovableGameObjectController*>(&object)) UpdateObject(*this, key, object);
    });
    RunAnimators();
    return 0;
}

int TGameState::OnUpdate() { return 0; }
int TGameState::OnPostUpdate() { return 0; }

int TGameState::PostUpdateObjects() {
    ForEachObject(*this, GetMapStringKeys(GameObjects), [](const std::string&, TGameObject& o) { o.OnPostUpdate(); });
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
    ForEachObject(*this, GetMapStringKeys(GameObjects), [](const std::string&, TGameObject& o) { o.OnPreRender(); });
    return 0;
}

int TGameState::OnRender3D() { return 0; }
int TGameState::OnRender2D() { return 0; }

int TGameState::OnPostRender() {
    ForEachObject(*this, GetMapStringKeys(GameObjects), [](const std::string&, TGameObject& o) { o.OnPostRender(); });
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
