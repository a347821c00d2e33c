#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/TGameState.h"

// A state that writes each hook the frame calls, as "<key> <hook>", into a shared log, and lets a test
// act inside any hook.
class RecordingState : public TGameState {
  public:
    explicit RecordingState(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}

    // Run after a hook is logged, with the hook's name ("update", "enter", ...).
    std::function<void(RecordingState&, const std::string&)> onHook;
    // Whether the passes run their real work after they are logged.
    bool runPasses = false;

    int OnSetGameState(std::shared_ptr<TGameState> previous) override {
        return Hook("enter (" + (previous ? previous->state_key : std::string("none")) + ")", "enter");
    }
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override {
        return Hook("leave (" + (next ? next->state_key : std::string("none")) + ")", "leave");
    }
    int OnPreUpdate() override { return Hook("pre-update"); }
    int UpdateObjects() override {
        Hook("objects");
        return runPasses ? TGameState::UpdateObjects() : 0;
    }
    int OnUpdate() override { return Hook("update"); }
    int PostUpdateObjects() override {
        Hook("post-update passes");
        return runPasses ? TGameState::PostUpdateObjects() : 0;
    }
    int OnPostUpdate() override { return Hook("post-update"); }
    int OnPreRender() override {
        Hook("pre-render");
        return runPasses ? TGameState::OnPreRender() : 0;
    }
    int OnRender3D() override { return Hook("3D"); }
    int OnRender2D() override { return Hook("2D"); }
    int OnPostRender() override {
        Hook("post-render");
        return runPasses ? TGameState::OnPostRender() : 0;
    }

  private:
    int Hook(const std::string& line, const std::string& name = "") {
        log_->push_back(state_key + " " + line);
        if (onHook) onHook(*this, name.empty() ? line : name);
        return 0;
    }

    std::shared_ptr<std::vector<std::string>> log_;
};
