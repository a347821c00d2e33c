/*
 * Provides game objects, controllers, animators and views that write each hook call into a shared
 * log, so a test can compare the order of calls as plain text. The objects and animators also call
 * back into the test after logging, which lets it change the framework in the middle of a pass.
 * Some overrides replace the base hook and others go on to it, which decides how much of the
 * framework's own work still happens.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/TGameObject.h"
#include "framework/TGameObjectAnimator.h"
#include "framework/TGameState.h"
#include "framework/TGameStateAnimator.h"
#include "framework/TGameView.h"
#include "framework/TMovableGameObjectController.h"
#include "platform/Convert.h"
#include "platform/TypeRegistry.h"

using SharedLog = std::shared_ptr<std::vector<std::string>>;

// A game object (of any base class) that logs its hooks as "<key> <hook>" and lets a test act in them.
template <class Base>
class Recording : public Base {
  public:
    // With a null log nothing is written, but onHook still runs.
    explicit Recording(SharedLog log = nullptr) : log_(std::move(log)) {}

    // Called after the line is logged, with the hook's text without the key. For Destroy that text
    // includes the state_key part, as in "destroy (state_key empty)", so comparing with "destroy"
    // alone won't match.
    std::function<void(Recording&, const std::string&)> onHook;

    int OnUpdate() override { return Hook("update"); }
    int OnPostUpdate() override {
        Hook("post-update");
        // The base call has to stay: a game object drops its queued animators in OnPostUpdate.
        return Base::OnPostUpdate();
    }
    int OnPreRender() override { return Hook("pre-render"); }
    int OnPostRender() override { return Hook("post-render"); }
    int OnAdd(TGameState*) override { return Hook("add"); }
    int OnRemove(TGameState*) override { return Hook("remove"); }
    int Destroy() override {
        // Logged before the base runs, so the line shows the state_key as it stood when Destroy
        // was called.
        Hook("destroy (state_key " + (this->state_key.empty() ? std::string("empty") : this->state_key) + ")");
        return Base::Destroy();
    }

  private:
    int Hook(const std::string& hook) {
        if (log_) log_->push_back(this->obj_key + " " + hook);
        if (onHook) onHook(*this, hook);
        return 0;
    }

    SharedLog log_;
};

using RecordingObject = Recording<TGameObject>;
using RecordingController = Recording<TMovableGameObjectController>;

// Logs "<owner>.<key> <ms>" when it runs and "<owner>.<key> destroy" when removed; answers `result`.
template <class Base, class Owner>
class RecordingAnimatorOf : public Base {
  public:
    // `owner` is only the text put in front of each line; it isn't taken from the owner that
    // OnAnimate receives.
    RecordingAnimatorOf(SharedLog log, std::string owner) : log_(std::move(log)), owner_(std::move(owner)) {}

    // Non-zero ends the owner's current pass. It is read after onAnimate, so the callback can
    // still change it.
    int result = 0;
    std::function<void(Owner*, int)> onAnimate;
    int runs = 0;

    int OnAnimate(Owner* owner, int ms) override {
        ++runs;
        // The key is read at each run, so an animator registered again under another key logs the
        // newer one.
        if (log_) log_->push_back(owner_ + "." + this->obj_key + " " + platform::IntToText(ms));
        if (onAnimate) onAnimate(owner, ms);
        return result;
    }
    // Only logs; the base's Destroy isn't called.
    int Destroy() override {
        if (log_) log_->push_back(owner_ + "." + this->obj_key + " destroy");
        return 0;
    }

  private:
    SharedLog log_;
    std::string owner_;
};

using RecordingObjectAnimator = RecordingAnimatorOf<TGameObjectAnimator, TGameObject>;
using RecordingStateAnimator = RecordingAnimatorOf<TGameStateAnimator, TGameState>;

// A view that logs its hooks as "view <hook>".
class RecordingView : public TGameView {
  public:
    // Unlike in the classes above, the log is required: Hook writes to it without a null check.
    explicit RecordingView(SharedLog log) : log_(std::move(log)) {}
    int OnPreRender3D() override { return Hook("pre-3D"); }
    int OnRender3D() override { return Hook("3D"); }
    int OnPostRender3D() override { return Hook("post-3D"); }
    int OnPreRender2D() override { return Hook("pre-2D"); }
    int OnRender2D() override { return Hook("2D"); }
    int OnPostRender2D() override { return Hook("post-2D"); }
    // Logs the key of the view being left, or "none" for a null pointer, as in "enter (none)".
    int OnSetGameView(std::shared_ptr<TGameView> previous) override {
        return Hook("enter (" + (previous ? previous->obj_key : std::string("none")) + ")");
    }
    int OnLeaveGameView(std::shared_ptr<TGameView> next) override {
        return Hook("leave (" + (next ? next->obj_key : std::string("none")) + ")");
    }
    int Destroy() override { return Hook("destroy"); }

  private:
    int Hook(const std::string& hook) {
        // The prefix is the view's obj_key, so the key has to be set before the first hook for the
        // lines to tell views apart.
        log_->push_back(obj_key + " " + hook);
        return 0;
    }
    SharedLog log_;
};

// The test classes, known by name as every class of the program is.
inline void RegisterRecordingMembers() {
    platform::RegisterClass<RecordingObject>("RecordingObject").Base<TGameObject>();
    platform::RegisterClass<RecordingController>("RecordingController").Base<TMovableGameObjectController>();
    platform::RegisterClass<RecordingObjectAnimator>("RecordingObjectAnimator").Base<TGameObjectAnimator>();
    platform::RegisterClass<RecordingStateAnimator>("RecordingStateAnimator").Base<TGameStateAnimator>();
    platform::RegisterClass<RecordingView>("RecordingView").Base<TGameView>();
}
