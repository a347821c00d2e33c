#pragma once

#include "framework/FrameBackend.h"

// The backend of a real run: the platform's window, input and 2D layer, the 3D engine's commands and
// the GUI toolkit's manager.
class RealFrameBackend : public FrameBackend {
  public:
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
};
