#include "framework/TGameState.h"

#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameObject.h"
#include "framework/TGameView.h"
#include "framework/ValueTypes.h"

// The objects registered when a pass begins, in key order: the state's kept order of them when it is
// current or can be renewed now, else a snapshot of their own. What the pass removes is held until the
// outermost pass ends, so that every entry stays valid. While no object has been registered or removed
// since the pass began, every entry is still registered under its key.
class TGameState::ObjectPass {
  public:
    ObjectPass(TGameState& state, PassMembers members)
        : state_(state), members_(members), edits_(state.objectEdits_), entries_(state.BeginObjectPass()) {}
    ~ObjectPass() { state_.EndObjectPass(entries_); }
    ObjectPass(const ObjectPass&) = delete;
    ObjectPass& operator=(const ObjectPass&) = delete;

    // Whether the object is registered under the key now.
    bool Holds(const TGameObject& object, const std::string& key) const {
        return state_.objectEdits_ == edits_ || state_.Holds(object, key);
    }

    // Calls `hook`(object, key) on each entry of the pass's members still registered under its key when
    // its turn comes.
    template <class Hook>
    void ForEach(Hook hook) {
        for (const PassEntry& entry : entries_) {
            if (members_ != PassMembers::All && entry.controller != (members_ == PassMembers::Controllers)) continue;
            if (Holds(*entry.object, *entry.key)) hook(*entry.object, *entry.key);
        }
    }

  private:
    TGameState& state_;
    const PassMembers members_;
    const std::uint64_t edits_;  // the state's registrations and removals of objects when the pass began
    const std::vector<PassEntry>& entries_;
};

void TGameState::TakeObjects(std::vector<PassEntry>& entries) const {
    for (const auto& [key, object] : GameObjects) entries.push_back({object.get(), &key, object->controller_});
}

const std::vector<TGameState::PassEntry>& TGameState::BeginObjectPass() {
    ++objectPasses_;
    // The first buffer keeps the order of the objects for every pass until they change; it is renewed
    // only while no pass walks it.
    if (passSnapshots_.empty()) passSnapshots_.emplace_back();
    if (!orderCurrent_ && orderWalks_ == 0) {
        passSnapshots_.front().clear();
        TakeObjects(passSnapshots_.front());
        orderCurrent_ = true;
    }
    if (orderCurrent_) {
        ++orderWalks_;
        return passSnapshots_.front();
    }
    if (++snapshotPasses_ == passSnapshots_.size()) passSnapshots_.emplace_back();
    TakeObjects(passSnapshots_[snapshotPasses_]);
    return passSnapshots_[snapshotPasses_];
}

void TGameState::EndObjectPass(const std::vector<PassEntry>& entries) {
    if (&entries == &passSnapshots_.front()) {
        --orderWalks_;
    } else {
        passSnapshots_[snapshotPasses_--].clear();
    }
    if (--objectPasses_ == 0) removedInPass_.clear();
}

void TGameState::ObjectsChanged() {
    ++objectEdits_;
    orderCurrent_ = false;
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
    for (const PassMembers members : {PassMembers::Controllers, PassMembers::Others}) {
        ObjectPass pass(*this, members);
        pass.ForEach([&pass](TGameObject& object, const std::string& key) {
            object.RunAnimators();
            if (pass.Holds(object, key)) object.OnUpdate();  // unless its animators removed it
        });
    }
    RunAnimators();
    return 0;
}

int TGameState::OnUpdate() { return 0; }
int TGameState::OnPostUpdate() { return 0; }

int TGameState::PostUpdateObjects() {
    ObjectPass(*this, PassMembers::All).ForEach([](TGameObject& o, const std::string&) { o.OnPostUpdate(); });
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
    ObjectPass(*this, PassMembers::All).ForEach([](TGameObject& o, const std::string&) { o.OnPreRender(); });
    return 0;
}

int TGameState::OnRender3D() { return 0; }
int TGameState::OnRender2D() { return 0; }

int TGameState::OnPostRender() {
    ObjectPass(*this, PassMembers::All).ForEach([](TGameObject& o, const std::string&) { o.OnPostRender(); });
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
