#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameBackend.h"

// A backend that draws nothing and writes each call as one line into a shared log (a test's states
// write their hooks into the same log, so the whole frame reads in order). Calls with values show them:
// "world update 1.50000000", "viewport 0 0 800 600", "clear colour 1 2 3".
class RecordingFrameBackend : public FrameBackend {
  public:
    explicit RecordingFrameBackend(std::shared_ptr<std::vector<std::string>> log =
                                       std::make_shared<std::vector<std::string>>());

    std::vector<std::string>& Log() { return *log_; }

    // What TerminateRequested answers: called once per poll (none: never).
    std::function<bool()> terminate;
    // Run after each call is logged, with the call's line: a test acts inside a step with it (a toolkit
    // callback in "toolkit render", an entity moved in "world update").
    std::function<void(const std::string&)> onCall;
    // What GraphicsModeExists answers (none: every mode exists).
    std::function<bool(int, int, int)> modeExists;

    bool TerminateRequested() override;
    void UpdateWorld(float step) override;
    void SetViewport(int x, int y, int width, int height) override;
    void SetClsColor(int red, int green, int blue) override;
    void Cls() override;
    void RenderWorld() override;
    void BeginDrel2D() override;
    void ToolkitRender() override;
    void ToolkitUpdate() override;
    void EndDrel2D() override;
    void Flip() override;
    bool GraphicsModeExists(int width, int height, int depth) override;
    void Graphics3D(int width, int height, int depth, int mode, int rate) override;
    void AmbientLight(float red, float green, float blue) override;
    void ToolkitInit(const std::string& themePath) override;
    void CloseGraphics() override;

  private:
    void Record(const std::string& line);

    std::shared_ptr<std::vector<std::string>> log_;
};
