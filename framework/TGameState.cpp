#include "framework/TGameState.h"

#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameObject.h"
#include "framework/TGameView.h"
#include "framework/ValueTypes.h"

// The objects registered when a pass begins that `take` accepts, in key order. What the pass removes is
// held until the outermost pass ends, so that every entry stays valid; the buffer stays with the state.
class TGameState::ObjectPass {
  public:
    template <class Take>
    ObjectPass(TGameState& state, Take take) : state_(state), entries_(state.BeginObjectPass()) {
        for (const auto& [key, object] : state.GameObjects)
            if (take(*object)) entries_.push_back({object.get(), &key});
    }
    ~ObjectPass() {
        entries_.clear();
        state_.EndObjectPass();
    }
    ObjectPass(const ObjectPass&) = delete;
    ObjectPass& operator=(const ObjectPass&) = delete;

    // Calls `hook`(object, key) on each entry still registered under its key when its turn comes.
    template <class Hook>
    void ForEach(Hook hook) {
        for (const PassEntry& entry : entries_)
            if (state_.Holds(*entry.object, *entry.key)) hook(*entry.object, *entry.key);
    }

  private:
    TGameState& state_;
    std::vector<PassEntry>& entries_;
};

namespace {

bool AnyObject(const TGameObject&) { return true; }

}  // namespace

std::vector<TGameState::PassEntry>& TGameState::BeginObjectPass() {
    if (objectPasses_ == passSnapshots_.size()) passSnapshots_.emplace_back();
    return passSnapshots_[objectPasses_++];
}

void TGameState::EndObjectPass() {
    if (--objectPasses_ == 0) removedInPass_.clear();
}

int TGameState::SetNextState(const std::string& key) {
    nextState = key;
    pendingNextState = 1;
    return 0;
}

int TGameState::OnSetGameState(std::shared_ptr<TGameState>) { return 0; }
int TGameState::OnPreUpdate() { return 0; }

int TGameState::UpdateObjects() {
    // The controllers are the objects of that class or of a class derived from it, as a selection by its
    // name finds them; told by the C++ type, so that a class left out of the type registry is still
    // updated once, with the controllers.
    auto update = [this](TGameObject& object, const std::string& key) {
        object.RunAnimators();
        if (Holds(object, key)) object.OnUpdate();  // unless its animators removed it
    };
    ObjectPass(*this, [](const TGameObject& object) { return object.controller_; }).ForEach(update);
    ObjectPass(*this, [](const TGameObject& object) { return !object.controller_; }).ForEach(update);
    RunAnimators();
    return 0;
}

int TGameState::OnUpdate() { return 0; }
int TGameState::OnPostUpdate() { return 0; }

int TGameState::PostUpdateObjects() {
    ObjectPass(*this, AnyObject).ForEach([](TGameObject& o, const std::string&) { o.OnPostUpdate(); });
    // Keys queued while a queue drains wait for the next frame.
    if (!GameObjectDeleteQueue.empty()) {
        std::list<std::string> objects;
        objects.swap(GameObjectDeleteQueue);
        for (const std::string& key : objects) RemoveGameObject(key);
    }
    if (!AnimatorDeleteQueue.empty()) {
        std::list<std::string> queued;
        queued.swap(AnimatorDeleteQueue);
        for (const std::string& key : queued) RemoveAnimator(key);
    }
    return 0;
}

int TGameState::OnPreRender() {
    ObjectPass(*this, AnyObject).ForEach([](TGameObject& o, const std::string&) { o.OnPreRender(); });
    return 0;
}

int TGameState::OnRender3D() { return 0; }
int TGameState::OnRender2D() { return 0; }

int TGameState::OnPostRender() {
    ObjectPass(*this, AnyObject).ForEach([](TGameObject& o, const std::string&) { o.OnPostRender(); });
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
